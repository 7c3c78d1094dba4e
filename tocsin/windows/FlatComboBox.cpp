/*
 * Lets QComboBox paint itself, then draws a filled arrow over its button.
 */
#include "windows/FlatComboBox.h"

#include <QPainter>
#include <QPainterPath>

namespace langyu::tocsin {

void FlatComboBox::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The arrow is centred on the button inside the right border: a 100 x 24 list gives (90, 13).
  const QPointF centre(width() - 1 - kButtonWidth / 2.0, height() / 2.0 + 1);
  QPainterPath arrow;
  arrow.moveTo(centre + QPointF(-4, -2.5));
  arrow.lineTo(centre + QPointF(4, -2.5));
  arrow.lineTo(centre + QPointF(0, 2.5));
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(isEnabled() ? QColor("#1d4fa6") : QColor("#9aa6bf"));
  p.drawPath(arrow);
}

}  // namespace langyu::tocsin
