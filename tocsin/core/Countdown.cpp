/*
 * Picks the warning shown for each of the three session actions; other actions get an empty
 * string, not null.
 */
#include "core/Countdown.h"

namespace langyu::tocsin {

const char* countdownText(AlarmAction action) {
  switch (action) {
    case AlarmAction::ShutDown:
      return "注意：系统将在15秒后关闭！";
    case AlarmAction::LogOff:
      return "注意：系统将在15秒后注消！";
    case AlarmAction::Restart:
      return "注意：系统将在15秒后重启！";
    default:
      return "";
  }
}

}  // namespace langyu::tocsin
