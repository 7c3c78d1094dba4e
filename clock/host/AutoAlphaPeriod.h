#pragma once
// The auto-transparency period: what "确实" accepts and what Timer2 runs at.

#include <QString>

namespace langyu::clock {

inline constexpr int kDefaultAutoAlphaPeriod = 5000;

// The panel accepts numbers from 5000 to 65535 ms; the text is then stored as
// typed ("05000" stays "05000"). A text that is no number is refused.
bool isAcceptedAutoAlphaPeriod(const QString& text);

// Timer2's period for a stored text: the number, rounded, when it lies from 1
// to 65535 (the range a timer period can take), otherwise the default.
int autoAlphaTimerPeriod(const QString& storedText);

}  // namespace langyu::clock
