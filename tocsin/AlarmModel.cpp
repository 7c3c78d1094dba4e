/*
 * Builds the names for slots and their fields, and supplies the editor's error texts.
 */
#include "AlarmModel.h"

namespace langyu::tocsin {

std::string setMarkName(int slot) { return "mt" + std::to_string(slot); }

// Slot 3 with a field of value 2 gives "mt3s2"; changing a SlotField value changes the name.
std::string fieldName(int slot, SlotField field) {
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

}  // namespace langyu::tocsin
