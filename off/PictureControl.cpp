#include "PictureControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace langyu::off {
namespace {

Qt::CursorShape cursorShape(Pointer pointer) { return pointer == Pointer::Hand ? Qt::PointingHandCursor : Qt::ArrowCursor; }

}  // namespace

PictureControl::PictureControl(const ControlPlace& place, QImage picture, QWidget* parent)
    : QWidget(parent), control_(place.control), picture_(std::move(picture)) {
  setObjectName(QStringLiteral("Image%1").arg(static_cast<int>(place.control)));
  setGeometry(place.left, place.top, place.width, place.height);
  setMouseTracking(true);  // moves without a button down count too
  if (place.pointer != Pointer::Default) setCursor(cursorShape(place.pointer));
  setVisible(place.visibleAtStart);
}

void PictureControl::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter(this).drawImage(0, 0, picture_);
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) {
  event->accept();  // a control without a handler still takes the move from the ones below
  emit mouseMoved();
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

// The second press of a double click is no click of its own: the control
// holds the mouse until its release, which is reported, but it sends no click.
void PictureControl::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  leftPressed_ = false;
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  // Either signal may close the window: nothing of this control is used after them.
  if (click) emit clicked();
  emit mouseReleased();
}

}  // namespace langyu::off
