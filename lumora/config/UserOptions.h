#pragma once
// The show options of the user settings dialog: what its controls show when
// it becomes active, the limits of its two number fields, and the order in
// which 确定 writes them to scr.ini.

#include <optional>

#include <QString>

class IniSettings;

namespace langyu::lumora {

// Text of a number field as a whole number: optional blanks, an optional sign
// and decimal digits that fit an int. Nothing for any other text.
std::optional<int> parseWholeNumber(const QString& text);

// The message for a number field whose text is no whole number.
QString notAnIntegerMessage(const QString& text);

// The text a number field takes after its text changed to `text`, or nothing
// when it keeps it. The time has a lower limit of 1 second only; the speed
// lies between 1 and 100.
std::optional<QString> limitedSecondsText(const QString& text);
std::optional<QString> limitedSpeedText(const QString& text);

// The controls of the dialog, as far as they hold show options.
struct ShowOptionControls {
  int pictureOrder = 0;       // RadioGroup1: 0 图片随机播放, 1 图片顺序播放
  int styleOrder = 0;         // RadioGroup2: 0 随机效果转换, 1 顺序效果转换
  QString secondsText = "13";  // SpinEdit1
  int fit = 0;                // RadioGroup3: 0 平铺, 1 居中, 2 拉伸
  bool reverse = false;       // CheckBox2
  QString speedText = "6";    // SpinEdit2
  bool clearBefore = false;   // CheckBox3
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

// 默认设置: `1` = 0, `2` = 0, `3` = 15000, `4` = 0, `5` = 0, `6` = 8, `7` = 0,
// `dir` = "", then `play` = "no", in that order; the music list, `how` and
// `cyc` stay. Throws IniWriteError when refused.
void writeDefaultSettings(IniSettings& settings);

}  // namespace langyu::lumora
