#pragma once
// A label that reports clicks: the left button pressed and released over it.
// The second press of a double click makes no click of its own.

#include <QLabel>

namespace langyu::tocsin {

class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool leftPressed_ = false;
};

}  // namespace langyu::tocsin
