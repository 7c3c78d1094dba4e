/*
 * Remembers a left press so that a release counts as a click only when both happen on the label.
 */
#include "windows/ClickLabel.h"

#include <QMouseEvent>

namespace langyu::tocsin {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  event->accept();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  leftPressed_ = false;
  event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  event->accept();
  // Emitted last, so a slot runs with the press already cleared.
  if (click) emit clicked();
}

}  // namespace langyu::tocsin
