/*
 * Gives the windows their common look in two parts: a style sheet for the controls and a one-pixel
 * frame drawn by hand.
 */
#include "FlatLook.h"

#include <QPainter>
#include <QWidget>

namespace langyu::tocsin {

// Selectors with # match a widget's objectName, so renaming TForm12, TForm13, Label8 or Label9
// there silently drops their rules. The others match by widget class.
QString flatLookStyleSheet() {
  // Order matters between rules of equal weight: a pressed button is usually hovered too, so the
  // pressed rule must follow the hover rule to win. The readOnly selector reads a property, and a
  // change made after styling may need the style applied again. A checked box shows a round dot:
  // the gradient is blue up to 0.6 of the radius and white from 0.7.
  return QStringLiteral(R"(
QWidget#TForm12, QWidget#TForm13 { background: rgb(247, 247, 255); }
QLabel { color: #1e2a44; background: transparent; }
QLabel#Label9 { color: #1d4fa6; font-weight: bold; }
QLabel#Label8 { color: #b2401c; }
QGroupBox {
  border: 1px solid #a9b9dd; border-radius: 6px; margin-top: 9px;
  background: rgba(255, 255, 255, 140);
}
QGroupBox::title {
  subcontrol-origin: margin; left: 12px; padding: 0 4px; color: #1d4fa6; font-weight: bold;
}
QLineEdit {
  border: 1px solid #7f9db9; border-radius: 2px; padding: 1px 4px; background: white; color: #1e2a44;
  selection-background-color: #3d7fd6;
}
QLineEdit:focus { border-color: #3d7fd6; }
QLineEdit[readOnly="true"] { background: #eef1f8; color: #4a5670; }
QComboBox {
  border: 1px solid #7f9db9; border-radius: 2px; padding: 1px 6px; background: white; color: #1e2a44;
}
QComboBox:hover, QComboBox:focus { border-color: #3d7fd6; }
QComboBox::drop-down { width: 18px; border-left: 1px solid #c3d0ea; background: #e6edfb; }
QComboBox QAbstractItemView {
  border: 1px solid #7f9db9; background: white; selection-background-color: #3d7fd6; selection-color: white;
  outline: 0;
}
QPushButton, QToolButton {
  border: 1px solid #4f6fae; border-radius: 4px; color: #10244d;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d9e4f7);
}
QPushButton:hover, QToolButton:hover {
  border-color: #e6952c;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffdf6, stop:1 #fde3b6);
}
QPushButton:pressed, QToolButton:pressed {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e8cfa0, stop:1 #fff3da);
}
QPushButton:focus { border-color: #1d4fa6; }
QCheckBox { color: #1e2a44; spacing: 6px; }
QCheckBox::indicator { width: 13px; height: 13px; border: 1px solid #4f6fae; border-radius: 2px; background: white; }
QCheckBox::indicator:hover { border-color: #e6952c; }
QCheckBox::indicator:checked {
  background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 #1d4fa6, stop:0.6 #3d7fd6, stop:0.7 white);
}
QProgressBar {
  border: 1px solid #7f9db9; border-radius: 3px; background: white; text-align: center;
}
QProgressBar::chunk {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8fd37a, stop:1 #3f9a2c);
  width: 18px; margin: 1px;
}
)");
}

// Call this from the window's own paintEvent, since Qt allows painting on a widget only there.
void paintWindowFrame(QWidget& window) {
  QPainter p(&window);
  p.setPen(kFrameColour);
  // With a one-pixel pen drawRect covers one pixel more than the rectangle's size each way. For a
  // 100 by 50 window the reduced 99 by 49 rectangle puts the last lines on column 99 and row 49,
  // still inside.
  p.drawRect(window.rect().adjusted(0, 0, -1, -1));
}

}  // namespace langyu::tocsin
