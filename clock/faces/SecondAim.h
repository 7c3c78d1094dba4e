#pragma once
// Aims a face's clock ticks at the start of each second. Every tick reads the
// face's clock; the face shows that reading when its second differs from the
// second on show, and the next tick is armed for just past the next second
// boundary of that same reading. So each second is shown once, a few
// milliseconds after it begins, whatever the phase the timer started with;
// a late tick, a jump of the clock (forward or back) and a resume after sleep
// put the next tick back on a boundary at once.

#include <QtGlobal>

#include <optional>

namespace langyu::faces {

class SecondAim {
 public:
  // A timer armed for the boundary itself may run a fraction of a millisecond
  // early and read the old second; the aim lies this far past it.
  static constexpr qint64 kPastBoundaryMs = 2;

  struct Tick {
    bool showsNewSecond;  // show the reading (it is another second than the one on show)
    qint64 nextTickInMs;  // arm the timer for this long
  };

  // `readingMs`: the face's clock at this tick, milliseconds since the epoch.
  Tick tick(qint64 readingMs);

  // Nothing on show any more (the face loads again).
  void forget() { shownSecond_.reset(); }

 private:
  std::optional<qint64> shownSecond_;
};

}  // namespace langyu::faces
