#pragma once
// The picture of a window drawn through X directly: one image the size of the
// window, shared with the X server through MIT-SHM, and sent rectangle by
// rectangle. Every frame is one XShmPutImage whose graphics context is
// clipped to the changed rectangles, so the server copies only what changed.
//
// The caller draws into pixels() (32 bits, 0x..RRGGBB, the top byte
// ignored), calls present() with what it changed, and calls waitUntilShown()
// before it draws again: the server reads the shared memory after present()
// returns.
//
// Without MIT-SHM (a remote display) the image lives in this process and each
// rectangle is sent with XPutImage. On a screen whose pixels are not 32-bit
// 8-8-8 the caller still draws 0x..RRGGBB and each rectangle is converted
// before it is sent.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/x11/WindowList.h"

struct _XDisplay;

namespace langyu::platform {

class XShmSurface {
 public:
  // Nothing when the window does not exist or the image cannot be made.
  static std::unique_ptr<XShmSurface> create(_XDisplay* display, unsigned long window);
  ~XShmSurface();
  XShmSurface(const XShmSurface&) = delete;
  XShmSurface& operator=(const XShmSurface&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t* pixels() { return pixels_; }
  std::ptrdiff_t stride() const { return stride_; }  // in pixels
  bool sharedMemory() const { return shm_ != nullptr; }

  // Sends the rectangles (clipped to the image) to the window and flushes.
  void present(std::span<const ScreenRect> rects);
  void presentAll();

  // Waits until the server has read what present() sent.
  void waitUntilShown();

 private:
  struct Shared;
  struct Image;
  XShmSurface(_XDisplay* display, unsigned long window);
  bool make();
  void convert(const ScreenRect& rect);

  _XDisplay* display_;
  unsigned long window_;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<Shared> shm_;
  std::unique_ptr<Image> image_;
  std::uint32_t* pixels_ = nullptr;
  std::ptrdiff_t stride_ = 0;
  bool pending_ = false;
};

}  // namespace langyu::platform
