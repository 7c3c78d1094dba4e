/*
 * Shows one picture across a fixed-size frameless window, with a single button that closes it.
 */
#include "config/TForm5.h"

#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include "config/ConfigPictures.h"
#include "config/WindowButtons.h"

namespace langyu::lumora {

TForm5::TForm5(const QString& picturePath, QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("关于..."));
  setFixedSize(kAboutWidth, kAboutHeight);
  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setGeometry(0, 0, kAboutWidth, kAboutHeight);
  // A picture that cannot be loaded gives a null pixmap: the label is blank, but window and button
  // stay.
  picture->setPixmap(QPixmap(picturePath));
  // Made after the label that fills the window, since later siblings lie on top in Qt.
  speedButton1_ = makeFlatButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("确   定"),
                                 QRect(312, 262, 73, 25), QColor(128, 0, 255));
  connect(speedButton1_, &QToolButton::clicked, this, &TForm5::SpeedButton1Click);
}

void TForm5::SpeedButton1Click() { close(); }

}  // namespace langyu::lumora
