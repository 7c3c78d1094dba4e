#pragma once
// A small framed box that shows a colour and reports a click: the hand colour
// boxes of the panel.

#include <QColor>
#include <QFrame>

namespace langyu::clock {

class ColourBox : public QFrame {
  Q_OBJECT

 public:
  explicit ColourBox(const QColor& colour, QWidget* parent = nullptr);

  QColor colour() const { return colour_; }
  void setColour(const QColor& colour);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor colour_;
};

}  // namespace langyu::clock
