#include "config/UserOptions.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "IniSettings.h"
#include "platform/Centring.h"

namespace langyu::lumora {
namespace {

const QString kSys = QStringLiteral("sys");
const QString kSong = QStringLiteral("song");

std::optional<QString> clampedText(const QString& text, int lowest, std::optional<int> highest) {
  const std::optional<int> number = parseWholeNumber(text);
  if (!number) return std::nullopt;
  if (*number < lowest) return QString::number(lowest);
  if (highest && *number > *highest) return QString::number(*highest);
  return std::nullopt;
}

}  // namespace

std::optional<int> parseWholeNumber(const QString& text) {
  int at = 0;
  while (at < text.size() && text[at] == QLatin1Char(' ')) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+'))) {
    negative = text[at] == QLatin1Char('-');
    ++at;
  }
  if (at == text.size()) return std::nullopt;
  long long value = 0;
  for (; at < text.size(); ++at) {
    const QChar c = text[at];
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    value = value * 10 + (c.unicode() - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

QString notAnIntegerMessage(const QString& text) {
  return QStringLiteral("'%s' is not a valid integer value").replace(QStringLiteral("%s"), text);
}

std::optional<QString> limitedSecondsText(const QString& text) { return clampedText(text, 1, std::nullopt); }

std::optional<QString> limitedSpeedText(const QString& text) { return clampedText(text, 1, 100); }

ShowOptionControls readShowOptions(const IniSettings& settings, const ShowOptionControls& shown) {
  ShowOptionControls controls = shown;
  controls.pictureOrder = settings.readBool(kSys, QStringLiteral("1"), false) ? 1 : 0;
  controls.styleOrder = settings.readBool(kSys, QStringLiteral("2"), false) ? 1 : 0;
  const int milliseconds = settings.readInteger(kSys, QStringLiteral("3"), 13000);
  controls.secondsText = QString::number(platform::roundHalfToEven(milliseconds / 1000.0));
  const int fit = settings.readInteger(kSys, QStringLiteral("4"), 0);
  if (fit >= 0 && fit <= 2) controls.fit = fit;
  controls.reverse = settings.readBool(kSys, QStringLiteral("5"), false);
  controls.speedText = QString::number(settings.readInteger(kSys, QStringLiteral("6"), 6));
  controls.clearBefore = settings.readBool(kSys, QStringLiteral("7"), false);
  return controls;
}

std::optional<QString> writeShowOptions(IniSettings& settings, const SaveHeader& header,
                                        const ShowOptionControls& controls) {
  settings.writeBool(kSong, QStringLiteral("cyc"), header.loop);
  settings.writeInteger(kSong, QStringLiteral("how"), header.musicCount);
  settings.writeString(kSong, QStringLiteral("play"), header.musicCount > 0 ? QStringLiteral("yes") : QStringLiteral("no"));
  settings.writeInteger(kSys, QStringLiteral("1"), controls.pictureOrder);
  settings.writeInteger(kSys, QStringLiteral("2"), controls.styleOrder);
  const std::optional<int> seconds = parseWholeNumber(controls.secondsText);
  if (!seconds) return controls.secondsText;
  // No upper limit on the field; the stored milliseconds stop at the largest int.
  const long long milliseconds = static_cast<long long>(*seconds) * 1000;
  settings.writeInteger(kSys, QStringLiteral("3"),
                        static_cast<int>(std::clamp<long long>(milliseconds, INT_MIN, INT_MAX)));
  settings.writeInteger(kSys, QStringLiteral("4"), controls.fit);
  settings.writeBool(kSys, QStringLiteral("5"), controls.reverse);
  const std::optional<int> speed = parseWholeNumber(controls.speedText);
  if (!speed) return controls.speedText;
  settings.writeInteger(kSys, QStringLiteral("6"), *speed);
  settings.writeBool(kSys, QStringLiteral("7"), controls.clearBefore);
  return std::nullopt;
}

void writeDefaultSettings(IniSettings& settings) {
  const std::pair<const char*, int> numbers[] = {{"1", 0}, {"2", 0}, {"3", 15000}, {"4", 0},
                                                 {"5", 0}, {"6", 8}, {"7", 0}};
  for (const auto& [key, value] : numbers) settings.writeInteger(kSys, QString::fromLatin1(key), value);
  settings.writeString(kSys, QStringLiteral("dir"), QString());
  settings.writeString(kSong, QStringLiteral("play"), QStringLiteral("no"));
}

}  // namespace langyu::lumora
