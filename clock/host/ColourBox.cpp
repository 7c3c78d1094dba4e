/*
 * Paints its colour inside a sunken frame and emits clicked() for a left click.
 */
#include "host/ColourBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace langyu::clock {

ColourBox::ColourBox(const QColor& colour, QWidget* parent) : QFrame(parent), colour_(colour) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(36, 18);
}

void ColourBox::setColour(const QColor& colour) {
  colour_ = colour;
  update();
}

void ColourBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(contentsRect(), colour_);
  // Ended before the base class paints the frame, since a widget takes one active painter at a
  // time.
  painter.end();
  QFrame::paintEvent(event);
}

void ColourBox::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go outside the box cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace langyu::clock
