/*
 * Puts a caller's pixels into a window through an image in shared memory, or through an ordinary
 * XImage when sharing fails. make() chooses the path and points pixels_ either at the image itself
 * or at a staging buffer; present() clips the changed rectangles, converts staged pixels and sends
 * them. After a shared present the server reads the segment in its own time, so waitUntilShown()
 * belongs before the next drawing. The size is taken from the window once, in make().
 */
#include "platform/x11/XShmSurface.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "platform/x11/XErrorLog.h"

namespace langyu::platform {
namespace {

// Above this many rectangles the bounding box is cheaper for the server than
// building the clip region.
constexpr std::size_t kMostClipRectangles = 4000;

// Waits until the server has handled everything sent so far, then tells whether an error was
// logged. The log is emptied, so the next call sees only newer errors; since the log is
// process-wide, records meant for another XErrorLog go too.
bool failed(Display* display, XErrorLog& log) {
  XSync(display, False);
  return !log.take().empty();
}

}  // namespace

// Lives on the heap because the shared image keeps a pointer to info, whose address must stay the
// same when ownership moves to shm_. attached is set only once the server has accepted the
// segment.
struct XShmSurface::Shared {
  XShmSegmentInfo info{};
  bool attached = false;
};

struct XShmSurface::Image {
  XImage* image = nullptr;
  GC gc = nullptr;
  Visual* visual = nullptr;
  int depth = 0;
  bool direct = false;                  // the image holds 0x..RRGGBB pixels itself
  std::vector<std::uint32_t> staging;   // what the caller draws when not direct
  int redShift = 0, greenShift = 0, blueShift = 0;
  unsigned long redMask = 0, greenMask = 0, blueMask = 0;
};

std::unique_ptr<XShmSurface> XShmSurface::create(_XDisplay* display, unsigned long window) {
  std::unique_ptr<XShmSurface> surface(new XShmSurface(display, window));
  // On failure the destructor releases whatever make() had set up by then.
  if (!surface->make()) return nullptr;
  return surface;
}

XShmSurface::XShmSurface(_XDisplay* display, unsigned long window) : display_(display), window_(window) {}

bool XShmSurface::make() {
  XErrorLog log;
  failed(display_, log);  // start from a clean log
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window_, &attributes) || attributes.width <= 0 || attributes.height <= 0) {
    return false;
  }
  width_ = attributes.width;
  height_ = attributes.height;
  image_ = std::make_unique<Image>();
  Image& im = *image_;
  im.visual = attributes.visual;
  im.depth = attributes.depth;

  int major = 0, minor = 0;
  Bool pixmaps = False;
  if (XShmQueryVersion(display_, &major, &minor, &pixmaps)) {
    auto shared = std::make_unique<Shared>();
    im.image = XShmCreateImage(display_, im.visual, static_cast<unsigned>(im.depth), ZPixmap, nullptr, &shared->info,
                               static_cast<unsigned>(width_), static_cast<unsigned>(height_));
    if (im.image) {
      const std::size_t bytes = static_cast<std::size_t>(im.image->bytes_per_line) * static_cast<std::size_t>(height_);
      shared->info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
      if (shared->info.shmid >= 0) {
        shared->info.shmaddr = static_cast<char*>(shmat(shared->info.shmid, nullptr, 0));
        if (shared->info.shmaddr != reinterpret_cast<char*>(-1)) {
          im.image->data = shared->info.shmaddr;
          shared->info.readOnly = False;
          // XShmAttach only reports that the request was sent. A server that cannot reach the
          // segment, such as one on another machine, answers with an error, which failed() waits
          // for.
          shared->attached = XShmAttach(display_, &shared->info) && !failed(display_, log);
        } else {
          // shmat signals failure with -1; null lets the cleanup below test for a mapped segment.
          shared->info.shmaddr = nullptr;
        }
        // Marked for removal now: the segment goes when both sides detach,
        // however this process ends.
        shmctl(shared->info.shmid, IPC_RMID, nullptr);
      }
      if (shared->attached) {
        shm_ = std::move(shared);
      } else {
        if (shared->info.shmaddr) shmdt(shared->info.shmaddr);
        // The image must let go of the detached address before it is destroyed.
        im.image->data = nullptr;
        XDestroyImage(im.image);
        im.image = nullptr;
      }
    }
  }
  if (!im.image) {
    im.image = XCreateImage(display_, im.visual, static_cast<unsigned>(im.depth), ZPixmap, 0, nullptr,
                            static_cast<unsigned>(width_), static_cast<unsigned>(height_), 32, 0);
    if (!im.image) return false;
    im.image->data = static_cast<char*>(
        std::calloc(static_cast<std::size_t>(im.image->bytes_per_line) * static_cast<std::size_t>(height_), 1));
    if (!im.image->data) return false;
  }

  im.direct = im.image->bits_per_pixel == 32 && im.visual->red_mask == 0xFF0000 &&
              im.visual->green_mask == 0x00FF00 && im.visual->blue_mask == 0x0000FF &&
              im.image->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
  if (im.direct) {
    pixels_ = reinterpret_cast<std::uint32_t*>(im.image->data);
    // Counted in pixels, not bytes: 7680 bytes per line give a stride of 1920. It can exceed
    // width_ when rows are padded, so callers must step by the stride.
    stride_ = im.image->bytes_per_line / 4;
  } else {
    im.staging.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    pixels_ = im.staging.data();
    stride_ = width_;
    im.redMask = im.visual->red_mask;
    im.greenMask = im.visual->green_mask;
    im.blueMask = im.visual->blue_mask;
  }
  im.gc = XCreateGC(display_, window_, 0, nullptr);
  XSetGraphicsExposures(display_, im.gc, False);
  return !failed(display_, log);
}

XShmSurface::~XShmSurface() {
  if (!image_) return;
  // The server may still be reading the segment for the last present.
  if (pending_) XSync(display_, False);
  if (image_->gc) XFreeGC(display_, image_->gc);
  if (shm_) {
    XShmDetach(display_, &shm_->info);
    // Lets the server finish detaching before this process unmaps the memory.
    XSync(display_, False);
    shmdt(shm_->info.shmaddr);
    if (image_->image) image_->image->data = nullptr;
  }
  if (image_->image) XDestroyImage(image_->image);  // frees calloc'd data
}

namespace {

// Scales 0..255 to the mask's range and moves it into place; adding 127 rounds to the nearest
// step. With mask 0x07E0, top is 63 and the shift 5, so 128 becomes (8064 + 127) / 255 = 32,
// stored as 0x400.
unsigned long scaleChannel(std::uint32_t value8, unsigned long mask) {
  if (!mask) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long top = mask >> shift;
  return ((value8 * top + 127) / 255) << shift;
}

}  // namespace

// Does no bounds check of its own: r must lie inside the surface, as present() ensures by clipping
// first.
void XShmSurface::convert(const ScreenRect& r) {
  Image& im = *image_;
  for (int y = r.y; y < r.y + r.height; ++y) {
    const std::uint32_t* row = im.staging.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    for (int x = r.x; x < r.x + r.width; ++x) {
      const std::uint32_t p = row[x];
      XPutPixel(im.image, x, y,
                scaleChannel((p >> 16) & 0xFF, im.redMask) | scaleChannel((p >> 8) & 0xFF, im.greenMask) |
                    scaleChannel(p & 0xFF, im.blueMask));
    }
  }
}

void XShmSurface::present(std::span<const ScreenRect> rects) {
  if (!image_ || !image_->gc) return;
  Image& im = *image_;
  std::vector<XRectangle> clip;
  clip.reserve(rects.size());
  // The bounding box starts inside out, so the first rectangle that survives clipping sets all
  // four sides.
  int left = width_, top = height_, right = 0, bottom = 0;
  for (const ScreenRect& r : rects) {
    // Cuts the rectangle to the surface: x = -10 with width 50 becomes 0..40. Those left empty are
    // skipped.
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.width, width_), y1 = std::min(r.y + r.height, height_);
    if (x0 >= x1 || y0 >= y1) continue;
    clip.push_back({static_cast<short>(x0), static_cast<short>(y0), static_cast<unsigned short>(x1 - x0),
                    static_cast<unsigned short>(y1 - y0)});
    left = std::min(left, x0);
    top = std::min(top, y0);
    right = std::max(right, x1);
    bottom = std::max(bottom, y1);
  }
  if (clip.empty()) return;
  if (!im.direct) {
    for (const XRectangle& c : clip) convert({c.x, c.y, c.width, c.height});
  }
  if (shm_) {
    if (clip.size() <= kMostClipRectangles) {
      XSetClipRectangles(display_, im.gc, 0, 0, clip.data(), static_cast<int>(clip.size()), Unsorted);
    } else {
      XSetClipMask(display_, im.gc, None);
    }
    // One request covers the bounding box, while the clip keeps pixels between the rectangles
    // untouched. False asks for no completion event, which is why pending_ records that the server
    // may still be reading.
    XShmPutImage(display_, window_, im.gc, im.image, left, top, left, top, static_cast<unsigned>(right - left),
                 static_cast<unsigned>(bottom - top), False);
    pending_ = true;
  } else {
    XSetClipMask(display_, im.gc, None);
    for (const XRectangle& c : clip) {
      // XPutImage copies the pixels into the request, so the caller may draw again at once and
      // pending_ stays unset.
      XPutImage(display_, window_, im.gc, im.image, c.x, c.y, c.x, c.y, c.width, c.height);
    }
  }
  // Sends the requests now, even if the caller makes no further X call for a while.
  XFlush(display_);
}

void XShmSurface::presentAll() {
  const ScreenRect whole{0, 0, width_, height_};
  present(std::span<const ScreenRect>(&whole, 1));
}

void XShmSurface::waitUntilShown() {
  if (!pending_) return;
  // The server handles a connection's requests in order, so once this round trip returns, the
  // earlier put has finished reading the segment.
  XSync(display_, False);
  pending_ = false;
}

}  // namespace langyu::platform
