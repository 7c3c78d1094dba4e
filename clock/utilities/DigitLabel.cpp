#include "utilities/DigitLabel.h"

#include <QEvent>
#include <QPainter>

#include "platform/x11/ServerPictures.h"

namespace {
// Enough for every hundredth and second, and the minutes of a long measurement.
constexpr qsizetype kMostPictures = 200;
}  // namespace

DigitLabel::DigitLabel(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text), onServer_(langyu::platform::ServerPictures::possible()) {
  if (onServer_) {
    // A window of its own that Qt leaves to this label to draw.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
}

DigitLabel::~DigitLabel() = default;

void DigitLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  if (!showOnServer(text_)) update();
}

QPaintEngine* DigitLabel::paintEngine() const { return onServer_ ? nullptr : QWidget::paintEngine(); }

void DigitLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
    pictures_.clear();
    if (server_) server_->clear();
  }
  QWidget::changeEvent(event);
}

QImage DigitLabel::drawn(const QString& text) const {
  const qreal ratio = devicePixelRatioF();
  QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  // Through Qt the parent's background shows around the digits; in a window
  // of its own the picture carries that background.
  image.fill(onServer_ ? palette().color(QPalette::Window) : QColor(Qt::transparent));
  QPainter p(&image);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(QPoint(0, 0), size()), Qt::AlignCenter, text);
  p.end();
  return image;
}

const QPixmap& DigitLabel::picture(const QString& text) {
  auto found = pictures_.constFind(text);
  if (found != pictures_.constEnd()) return *found;
  if (pictures_.size() >= kMostPictures) pictures_.clear();
  return *pictures_.insert(text, QPixmap::fromImage(drawn(text)));
}

bool DigitLabel::showOnServer(const QString& text) {
  if (!onServer_ || !isVisible()) return onServer_;
  if (!server_) server_ = langyu::platform::ServerPictures::create(winId());
  if (!server_) {
    // Not a visual the pictures can be sent to: paint through Qt.
    onServer_ = false;
    setAttribute(Qt::WA_PaintOnScreen, false);
    return false;
  }
  if (!server_->contains(text)) {
    if (server_->size() >= kMostPictures) server_->clear();
    server_->add(text, drawn(text));
  }
  return server_->show(text);
}

void DigitLabel::paintEvent(QPaintEvent*) {
  if (showOnServer(text_)) return;
  QPainter p(this);
  p.drawPixmap(0, 0, picture(text_));
}
