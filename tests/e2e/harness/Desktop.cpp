/*
 * Runs xdotool in the display's session environment for input, and reads the picture back over the
 * display's own Xlib connection. Pointer and key methods all end in xdotool(), which blocks until
 * the tool exits and throws on failure, so steps keep their order. clickUntil() and drag() repeat
 * their input through waitUntil() until the caller's condition holds. grab() reads the root
 * window, or calls composeScreen() under mutter's Wayland session.
 */
#include "Desktop.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include "ComposedScreen.h"
#include "testsupport/VirtualDisplay.h"

// Xlib after Qt: its macros (Bool, Status) break Qt headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace langyu::e2e {

QProcessEnvironment sessionEnvironment(const VirtualDisplay& display) {
  auto env = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : display.sessionEnvironment()) {
    // An empty value means the variable must be absent, so one inherited from the system
    // environment does not leak into the session.
    if (value.empty()) {
      env.remove(QString::fromStdString(name));
    } else {
      env.insert(QString::fromStdString(name), QString::fromStdString(value));
    }
  }
  return env;
}

void Desktop::xdotool(const QStringList& arguments) const {
  QProcess process;
  process.setProcessEnvironment(sessionEnvironment(display_));
  process.start("xdotool", arguments);
  if (!process.waitForFinished(10000) || process.exitCode() != 0) {
    throw std::runtime_error("xdotool " + arguments.join(' ').toStdString() + " failed");
  }
}

void Desktop::moveTo(QPoint p) const { xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())}); }

void Desktop::click(QPoint p, int button) const {
  moveTo(p);
  xdotool({"click", QString::number(button)});
}

bool Desktop::clickUntil(QPoint p, const std::function<bool()>& answered) const {
  return waitUntil([&] {
    click(p);
    // One click gets 700 ms to show its effect before the next one.
    return waitUntil(answered, std::chrono::milliseconds(700));
  });
}

void Desktop::doubleClick(QPoint p) const {
  moveTo(p);
  xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

void Desktop::press(QPoint p, int button) const {
  moveTo(p);
  xdotool({"mousedown", QString::number(button)});
}

void Desktop::release(int button) const { xdotool({"mouseup", QString::number(button)}); }

bool Desktop::drag(QPoint from, QPoint to, const std::function<bool()>& arrived) const {
  press(from);
  constexpr int kSteps = 8;
  // Stops one step short: from (0,0) to (80,0) this visits x = 10, 20 and so on up to 70; the wait
  // below makes the final move.
  for (int i = 1; i < kSteps; ++i) moveTo(from + (to - from) * i / kSteps);
  int nudge = 0;
  const bool there = waitUntil([&] {
    moveTo(to + QPoint(nudge, 0));
    // Alternates between 0 and 1, since moving to where the pointer already is would cause no
    // motion.
    nudge = 1 - nudge;
    return arrived();
  });
  // The last nudge may have left the pointer one pixel to the right; the button is released even
  // when nothing arrived.
  moveTo(to);
  release();
  return there;
}

void Desktop::key(const std::string& keys) const { xdotool({"key", QString::fromStdString(keys)}); }

QImage Desktop::grab(const QRect& area) const {
  const QRect part = area.isNull() ? QRect(0, 0, display_.width(), display_.height()) : area;
  Display* dpy = display_.connection();
  XSync(dpy, False);
  if (display_.desktop() == VirtualDisplay::Desktop::MutterWayland) return composeScreen(dpy, part);
  const Window root = DefaultRootWindow(dpy);
  XImage* x = XGetImage(dpy, root, part.x(), part.y(), part.width(), part.height(), AllPlanes, ZPixmap);
  if (!x) throw std::runtime_error("cannot read the screen");
  QImage image(part.size(), QImage::Format_RGB32);
  for (int y = 0; y < part.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int col = 0; col < part.width(); ++col) row[col] = static_cast<QRgb>(XGetPixel(x, col, y)) | 0xFF000000u;
  }
  XDestroyImage(x);
  return image;
}

QImage Desktop::screenshot(const std::string& scenario) const {
  const QImage image = grab();
  QDir().mkpath(LANGYU_E2E_SCREENSHOT_DIR);
  image.save(QString(LANGYU_E2E_SCREENSHOT_DIR) + "/" + QString::fromStdString(scenario) + ".png");
  return image;
}

}  // namespace langyu::e2e
