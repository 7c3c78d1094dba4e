#pragma once
// The image list of the pop-up menu: 30 small pictures whose keys are menu
// texts. A menu item shows the picture whose key is its caption without the
// access key "(&X)", the trailing "..." and blanks at either end; captions
// that still differ from every key are compared again without any blanks
// ("最 小 化" finds "最小化"). The help command, "帮助主题" inside "帮助主题",
// shows the picture "帮助".

#include <QString>
#include <QStringList>

namespace langyu::clock {

const QStringList& menuIconKeys();

// The key for a caption, or an empty text when no picture belongs to it.
QString menuIconKey(const QString& caption);

// The picture file of a key in the program folder: Skins/Menu/<key>.ico.
QString menuIconPath(const QString& programFolder, const QString& key);

}  // namespace langyu::clock
