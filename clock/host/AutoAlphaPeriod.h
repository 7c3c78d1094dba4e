#pragma once
// The auto-transparency period: what "确实" accepts and what Timer2 runs at.

#include <QString>

#include <optional>

namespace langyu::clock {

inline constexpr int kDefaultAutoAlphaPeriod = 5000;

// What "确实" stores for a typed period: the text as typed, without the blanks
// around it (" 6000 " is stored "6000", "05000" stays "05000"), when it is a
// number from 5000 to 65535 ms; nothing when it is refused (out of range, or
// no number).
std::optional<QString> autoAlphaPeriodToStore(const QString& typed);

// Timer2's period for a stored text: the number, rounded, when it lies from 1
// to 65535 (the range a timer period can take), otherwise the default.
int autoAlphaTimerPeriod(const QString& storedText);

}  // namespace langyu::clock
