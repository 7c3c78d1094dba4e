#pragma once
// Alarm effects that only note what was started, one line each:
// "tip <text>", "music <path>", "countdown <code>", "program <path>",
// "screen saver", "told <text>".

#include <string>
#include <vector>

#include "core/AlarmActions.h"

namespace langyu::tocsin::testing {

class RecordedEffects final : public AlarmEffects {
 public:
  std::vector<std::string> calls;

  void showTip(const QString& text) override { calls.push_back("tip " + text.toStdString()); }
  void playMusic(const QString& path) override { calls.push_back("music " + path.toStdString()); }
  void startCountdown(AlarmAction action) override {
    calls.push_back("countdown " + std::to_string(static_cast<int>(action)));
  }
  void runProgram(const QString& path) override { calls.push_back("program " + path.toStdString()); }
  void runScreenSaver() override { calls.push_back("screen saver"); }
  void tellMissed(const QString& text) override { calls.push_back("told " + text.toStdString()); }
};

}  // namespace langyu::tocsin::testing
