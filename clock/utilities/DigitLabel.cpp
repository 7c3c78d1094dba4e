#include "DigitLabel.h"

#include <QEvent>
#include <QPainter>

namespace {
// Enough for every hundredth and second, and the minutes of a long measurement.
constexpr qsizetype kMostPictures = 200;
}  // namespace

DigitLabel::DigitLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {}

void DigitLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void DigitLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) pictures_.clear();
  QWidget::changeEvent(event);
}

const QPixmap& DigitLabel::picture(const QString& text) {
  auto found = pictures_.constFind(text);
  if (found != pictures_.constEnd()) return *found;
  if (pictures_.size() >= kMostPictures) pictures_.clear();
  const qreal ratio = devicePixelRatioF();
  QPixmap drawn(size() * ratio);
  drawn.setDevicePixelRatio(ratio);
  drawn.fill(Qt::transparent);
  QPainter p(&drawn);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(QPoint(0, 0), size()), Qt::AlignCenter, text);
  p.end();
  return *pictures_.insert(text, drawn);
}

void DigitLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, picture(text_));
}
