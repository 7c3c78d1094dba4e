#pragma once
// When the hourly chime sounds and what it plays.

#include <QDateTime>
#include <QString>

namespace langyu::clock {

enum class ChimeKind { None, MaleVoice, FemaleVoice, SoundFile };

// soundSex "1", "2", "3"; any other value chimes nothing.
ChimeKind chimeKind(const QString& soundSex);

// Decides, tick by tick, whether the chime sounds: only in the first second of
// a full hour (minute 0, second 0), and once per hour even when two ticks of
// the 800 ms timer fall into that second. A tick that comes later than that
// second misses the hour.
class ChimeClock {
 public:
  bool tick(const QDateTime& now);

 private:
  QDateTime lastChimedHour_;
};

}  // namespace langyu::clock
