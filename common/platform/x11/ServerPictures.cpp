// Qt's headers first: Xlib's macros (Status, Bool) break them.
#include "platform/x11/ServerPictures.h"

#include "platform/x11/XlibAccess.h"
#include <X11/Xutil.h>

namespace langyu::platform {

bool ServerPictures::possible() { return applicationDisplay() != nullptr; }

std::unique_ptr<ServerPictures> ServerPictures::create(unsigned long window) {
  Display* display = applicationDisplay();
  if (!display || !window) return nullptr;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes) || !attributes.visual) return nullptr;
  const Visual* visual = attributes.visual;
  // QImage's RGB32 is 0xffRRGGBB in host order: the server must read the
  // same bits the same way round.
  const bool sameBits = (attributes.depth == 24 || attributes.depth == 32) && visual->red_mask == 0xff0000 &&
                        visual->green_mask == 0x00ff00 && visual->blue_mask == 0x0000ff &&
                        ImageByteOrder(display) == (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? LSBFirst : MSBFirst);
  if (!sameBits) return nullptr;
  XGCValues values{};
  values.graphics_exposures = False;  // a copy asks for no events back
  GC gc = XCreateGC(display, window, GCGraphicsExposures, &values);
  if (!gc) return nullptr;
  return std::unique_ptr<ServerPictures>(new ServerPictures(display, window, attributes.depth, gc));
}

ServerPictures::ServerPictures(Display* display, unsigned long window, int depth, GC gc)
    : display_(display), window_(window), depth_(depth), gc_(gc) {}

ServerPictures::~ServerPictures() {
  clear();
  XFreeGC(display_, gc_);
  XFlush(display_);
}

void ServerPictures::add(const QString& key, const QImage& picture) {
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  if (pixels.isNull()) return;
  if (auto old = pixmaps_.constFind(key); old != pixmaps_.constEnd()) XFreePixmap(display_, *old);
  const Pixmap pixmap =
      XCreatePixmap(display_, window_, static_cast<unsigned>(pixels.width()), static_cast<unsigned>(pixels.height()),
                    static_cast<unsigned>(depth_));
  XImage image{};
  image.width = pixels.width();
  image.height = pixels.height();
  image.format = ZPixmap;
  image.data = const_cast<char*>(reinterpret_cast<const char*>(pixels.constBits()));
  image.byte_order = ImageByteOrder(display_);
  image.bitmap_unit = 32;
  image.bitmap_bit_order = BitmapBitOrder(display_);
  image.bitmap_pad = 32;
  image.depth = depth_;
  image.bytes_per_line = static_cast<int>(pixels.bytesPerLine());
  image.bits_per_pixel = 32;
  image.red_mask = 0xff0000;
  image.green_mask = 0x00ff00;
  image.blue_mask = 0x0000ff;
  if (!XInitImage(&image)) {
    XFreePixmap(display_, pixmap);
    pixmaps_.remove(key);
    return;
  }
  XPutImage(display_, pixmap, gc_, &image, 0, 0, 0, 0, static_cast<unsigned>(image.width),
            static_cast<unsigned>(image.height));
  pixmaps_.insert(key, pixmap);
  sizes_.insert(key, pixels.size());
}

bool ServerPictures::show(const QString& key) {
  const auto found = pixmaps_.constFind(key);
  if (found == pixmaps_.constEnd()) return false;
  const QSize size = sizes_.value(key);
  XCopyArea(display_, *found, window_, gc_, 0, 0, static_cast<unsigned>(size.width()),
            static_cast<unsigned>(size.height()), 0, 0);
  XFlush(display_);
  return true;
}

void ServerPictures::clear() {
  for (const unsigned long pixmap : std::as_const(pixmaps_)) XFreePixmap(display_, pixmap);
  pixmaps_.clear();
  sizes_.clear();
}

}  // namespace langyu::platform
