#pragma once
// Brings the image show's frames to the screen through the shared-memory
// image of the saver window. The animation thread copies the changed
// rectangles of a frame into the image once the X server has read the frame
// before; the window's thread, which alone talks to the server, then sends
// just those rectangles. The animation thread waits only while the previous
// frame is still on its way.

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "pixels/Raster.h"
#include "platform/x11/WindowList.h"

namespace langyu::platform {
class XShmSurface;
}

namespace langyu::lumora {

class ShmFrameSink : public QObject {
 public:
  // Window's thread, after each frame sent: waiting for the server reads
  // the events that came meanwhile into Xlib's queue, where no socket
  // notifier sees them, so the window looks at them then.
  explicit ShmFrameSink(std::function<void()> afterPresent) : afterPresent_(std::move(afterPresent)) {}

  // Window's thread: the image to draw into (none while there is none).
  void setSurface(platform::XShmSurface* surface);
  // Window's thread: sends a part of the image again (an exposure).
  void presentAgain(const std::vector<platform::ScreenRect>& rects);
  // From now on frames are dropped and nobody waits: the show is ending.
  void cancel();

  // Animation thread.
  void frame(const pixels::Raster& frame, const std::vector<pixels::PixelRect>& changed);

 private:
  void present();  // window's thread

  const std::function<void()> afterPresent_;
  std::mutex mutex_;
  std::condition_variable shown_;
  platform::XShmSurface* surface_ = nullptr;
  std::vector<platform::ScreenRect> pending_;
  bool inFlight_ = false;
  bool cancelled_ = false;
};

}  // namespace langyu::lumora
