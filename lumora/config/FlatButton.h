#pragma once
// The flat buttons of the settings windows: no frame until the pointer is
// over them, a hand cursor, a 13-pixel 宋体 caption in the given colour.

#include <QColor>
#include <QToolButton>

namespace langyu::lumora {

QToolButton* makeFlatButton(QWidget* parent, const QString& name, const QString& caption, QRect place,
                            QColor textColour);

// 宋体 at a size in pixels, as the windows name it.
QFont songTiPixels(int pixels);

}  // namespace langyu::lumora
