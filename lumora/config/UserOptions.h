#pragma once
// The show options of the user settings dialog: what its controls show when
// it becomes active, the limits of its two number fields, and the order in
// which 确定 writes them to scr.ini.

#include <optional>

#include <QString>

#include "ScrIni.h"

class IniSettings;

namespace langyu::lumora {

// Text of a number field as a whole number: optional blanks, an optional sign
// and decimal digits that fit an int. Nothing for any other text.
std::optional<int> parseWholeNumber(const QString& text);

// The dialog edits the time in whole seconds; scr.ini holds milliseconds.
inline constexpr int kMillisecondsPerSecond = 1000;
// The seconds shown for stored milliseconds, rounded half to even.
QString secondsTextOf(int milliseconds);

// The message for a number field whose text is no whole number.
QString notAnIntegerMessage(const QString& text);

// The text a number field takes after its text changed to `text`, or nothing
// when it keeps it. The time has a lower limit of 1 second only; the speed
// lies between 1 and 100.
std::optional<QString> limitedSecondsText(const QString& text);
std::optional<QString> limitedSpeedText(const QString& text);

// The controls of the dialog, as far as they hold show options; before the
// file is read they show the settings windows' defaults of scr.ini.
struct ShowOptionControls {
  int pictureOrder = *scrini::kPictureOrder.dialog ? 1 : 0;  // RadioGroup1: 0 图片随机播放, 1 图片顺序播放
  int styleOrder = *scrini::kStyleOrder.dialog ? 1 : 0;      // RadioGroup2: 0 随机效果转换, 1 顺序效果转换
  QString secondsText = secondsTextOf(*scrini::kInterval.dialog);  // SpinEdit1
  int fit = *scrini::kFit.dialog;                               // RadioGroup3: 0 平铺, 1 居中, 2 拉伸
  bool reverse = *scrini::kReverse.dialog;                      // CheckBox2
  QString speedText = QString::number(*scrini::kSpeed.dialog);  // SpinEdit2
  bool clearBefore = *scrini::kClearBefore.dialog;              // CheckBox3
};

// The controls as activation sets them from the file, starting from what
// they show now (a fit outside 0 to 2 leaves the choice as it was).
ShowOptionControls readShowOptions(const IniSettings& settings, const ShowOptionControls& shown);

struct SaveHeader {
  bool loop = true;   // CheckBox1 (循环)
  int musicCount = 0;  // entries in the music list
};

// Writes `cyc`, `how`, `play`, then `1` to `7` in that order. A number field
// whose text is no whole number stops the writing there: the keys before it
// stay written and its text comes back. Throws IniWriteError when refused.
std::optional<QString> writeShowOptions(IniSettings& settings, const SaveHeader& header,
                                        const ShowOptionControls& controls);

// 默认设置: the value scr.ini's description gives each key for it, `1` to
// `7`, `dir`, then `play`, in that order (`1` = 0, `2` = 0, `3` = 15000,
// `4` = 0, `5` = 0, `6` = 8, `7` = 0, `dir` = "", `play` = "no"); the music
// list, `how` and `cyc` stay. Throws IniWriteError when refused.
void writeDefaultSettings(IniSettings& settings);

}  // namespace langyu::lumora
