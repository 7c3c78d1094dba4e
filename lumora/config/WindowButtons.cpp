/*
 * Builds the flat buttons and the font of the settings windows, and turns Enter and Escape into
 * clicks on a window's two dialog buttons.
 */
#include "config/WindowButtons.h"

namespace langyu::lumora {

QFont songTiPixels(int pixels) {
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(pixels);
  return font;
}

QToolButton* makeFlatButton(QWidget* parent, const QString& name, const QString& caption, QRect place,
                            QColor textColour) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setAutoRaise(true);
  button->setGeometry(place);
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(songTiPixels(13));
  // Neither a click nor Tab gives this button the keyboard focus.
  button->setFocusPolicy(Qt::NoFocus);
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, textColour);
  button->setPalette(palette);
  return button;
}

bool pressDialogButton(int key, QAbstractButton* ok, QAbstractButton* cancel) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // click() does nothing on a disabled button, yet the key still counts as handled.
    ok->click();
    return true;
  }
  if (key == Qt::Key_Escape) {
    cancel->click();
    return true;
  }
  return false;
}

}  // namespace langyu::lumora
