#pragma once
// One picture control of the dialog: shows its picture at its natural size
// from the top-left corner, over nothing (a control without a picture is an
// invisible hot area). It reports mouse moves (with or without a button down),
// clicks (left button pressed and released over it; the second press of a
// double click makes none) and the release of any button that was pressed on
// it, wherever the pointer is by then: the control holds the mouse from press
// to release.

#include <QImage>
#include <QWidget>

#include "DialogLayout.h"

namespace langyu::off {

class PictureControl : public QWidget {
  Q_OBJECT

 public:
  PictureControl(const ControlPlace& place, QImage picture, QWidget* parent);

  Control control() const { return control_; }
  const QImage& picture() const { return picture_; }

 signals:
  void mouseMoved();
  void clicked();
  void mouseReleased();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Control control_;
  QImage picture_;
  bool leftPressed_ = false;
};

}  // namespace langyu::off
