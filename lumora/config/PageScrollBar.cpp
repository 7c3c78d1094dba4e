/*
 * Turns slider actions and wheel turns into step signals for its owner, which decides whether the
 * page changes.
 */
#include "config/PageScrollBar.h"

#include <QWheelEvent>

namespace langyu::lumora {

PageScrollBar::PageScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  setMinimum(0);
  setSingleStep(1);
  setPageStep(1);
  connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
    switch (action) {
      case SliderSingleStepAdd:
      case SliderPageStepAdd:
        emit stepDown();
        break;
      case SliderSingleStepSub:
      case SliderPageStepSub:
        emit stepUp();
        break;
      default:
        break;
    }
  });
  connect(this, &QAbstractSlider::sliderReleased, this, [this] { emit thumbReleased(sliderPosition()); });
}

void PageScrollBar::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // A negative delta, such as -120, steps down. triggerAction sends actionTriggered, so wheel
  // turns reach the same switch as the arrows.
  if (delta != 0) triggerAction(delta < 0 ? SliderSingleStepAdd : SliderSingleStepSub);
  event->accept();
}

}  // namespace langyu::lumora
