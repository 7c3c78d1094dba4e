#pragma once
// The one way tests wait: poll a condition until it holds or a deadline
// passes. When the test program has a Qt application, its events are handled
// in between, so that signals and queued calls can make the condition true.

#include <chrono>
#include <functional>

namespace langyu::testing {

// True when `condition` held before the deadline (it is asked once more at the deadline).
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = std::chrono::seconds(10));

}  // namespace langyu::testing
