#pragma once
// The buttons of the settings windows: flat ones (no frame until the pointer
// is over them, a hand cursor, a 13-pixel 宋体 caption in a given colour), and
// the keys that press a window's 确定 and 退出.

#include <QColor>
#include <QToolButton>

class QAbstractButton;

namespace langyu::lumora {

QToolButton* makeFlatButton(QWidget* parent, const QString& name, const QString& caption, QRect place,
                            QColor textColour);

// 宋体 at a size in pixels, as the windows name it.
QFont songTiPixels(int pixels);

// A key the controls left to their window: Enter or Return clicks `ok`,
// Escape clicks `cancel`. False for other keys.
bool pressDialogButton(int key, QAbstractButton* ok, QAbstractButton* cancel);

}  // namespace langyu::lumora
