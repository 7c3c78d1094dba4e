#pragma once
// How the faces and the panel turn the text of a save.ini value into what they
// apply, beside the whole numbers and colours of StoredValue.h. A value that
// is missing, empty or no number gives nothing, and the caller keeps its
// initial state (or default) for that setting.

#include <QString>

#include <optional>

namespace langyu::clock {

// A decimal number as text::decimalNumber reads it, blanks around it allowed
// ("255", " 1 ", "16665.5", "1.5E+04"); nothing for other text and for
// infinities.
std::optional<double> settingNumber(const QString& text);

// An on/off value: on exactly when the whole number equals 1; nothing when the
// text is no whole number.
std::optional<bool> settingSwitch(const QString& text);

}  // namespace langyu::clock
