/*
 * Moves the show options between scr.ini and the texts and choices of the settings dialog.
 * readShowOptions turns stored values into control values, writeShowOptions goes the other way,
 * and the limit functions correct a number field after an edit. Limiting and saving both go
 * through parseWholeNumber, so they agree on what counts as a number. The settings live in the
 * IniSettings object the caller hands in; no state is kept here.
 */
#include "config/UserOptions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "IniSettings.h"
#include "ScrIni.h"
#include "platform/x11/Centring.h"
#include "text/Trim.h"
#include "text/Numbers.h"

namespace langyu::lumora {
namespace {

// Nothing means the field keeps its text, both for a number within the limits and for text that is
// no number, so half-typed input is not replaced. With limits 1 and 100, "0" gives "1", "250"
// gives "100" and "50" gives nothing.
std::optional<QString> clampedText(const QString& text, int lowest, std::optional<int> highest) {
  const std::optional<int> number = parseWholeNumber(text);
  if (!number) return std::nullopt;
  if (*number < lowest) return QString::number(lowest);
  if (highest && *number > *highest) return QString::number(*highest);
  return std::nullopt;
}

}  // namespace

std::optional<int> parseWholeNumber(const QString& text) {
  const std::string utf8 = text.toStdString();
  return text::wholeNumber(text::trimLeft(utf8, " "));
}

QString notAnIntegerMessage(const QString& text) {
  return QStringLiteral("'%s' is not a valid integer value").replace(QStringLiteral("%s"), text);
}

std::optional<QString> limitedSecondsText(const QString& text) {
  // The stored lower limit is in milliseconds, the field in seconds.
  return clampedText(text, scrini::kInterval.range->low / kMillisecondsPerSecond, std::nullopt);
}

std::optional<QString> limitedSpeedText(const QString& text) {
  return clampedText(text, scrini::kSpeed.range->low, scrini::kSpeed.range->high);
}

QString secondsTextOf(int milliseconds) {
  // Dividing by a double keeps the half for the rounding: 2500 gives 2 and 3500 gives 4.
  return QString::number(platform::roundHalfToEven(milliseconds / double(kMillisecondsPerSecond)));
}

ShowOptionControls readShowOptions(const IniSettings& settings, const ShowOptionControls& shown) {
  using namespace scrini;
  ShowOptionControls controls = shown;
  controls.pictureOrder = dialogValue(settings, kPictureOrder) ? 1 : 0;
  controls.styleOrder = dialogValue(settings, kStyleOrder) ? 1 : 0;
  controls.secondsText = secondsTextOf(dialogValue(settings, kInterval));
  const int fit = dialogValue(settings, kFit);
  if (fit >= kFit.range->low && fit <= *kFit.range->high) controls.fit = fit;
  controls.reverse = dialogValue(settings, kReverse);
  controls.speedText = QString::number(dialogValue(settings, kSpeed));
  controls.clearBefore = dialogValue(settings, kClearBefore);
  return controls;
}

std::optional<QString> writeShowOptions(IniSettings& settings, const SaveHeader& header,
                                        const ShowOptionControls& controls) {
  using namespace scrini;
  write(settings, kLoop, header.loop);
  write(settings, kSongCount, header.musicCount);
  write(settings, kPlay, QString::fromLatin1(header.musicCount > 0 ? kPlayOn : kPlayOff));
  write(settings, kPictureOrder, controls.pictureOrder != 0);
  write(settings, kStyleOrder, controls.styleOrder != 0);
  const std::optional<int> seconds = parseWholeNumber(controls.secondsText);
  if (!seconds) return controls.secondsText;
  // No upper limit on the field; the stored milliseconds stop at the largest int.
  const long long milliseconds = static_cast<long long>(*seconds) * kMillisecondsPerSecond;
  // 2147484 seconds make 2147484000, which no longer fits an int, so 2147483647 is stored.
  write(settings, kInterval, static_cast<int>(std::clamp<long long>(milliseconds, INT_MIN, INT_MAX)));
  write(settings, kFit, controls.fit);
  write(settings, kReverse, controls.reverse);
  const std::optional<int> speed = parseWholeNumber(controls.speedText);
  if (!speed) return controls.speedText;
  write(settings, kSpeed, *speed);
  write(settings, kClearBefore, controls.clearBefore);
  return std::nullopt;
}

void writeDefaultSettings(IniSettings& settings) {
  scrini::forEachEntry([&settings](const auto& entry) {
    // Entries without a reset value are passed over and keep what the settings hold.
    if (entry.reset) scrini::writeReset(settings, entry);
  });
}

}  // namespace langyu::lumora
