#pragma once
// The slide show's pictures, decoded and fitted to the screen before their
// transition starts, away from the window's thread and the animation thread.
//
// A JPEG is decoded at the smallest DCT scale that still serves the fit (a
// 24-megapixel photo shown on a 1920 x 1080 screen is decoded at a quarter or
// half of its size); at its own size a picture is decoded whole. A file that
// cannot be read or decoded (damaged, cut short, or needing more than the
// program's picture budget can give) is an error: the show skips it and
// keeps the picture it had.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "imaging/LoadFailure.h"
#include "imaging/Picture.h"
#include "picshow/PictureFit.h"
#include "pixels/Raster.h"

namespace langyu::lumora {

// The picture placed in a width x height area of the background colour.
pixels::Raster fitPicture(const imaging::Picture& picture, int width, int height, PictureFit fit);

// Loads the picture file at `path` (UTF-8) fitted into a width x height area.
// `abandoned` is asked while it decodes: true gives up (Abandoned).
Outcome<pixels::Raster> loadFittedPicture(const std::string& path, int width, int height, PictureFit fit,
                                          const std::function<bool()>& abandoned = {});

// Loads pictures one after another on a thread of its own.
class PictureLoader {
 public:
  struct Loaded {
    std::uint64_t ticket = 0;
    std::string path;
    Outcome<std::shared_ptr<const pixels::Raster>> picture;  // why not, when the file could not be read
  };
  // Called on the loader's thread, once for every request, in order.
  using Ready = std::function<void(Loaded)>;

  explicit PictureLoader(Ready ready);
  // Abandons the picture being decoded, so that it ends at once, and drops
  // the requests still waiting; none of them is reported.
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // Returns at once; the ticket comes back with the result.
  std::uint64_t request(std::string path, int width, int height, PictureFit fit);

 private:
  struct Request {
    std::uint64_t ticket;
    std::string path;
    int width, height;
    PictureFit fit;
  };
  void run();

  const Ready ready_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> waiting_;
  std::uint64_t lastTicket_ = 0;
  bool stopping_ = false;
  std::atomic<bool> abandoned_ = false;  // stopping_, for the decode to ask without the lock
  std::thread worker_;  // last: starts when everything else is ready
};

}  // namespace langyu::lumora
