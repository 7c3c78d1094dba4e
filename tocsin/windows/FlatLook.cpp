/*
 * Supplies the shared look in two parts, a style sheet for the controls and a painted frame for
 * the window's edge. The sheet does nothing until the owner sets it and puts the controls on a
 * widget named FlatContent. The frame is separate from the sheet and has to be drawn after any
 * background fill, or the fill hides it.
 */
#include "windows/FlatLook.h"

#include <QPainter>
#include <QWidget>

namespace langyu::tocsin {

// Some values here are tied to other code. The drop-down's 18px must equal
// FlatComboBox::kButtonWidth, or the arrow sits off the button's centre. FlatContent, Label8 and
// Label9 are object names, and renaming one makes its rules stop matching without an error.
QString flatLookStyleSheet() {
  // Every rule names the controls' panel, so that the message boxes and the
  // file dialog a window owns keep the standard look.
  return QStringLiteral(R"(
#FlatContent QLabel { color: #1e2a44; background: transparent; }
#FlatContent QLabel#Label9 { color: #1d4fa6; font-weight: bold; }
#FlatContent QLabel#Label8 { color: #b2401c; }
#FlatContent QGroupBox {
  border: 1px solid #a9b9dd; border-radius: 6px; margin-top: 9px;
  background: rgba(255, 255, 255, 140);
}
#FlatContent QGroupBox::title {
  subcontrol-origin: margin; left: 12px; padding: 0 4px; color: #1d4fa6; font-weight: bold;
}
#FlatContent QLineEdit {
  border: 1px solid #7f9db9; border-radius: 2px; padding: 1px 4px; background: white; color: #1e2a44;
  selection-background-color: #3d7fd6;
}
#FlatContent QLineEdit:focus { border-color: #3d7fd6; }
#FlatContent QLineEdit[readOnly="true"] { background: #eef1f8; color: #4a5670; }
#FlatContent QComboBox {
  border: 1px solid #7f9db9; border-radius: 2px; padding: 1px 6px; background: white; color: #1e2a44;
}
#FlatContent QComboBox:hover, #FlatContent QComboBox:focus { border-color: #3d7fd6; }
#FlatContent QComboBox::drop-down { width: 18px; border-left: 1px solid #c3d0ea; background: #e6edfb; }
#FlatContent QComboBox QAbstractItemView {
  border: 1px solid #7f9db9; background: white; selection-background-color: #3d7fd6; selection-color: white;
  outline: 0;
}
#FlatContent QPushButton {
  border: 1px solid #4f6fae; border-radius: 4px; color: #10244d;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d9e4f7);
}
#FlatContent QPushButton:hover {
  border-color: #e6952c;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffdf6, stop:1 #fde3b6);
}
#FlatContent QPushButton:pressed {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e8cfa0, stop:1 #fff3da);
}
#FlatContent QPushButton:focus { border-color: #1d4fa6; }
#FlatContent QCheckBox { color: #1e2a44; spacing: 6px; }
#FlatContent QCheckBox::indicator {
  width: 13px; height: 13px; border: 1px solid #4f6fae; border-radius: 2px; background: white;
}
#FlatContent QCheckBox::indicator:hover { border-color: #e6952c; }
#FlatContent QCheckBox::indicator:checked {
  background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 #1d4fa6, stop:0.6 #3d7fd6, stop:0.7 white);
}
#FlatContent QProgressBar {
  border: 1px solid #7f9db9; border-radius: 3px; background: white; text-align: center;
}
#FlatContent QProgressBar::chunk {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8fd37a, stop:1 #3f9a2c);
  width: 18px; margin: 1px;
}
)");
}

void paintWindowFrame(QWidget& window) {
  QPainter p(&window);
  p.setPen(kFrameColour);
  // A one-pixel outline reaches one pixel past the right and bottom of its rectangle, so the
  // rectangle is shrunk first. A 508 x 429 window gets its lines on columns 0 and 507 and rows 0
  // and 428; unshrunk, the right and bottom lines would fall outside.
  p.drawRect(window.rect().adjusted(0, 0, -1, -1));
}

}  // namespace langyu::tocsin
