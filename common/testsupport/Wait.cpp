/*
 * Repeats a check with 10 ms pauses, measured on the steady clock so that changes to the system
 * time cannot stretch or cut the wait.
 */
#include "testsupport/Wait.h"

#include <QCoreApplication>

#include <thread>

namespace langyu::testing {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return condition();
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace langyu::testing
