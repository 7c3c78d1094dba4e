/*
 * Builds the store's value names and the texts for errors and late alarms from slot numbers, enum
 * values and the caller's strings.
 */
#include "core/AlarmModel.h"

namespace langyu::tocsin {

std::string setMarkName(int slot) { return "mt" + std::to_string(slot); }

std::string fieldName(int slot, SlotField field) {
  // The enum's number is part of the stored name: slot 2 with Tip gives "mt2" + "s" + "4", so
  // renumbering SlotField would lose touch with saved values.
  return setMarkName(slot) + "s" + std::to_string(static_cast<int>(field));
}

const char* messageText(EditorMessage message) {
  switch (message) {
    case EditorMessage::SaveError:
      return "闹铃设置有错误，请正确设置你的闹铃时间！";
    case EditorMessage::DateError:
      return "日期设置错误！";
  }
  return "";
}

std::string unreadableDateText(const std::string& text) { return "“" + text + "”不是有效的日期！"; }

namespace {
const std::string kMissed = "错过的闹铃 ";
}

std::string missedReminderText(const std::string& when, const std::optional<std::string>& tip) {
  return kMissed + when + (tip && !tip->empty() ? "：" + *tip : std::string());
}

std::string missedActionText(const std::string& when, AlarmAction action) {
  // The action's value is the index into kActionCaptions, so the two must keep the same order.
  return kMissed + when + "：" + kActionCaptions[static_cast<int>(action)] + "，没有执行！";
}

}  // namespace langyu::tocsin
