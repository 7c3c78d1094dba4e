#pragma once
// How the faces turn the text of a save.ini value into what they apply. A
// value that is missing, empty or no number gives nothing, and the caller keeps
// the face's initial state for that setting.

#include <QColor>
#include <QString>

#include <optional>

namespace langyu::faces {

// A decimal number, blanks around it allowed ("255", " 1 ", "16665.5",
// "1.5E+04"); nothing for other text and for infinities.
std::optional<double> settingNumber(const QString& text);

// A whole decimal number within 32 bits, with an optional sign and blanks
// around it ("1", " 05 ", "-150"); nothing otherwise ("1.0", "1e3", "abc").
std::optional<int> settingInteger(const QString& text);

// An on/off value: on exactly when the whole number equals 1; nothing when the
// text is no whole number.
std::optional<bool> settingSwitch(const QString& text);

// A stored colour, 0x00BBGGRR (red in the low byte), as a whole number of 32
// bits, signed or not. Only the low 24 bits carry colour.
std::optional<QColor> settingColour(const QString& text);
QColor colourFromColorRef(quint32 colorRef);

}  // namespace langyu::faces
