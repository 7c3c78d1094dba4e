#pragma once
// What a user does and sees on a virtual display: pointer and keyboard through
// xdotool, and screenshots of the whole screen (also saved for people to look at).

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <functional>
#include <string>

#include "testsupport/Wait.h"

namespace langyu::testing {
class VirtualDisplay;
}

namespace langyu::e2e {

using langyu::testing::VirtualDisplay;
using langyu::testing::waitUntil;

// The system's environment with the session variables of `display`
// (DISPLAY; XAUTHORITY and WAYLAND_DISPLAY in a Wayland session): what a
// program started on that desktop sees.
QProcessEnvironment sessionEnvironment(const VirtualDisplay& display);

class Desktop {
 public:
  explicit Desktop(const VirtualDisplay& display) : display_(display) {}

  void moveTo(QPoint p) const;
  void click(QPoint p, int button = 1) const;
  void doubleClick(QPoint p) const;
  // Clicks at `p` until `answered` holds; false when it never did. mutter
  // lets a window that has just appeared take clicks only a moment later.
  bool clickUntil(QPoint p, const std::function<bool()>& answered) const;
  void press(QPoint p, int button = 1) const;
  void release(int button = 1) const;
  // Press at `from` and move to `to`, where the pointer keeps moving by a
  // pixel until `arrived` holds (a window manager's move takes the pointer
  // some time after the press), then release. True when it arrived.
  bool drag(QPoint from, QPoint to, const std::function<bool()>& arrived) const;
  void key(const std::string& keys) const;  // xdotool key names, e.g. "Escape"

  // The whole screen; saved as <screenshots folder>/<scenario>.png.
  QImage screenshot(const std::string& scenario) const;
  // A part of the screen (the whole of it for a null rectangle), not saved.
  QImage grab(const QRect& area = {}) const;

  // One xdotool command: its steps follow each other without a pause, as a
  // quick hand does.
  void xdotool(const QStringList& arguments) const;

 private:
  const VirtualDisplay& display_;
};

}  // namespace langyu::e2e
