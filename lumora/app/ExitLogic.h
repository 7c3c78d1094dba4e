#pragma once
// When a key or the mouse ends the show.
//
// The window carries an exit marker, present from its creation. A mouse
// event (a movement or a press) enables two timers that are not already
// running: the first (500 ms) empties the marker, the second (800 ms in the
// screen saver, 1300 ms in the preview) switches the first off and restores
// the marker. A mouse event while the marker is empty closes the preview at
// once; in the screen saver it installs an application-wide filter that
// closes on the next key press or mouse movement taken from the queue, and
// stays installed. A key always closes.
//
// So one movement, like the one reported when a window opens under a resting
// cursor, leaves the show running, while a mouse that keeps moving for a
// second ends it. Timers run on the time given with each call.

#include <chrono>
#include <optional>

namespace langyu::lumora {

struct ExitRules {
  std::chrono::milliseconds clearMarkerAfter{500};    // Timer3
  std::chrono::milliseconds restoreMarkerAfter{800};  // Timer5
  bool closeAtOnce = false;  // a mouse event while the marker is empty closes (the preview)

  static ExitRules screenSaver() { return {}; }
  static ExitRules preview() { return {std::chrono::milliseconds(500), std::chrono::milliseconds(1300), true}; }
};

class ExitLogic {
 public:
  using Time = std::chrono::milliseconds;  // on a steady clock
  enum class Mouse { Move, Down };

  explicit ExitLogic(ExitRules rules) : rules_(rules) {}

  // The marker restored and both timers off: when the window closes, and
  // when the settings window opens the preview.
  void rearm();

  // An input message taken from the queue at `now` (timers due by then run
  // first); true when the window closes.
  bool key(Time now);
  bool mouse(Mouse kind, Time now);

  // Runs the timers that are due by `now`, earliest first.
  void advance(Time now);
  // When the next timer is due; none while both are off.
  std::optional<Time> nextDue() const;

  bool markerEmpty() const { return markerEmpty_; }
  bool filterInstalled() const { return filterInstalled_; }

 private:
  void Timer3Timer();
  void Timer5Timer();
  // Enabling a running timer keeps its count.
  static void enable(std::optional<Time>& due, Time now, std::chrono::milliseconds interval);

  ExitRules rules_;
  bool markerEmpty_ = false;
  bool filterInstalled_ = false;
  std::optional<Time> timer3Due_;
  std::optional<Time> timer5Due_;
};

}  // namespace langyu::lumora
