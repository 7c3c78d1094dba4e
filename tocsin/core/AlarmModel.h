#pragma once
// The alarm program's model: three slots, the six values each slot keeps in
// the store, the actions a slot can start, and the fixed texts of the editor.

#include <cstdint>
#include <optional>
#include <string>

namespace langyu::tocsin {

inline constexpr int kSlotCount = 3;

constexpr bool isSlotNumber(int slot) { return slot >= 1 && slot <= kSlotCount; }

// The slot list of the editor; slot N is entry N - 1.
inline constexpr const char* kSlotCaptions[kSlotCount] = {"闹铃一", "闹铃二", "闹铃三"};

// What a slot does when its minute comes. The stored code is the index of the
// entry in the action list, in this order.
enum class AlarmAction { Remind = 0, ShutDown = 1, LogOff = 2, Restart = 3, RunProgram = 4, RunScreenSaver = 5 };

inline constexpr const char* kActionCaptions[] = {"闹铃提示", "自动关机", "自动注销", "自动重启", "运行程序", "运行屏保"};
inline constexpr int kActionCount = sizeof(kActionCaptions) / sizeof(kActionCaptions[0]);

// Nothing for a code outside 0 to 5: such a slot selects no entry and starts
// nothing when it comes due.
constexpr std::optional<AlarmAction> actionFromCode(std::int32_t code) {
  if (code < 0 || code >= kActionCount) return std::nullopt;
  return static_cast<AlarmAction>(code);
}

// The five field values of a slot, mtNs1 to mtNs5.
enum class SlotField { Date = 1, Time = 2, Action = 3, Tip = 4, Path = 5 };

// "mt1": present exactly while slot 1 is set.
std::string setMarkName(int slot);
// "mt1s1" … "mt3s5".
std::string fieldName(int slot, SlotField field);

inline constexpr const char* kSetMark = "RUN";
inline constexpr const char* kDefaultTip = "请注意，闹铃时间到了！";
inline constexpr const char* kStatusSet = "当前闹铃已设置";
inline constexpr const char* kStatusUnset = "当前闹铃未设置";

// The messages the editor shows (with a beep) when a step fails.
enum class EditorMessage {
  SaveError,  // 确定: a field that does not read as a date or time, or a failed write
  DateError,  // a quick-add button: the hour or minute does not read as a number
};

const char* messageText(EditorMessage message);

// The report when a stored date text does not read as a date:
// "“2026/2/30”不是有效的日期！".
std::string unreadableDateText(const std::string& text);

// What the user is told of a late alarm; `when` is the minute it was due in
// ("9:05", or "2026/12/17 9:05" on another day). A reminder's strip reads
// "错过的闹铃 9:05：开会" ("错过的闹铃 9:05" without a tip); every other action
// is named in a message and was not carried out: "错过的闹铃 9:05：自动关机，没有执行！".
std::string missedReminderText(const std::string& when, const std::optional<std::string>& tip);
std::string missedActionText(const std::string& when, AlarmAction action);

}  // namespace langyu::tocsin
