#pragma once
// A clock that stands still, for exact log lines.

#include "platform/TimeSource.h"

namespace langyu::platform::testing {

class FixedTime final : public TimeSource {
 public:
  QDateTime now() const override { return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); }
};

inline constexpr const char* kFixedTimeText = "2024-05-06 07:08:09";

}  // namespace langyu::platform::testing
