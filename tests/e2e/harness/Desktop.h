#pragma once
// What a user does and sees on a virtual display: pointer and keyboard through
// xdotool, screenshots of the whole screen (also saved for people to look at),
// and waiting for a condition with a deadline.

#include <QImage>
#include <QPoint>
#include <QString>

#include <chrono>
#include <functional>
#include <string>

namespace langyu::e2e {

class VirtualDisplay;

class Desktop {
 public:
  explicit Desktop(const VirtualDisplay& display) : display_(display) {}

  void moveTo(QPoint p) const;
  void click(QPoint p, int button = 1) const;
  void doubleClick(QPoint p) const;
  void press(QPoint p, int button = 1) const;
  void release(int button = 1) const;
  // Press at `from`, move in steps to `to`, release.
  void drag(QPoint from, QPoint to) const;
  void key(const std::string& keys) const;  // xdotool key names, e.g. "Escape"

  // The whole screen; saved as <screenshots folder>/<scenario>.png.
  QImage screenshot(const std::string& scenario) const;

 private:
  void xdotool(const QStringList& arguments) const;

  const VirtualDisplay& display_;
};

// Polls `condition` until it holds or the deadline passes; true when it held.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds deadline = std::chrono::seconds(10));

}  // namespace langyu::e2e
