/*
 * Translates the voice setting into a chime kind, and remembers the hour last chimed so that
 * further ticks in the same second stay silent.
 */
#include "host/HourlyChime.h"

namespace langyu::clock {

ChimeKind chimeKind(const QString& soundSex) {
  if (soundSex == u"1") return ChimeKind::MaleVoice;
  if (soundSex == u"2") return ChimeKind::FemaleVoice;
  if (soundSex == u"3") return ChimeKind::SoundFile;
  return ChimeKind::None;
}

bool ChimeClock::tick(const QDateTime& now) {
  const QTime t = now.time();
  if (t.minute() != 0 || t.second() != 0) return false;
  // Date and hour together, so 09:00 tomorrow counts as new.
  const QDateTime hour(now.date(), QTime(t.hour(), 0));
  if (hour == lastChimedHour_) return false;
  lastChimedHour_ = hour;
  return true;
}

}  // namespace langyu::clock
