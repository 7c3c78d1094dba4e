#include "widgets/WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace langyu::widgets {

WindowDrag::WindowDrag(QWidget& owner) : owner_(owner) {}

QWidget& WindowDrag::window() const { return *owner_.window(); }

void WindowDrag::releaseGrab() {
  if (QWidget::mouseGrabber() == &owner_) owner_.releaseMouse();
}

void WindowDrag::press(const QMouseEvent& event) {
  cancel();
  if (event.button() != Qt::LeftButton) return;
  QWidget& top = window();
  // Qt can keep a wrong idea of where a shown window stands (under a window
  // manager it asked while the manager was still placing the frame); the
  // press, which knows, puts it right before the drag moves from it.
  const QPoint shift = (event.globalPosition() - event.scenePosition()).toPoint() - top.geometry().topLeft();
  if (!shift.isNull()) top.move(top.pos() + shift);
  kind_ = Kind::Pressed;
  pressedAt_ = event.globalPosition().toPoint();
  offset_ = pressedAt_ - top.pos();
}

WindowDrag::Kind WindowDrag::move(const QMouseEvent& event) {
  const QPoint pointer = event.globalPosition().toPoint();
  switch (kind_) {
    case Kind::Pressed:
      if (!(event.buttons() & Qt::LeftButton)) {
        kind_ = Kind::None;  // the release went elsewhere
      } else if ((pointer - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        return start(event);
      }
      break;
    case Kind::Plain:
      window().move(pointer - offset_);
      break;
    case Kind::None:
      break;
  }
  return Kind::None;
}

WindowDrag::Kind WindowDrag::start(const QMouseEvent& event) {
  kind_ = Kind::Plain;
  owner_.grabMouse();
  window().move(event.globalPosition().toPoint() - offset_);
  return kind_;
}

bool WindowDrag::release(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return false;
  const bool ours = kind_ == Kind::Pressed || kind_ == Kind::Plain;
  cancel();
  return ours;
}

void WindowDrag::cancel() {
  kind_ = Kind::None;
  releaseGrab();
}

}  // namespace langyu::widgets
