#include "app/ShmFrameSink.h"

#include <algorithm>

#include "platform/x11/XShmSurface.h"

namespace langyu::lumora {

void ShmFrameSink::setSurface(platform::XShmSurface* surface) {
  std::lock_guard lock(mutex_);
  surface_ = surface;
  pending_.clear();
  inFlight_ = false;
  shown_.notify_all();
}

void ShmFrameSink::presentAgain(const std::vector<platform::ScreenRect>& rects) {
  std::lock_guard lock(mutex_);
  if (!surface_ || rects.empty()) return;
  surface_->waitUntilShown();
  surface_->present(rects);
  surface_->waitUntilShown();
}

void ShmFrameSink::cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  shown_.notify_all();
}

void ShmFrameSink::frame(const pixels::Raster& frame, const std::vector<pixels::PixelRect>& changed) {
  std::unique_lock lock(mutex_);
  shown_.wait(lock, [this] { return !inFlight_ || cancelled_; });
  if (cancelled_ || !surface_) return;
  const int width = std::min(frame.width(), surface_->width());
  const int height = std::min(frame.height(), surface_->height());
  pending_.clear();
  for (const pixels::PixelRect& rect : changed) {
    const pixels::PixelRect inside = rect.clippedTo(width, height);
    if (inside.empty()) continue;
    pixels::copyRect(frame.row(0), frame.width(), surface_->pixels(), surface_->stride(), inside);
    pending_.push_back({inside.x, inside.y, inside.width, inside.height});
  }
  if (pending_.empty()) return;
  inFlight_ = true;
  QMetaObject::invokeMethod(this, [this] { present(); }, Qt::QueuedConnection);
}

void ShmFrameSink::present() {
  {
    std::lock_guard lock(mutex_);
    if (!inFlight_ || !surface_) return;
    surface_->present(pending_);
    surface_->waitUntilShown();
    pending_.clear();
    inFlight_ = false;
    shown_.notify_all();
  }
  if (afterPresent_) afterPresent_();
}

}  // namespace langyu::lumora
