/*
 * Shows the frames of a show that form_ runs and passes window events on to it. Frames arrive in
 * takeFrame on the animation thread, which copies the changed rectangles into frame_ and queues a
 * repaint; paintEvent later draws from frame_ on the window's thread. Both sides reach frame_ only
 * under frameMutex_. startPreview prepares the area before showing the window, so that activation
 * finds somewhere to draw.
 */
#include "app/Tform6.h"

#include <QCloseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <algorithm>

namespace langyu::lumora {

Tform6::Tform6(QString programFolder, platform::AudioPlayer& player, ShowRandom& random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      form_(ShowVariant::preview(), std::move(programFolder), *this, player, random) {
  setWindowTitle(QStringLiteral("Lumora"));
  // paintEvent covers the whole exposed region itself, so Qt need not erase it first, which could
  // flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

// The area's callback captures this window, so the area is dropped before any member is destroyed.
Tform6::~Tform6() { form_.dropArea(); }

void Tform6::startPreview() {
  form_.restoreExitMarker();
  makeArea();
  maximize();
  show();
  raise();
  activateWindow();
}

void Tform6::makeArea() {
  const QSize size = screen()->geometry().size();
  if (form_.picShow() && form_.picShow()->width() == size.width() && form_.picShow()->height() == size.height()) {
    return;
  }
  // The old area goes first, then frame_ takes the new size, and only then is a new area set, so
  // its first frame meets an image of the same size.
  form_.dropArea();
  {
    std::lock_guard lock(frameMutex_);
    frame_ = QImage(size, QImage::Format_RGB32);
    frame_.fill(Qt::black);
  }
  form_.setArea(size.width(), size.height(),
                [this](const pixels::Raster& frame, const std::vector<pixels::PixelRect>& changed) {
                  takeFrame(frame, changed);
                });
}

void Tform6::takeFrame(const pixels::Raster& frame, const std::vector<pixels::PixelRect>& changed) {
  QRegion region;
  {
    std::lock_guard lock(frameMutex_);
    auto* pixels = reinterpret_cast<std::uint32_t*>(frame_.bits());
    // RGB32 uses four bytes a pixel, so a 7680-byte line gives a stride of 1920 pixels.
    const std::ptrdiff_t stride = frame_.bytesPerLine() / 4;
    for (const pixels::PixelRect& rect : changed) {
      const pixels::PixelRect inside =
          rect.clippedTo(std::min(frame.width(), frame_.width()), std::min(frame.height(), frame_.height()));
      if (inside.empty()) continue;
      pixels::copyRect(frame.row(0), frame.width(), pixels, stride, inside);
      region += QRect(inside.x, inside.y, inside.width, inside.height);
    }
  }
  if (!region.isEmpty()) {
    // Widgets may be updated only on their own thread, so the region is copied into a queued call.
    QMetaObject::invokeMethod(this, [this, region] { update(region); }, Qt::QueuedConnection);
  }
}

bool Tform6::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && isVisible()) form_.FormActivate();
  return QWidget::event(event);
}

void Tform6::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  std::lock_guard lock(frameMutex_);
  for (const QRect& rect : event->region()) {
    const QRect inside = rect.intersected(frame_.rect());
    // Black covers any part of the exposed rectangle that lies outside frame_.
    painter.fillRect(rect, Qt::black);
    if (!inside.isEmpty()) painter.drawImage(inside.topLeft(), frame_, inside);
  }
}

void Tform6::keyPressEvent(QKeyEvent*) { form_.FormKeyDown(); }

void Tform6::mouseMoveEvent(QMouseEvent*) { form_.PicShow1MouseMove(); }

void Tform6::mousePressEvent(QMouseEvent*) { form_.PicShow1MouseDown(); }

void Tform6::closeEvent(QCloseEvent* event) {
  form_.FormClose();
  event->accept();  // a closed top-level window is only hidden
}

void Tform6::maximize() {
  setGeometry(screen()->geometry());
  setWindowState(windowState() | Qt::WindowMaximized);
}

void Tform6::setCursorHidden(bool hidden) {
  if (hidden) {
    setCursor(Qt::BlankCursor);
  } else {
    unsetCursor();
  }
}

}  // namespace langyu::lumora
