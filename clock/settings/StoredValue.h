#pragma once
// Turning stored settings text into numbers. The delivered save.ini holds every
// key, but a user may edit the file: a value that is missing, empty or not a
// whole number gives nothing, and the caller keeps the control's initial state.

#include <QColor>
#include <QString>

#include <optional>

namespace langyu::clock {

// A whole decimal number with an optional sign, blanks around it allowed
// ("05000" is 5000); nothing for anything else.
std::optional<int> storedNumber(const QString& text);

// The number when it lies in [low, high]; nothing otherwise.
std::optional<int> storedNumberIn(const QString& text, int low, int high);

// A stored colour, 0x00BBGGRR (red in the low byte): a whole number of 32 bits,
// signed or not, of which the low 24 bits carry the colour.
std::optional<QColor> storedColour(const QString& text);

}  // namespace langyu::clock
