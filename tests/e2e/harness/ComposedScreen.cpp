#include "ComposedScreen.h"

#include <QPainter>
#include <QRegion>

// Xlib after Qt: its macros (Bool, Status) break Qt headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace langyu::e2e {
namespace {

// Windows come and go while they are read; such errors are not failures.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

double opacityOf(Display* dpy, Window w) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  double opacity = 1.0;
  const Atom property = XInternAtom(dpy, "_NET_WM_WINDOW_OPACITY", False);
  if (XGetWindowProperty(dpy, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data && format == 32 && count == 1) {
    opacity = static_cast<double>(*reinterpret_cast<unsigned long*>(data) & 0xFFFFFFFFul) / 0xFFFFFFFFul;
  }
  if (data) XFree(data);
  return opacity;
}

// The window's bounding shape in its own coordinates; its whole area when unshaped.
QRegion boundingShape(Display* dpy, Window w, const QRect& whole) {
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(dpy, w, ShapeBounding, &count, &ordering);
  if (!rects) return QRegion(whole);
  QRegion shape;
  for (int i = 0; i < count; ++i) shape += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
  XFree(rects);
  return shape;
}

// The window's pixels within `visible` (its own coordinates), premultiplied;
// a null image when it cannot be read.
QImage windowPixels(Display* dpy, Window w, const QRect& visible, int depth) {
  XImage* x = XGetImage(dpy, w, visible.x(), visible.y(), static_cast<unsigned>(visible.width()),
                        static_cast<unsigned>(visible.height()), AllPlanes, ZPixmap);
  if (!x) return {};
  QImage image(visible.size(), depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  for (int y = 0; y < visible.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int col = 0; col < visible.width(); ++col) {
      const auto pixel = static_cast<QRgb>(XGetPixel(x, col, y));
      row[col] = depth == 32 ? pixel : pixel | 0xFF000000u;
    }
  }
  XDestroyImage(x);
  return image;
}

// Paints window `w`, whose top left corner is at `origin` on the screen, and
// those of its children that its own pixels may not hold (another depth).
void paintWindow(Display* dpy, Window w, QPoint origin, int parentDepth, QPainter& painter, const QRect& screen,
                 double opacity) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable || a.c_class == InputOnly) return;
  const QRect whole(0, 0, a.width, a.height);
  const QPoint at = origin + QPoint(a.x + a.border_width, a.y + a.border_width);
  const QRect visible = whole.intersected(screen.translated(-at));
  if (visible.isEmpty()) return;
  if (parentDepth == 0 || a.depth != parentDepth) {
    const QImage pixels = windowPixels(dpy, w, visible, a.depth);
    if (!pixels.isNull()) {
      painter.save();
      painter.setOpacity(opacity);
      painter.setClipRegion(boundingShape(dpy, w, whole).translated(at - screen.topLeft()));
      painter.drawImage(at + visible.topLeft() - screen.topLeft(), pixels);
      painter.restore();
    }
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) paintWindow(dpy, children[i], at, a.depth, painter, screen, opacity);
  if (children) XFree(children);
}

}  // namespace

QImage composeScreen(Display* dpy, const QRect& area) {
  QImage screen(area.size(), QImage::Format_ARGB32_Premultiplied);
  screen.fill(Qt::black);
  const auto previous = XSetErrorHandler(ignoreErrors);
  XGrabServer(dpy);  // one moment of the screen
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) {
    QPainter painter(&screen);
    for (unsigned int i = 0; i < count; ++i) {  // bottom first
      paintWindow(dpy, children[i], QPoint(), 0, painter, area, opacityOf(dpy, children[i]));
    }
    if (children) XFree(children);
  }
  XUngrabServer(dpy);
  XSync(dpy, False);
  XSetErrorHandler(previous);
  return screen.convertToFormat(QImage::Format_RGB32);
}

}  // namespace langyu::e2e
