/*
 * Decodes a picture file, places it on a background-coloured raster of the requested size and
 * hands the result to a callback. PictureLoader queues requests under mutex_; its worker takes
 * them from the front one at a time, runs loadFittedPicture without the lock and calls ready_
 * itself. The destructor ends the worker through stopping_, which the wait checks, and abandoned_,
 * which the decode asks.
 */
#include "show/PictureLoading.h"

#include <algorithm>
#include <cstring>

#include "imaging/PictureLoader.h"
#include "picshow/PicShow.h"

namespace langyu::lumora {
namespace {

// Asks the decoder for no more than the fit will show.
imaging::DecodeOptions optionsFor(int width, int height, PictureFit fit, const std::function<bool()>& abandoned) {
  imaging::DecodeOptions options;
  options.abandoned = abandoned;
  if (fit.stretch) {
    options.atLeast = imaging::PixelSize{width, height};
    options.eitherSide = fit.stretchFine;
  }
  return options;
}

}  // namespace

pixels::Raster fitPicture(const imaging::Picture& picture, int width, int height, PictureFit fit) {
  pixels::Raster area(width, height, PicShow::kBackground);
  const pixels::PixelRect place = fit.placement(picture.width(), picture.height(), width, height);
  if (place.empty()) return area;
  QImage scaled;
  const bool resize = place.width != picture.width() || place.height != picture.height();
  if (resize) {
    // The conversion guarantees 32-bit pixels, which the loop below reads as uint32 rows; smooth
    // scaling alone may return another format.
    scaled = picture.view()
                 .scaled(place.width, place.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_RGB32);
  }
  // The place may reach beyond the area: at x = -540 and 3000 wide on a 1920 wide area, columns 0
  // to 1919 are shown and copying starts at source column 540.
  const pixels::PixelRect shown = place.clippedTo(width, height);
  for (int y = shown.y; y < shown.bottom(); ++y) {
    const int sourceRow = y - place.y;
    const std::uint32_t* source = resize ? reinterpret_cast<const std::uint32_t*>(scaled.constScanLine(sourceRow))
                                         : picture.row(sourceRow);
    std::uint32_t* out = area.row(y) + shown.x;
    const std::uint32_t* in = source + (shown.x - place.x);
    // Opaque whatever the picture's alpha: the show has nothing behind it.
    for (int x = 0; x < shown.width; ++x) out[x] = in[x] | 0xFF000000u;
  }
  return area;
}

Outcome<pixels::Raster> loadFittedPicture(const std::string& path, int width, int height, PictureFit fit,
                                          const std::function<bool()>& abandoned) {
  Outcome<imaging::Picture> picture = imaging::loadPicture(path, optionsFor(width, height, fit, abandoned));
  if (!picture) return picture.failure();
  // Spares the scaling and copying when the caller gave up just as the decode finished.
  if (abandoned && abandoned()) return Failure(imaging::LoadFailure::Abandoned, path + ": abandoned");
  // On the worker thread an exception leaving run() would end the program, so a failed allocation
  // here becomes an ordinary failure.
  try {
    return fitPicture(picture.value(), width, height, fit);
  } catch (const std::bad_alloc&) {
    return Failure(imaging::LoadFailure::TooLarge, path + ": out of memory");
  }
}

PictureLoader::PictureLoader(Ready ready) : ready_(std::move(ready)), worker_([this] { run(); }) {}

PictureLoader::~PictureLoader() {
  {
    // Without the lock the worker could test its condition, miss the notification and sleep on,
    // and join() would never return.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    abandoned_ = true;
    waiting_.clear();
  }
  wake_.notify_all();
  // Also waits for a ready_ call already under way, so ready_ must not wait for the thread that
  // destroys the loader.
  worker_.join();
}

std::uint64_t PictureLoader::request(std::string path, int width, int height, PictureFit fit) {
  std::uint64_t ticket = 0;
  {
    std::lock_guard lock(mutex_);
    // Numbered and queued under one lock, so ticket order is queue order; the first ticket is 1.
    // The result may reach ready_ before request() has returned its ticket.
    ticket = ++lastTicket_;
    waiting_.push_back({ticket, std::move(path), width, height, fit});
  }
  wake_.notify_all();
  return ticket;
}

void PictureLoader::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Request request = std::move(waiting_.front());
    waiting_.pop_front();
    // With the lock released, request() does not wait for a decode, and ready_ may itself call
    // request().
    lock.unlock();
    Outcome<pixels::Raster> picture =
        loadFittedPicture(request.path, request.width, request.height, request.fit, [this] { return abandoned_.load(); });
    if (abandoned_) return;
    Loaded loaded{request.ticket, request.path,
                  picture ? Outcome(std::make_shared<const pixels::Raster>(std::move(picture).value()))
                          : Outcome<std::shared_ptr<const pixels::Raster>>(picture.failure())};
    if (ready_) ready_(std::move(loaded));
    lock.lock();
  }
}

}  // namespace langyu::lumora
