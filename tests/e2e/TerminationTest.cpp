// Every program of the suite ends cleanly when the session ends it: SIGTERM
// (logout) or SIGHUP in the states a user leaves it in (a song or a reminder
// playing, the countdown running, a dialog, message box or menu open, a saver
// showing). Each ends within seconds with exit status 0, never by a signal or
// an abort, and the countdown asks nothing of the session on its way out.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <ostream>
#include <thread>

#include "core/AlarmStore.h"
#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"
#include "platform/audio/WavFile.h"

using namespace langyu::e2e;
using namespace std::chrono_literals;

namespace {

// Declared ahead because the two types need each other: Case names Termination& in its callbacks,
// while Termination derives from TestWithParam<Case> and needs Case complete.
class Termination;

// One row of the table. The test runs before, starts the program, runs drive, polls reached and
// then sends signal. before and drive may be null and are then skipped; reached is called without
// a check, so each row must set it.
struct Case {
  const char* name;
  const char* program;
  QStringList arguments;
  // Handed to RunningProgram unchanged; the Clock and Tocsin rows set it, the others leave it
  // empty.
  std::string fakeNow;
  std::function<void(Termination&)> before;  // the stored state it starts with
  std::function<void(Termination&)> drive;   // what the user does once it runs
  std::function<bool(Termination&)> reached;
  int signal;
};

// ctest names a case by this, not by its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The members are public because the lambdas in kCases are not members of the fixture, yet call
// its helpers and use desktop_.
class Termination : public ::testing::TestWithParam<Case> {
 public:
  bool mapped(const std::string& title) const { return inspector_.findMapped(title).has_value(); }

  // With no such window mapped this gives (0, 0), and a click would land in the screen's corner,
  // so callers wait for mapped() first.
  QPoint centreOf(const std::string& title) const {
    const auto window = inspector_.findMapped(title);
    return window ? window->geometry.center() : QPoint();
  }

  // Slots count from 1. Action 0 is a reminder, which may play path; action 1 leads to the
  // countdown. A failed ASSERT here leaves only this function: the failure is recorded, but the
  // test body goes on.
  void saveAlarm(int slot, int action, const std::string& time, const std::string& path = {}) {
    std::filesystem::create_directories(folder_.registryDir());
    langyu::tocsin::AlarmStore store(langyu::registry::HiveLocations::inFolder(folder_.registryDir().string()),
                                     (folder_.registryDir() / "autostart").string(), folder_.file("Tocsin").string());
    ASSERT_TRUE(store.save(slot, {"2026/12/15", QString::fromStdString(time), action, "该开会了",
                                  QString::fromStdString(path)}, false)
                    .ok());
  }

  // 8000 × 60 zero samples at 8000 a second make 60 s of silence, longer than the 20 s wait for
  // the state and the 15 s wait for the exit together, so the song cannot run out by itself first.
  // The temporary stream closes at the end of its statement, so the file is complete before its
  // path is returned.
  std::string minuteOfMusic() const {
    const std::string music = folder_.file("一分钟.wav").string();
    std::ofstream(music, std::ios::binary)
        << langyu::platform::wavFileBytes(std::vector<std::int16_t>(8000 * 60, 0), 8000, 1);
    return music;
  }

  bool audioLogHas(const std::string& word) const {
    for (const std::string& line : ProgramFolder::lines(folder_.audioLog())) {
      if (line.find(word) != std::string::npos) return true;
    }
    return false;
  }

  // Must stay first: inspector_ and desktop_ are built from it.
  VirtualDisplay display_{optionsFor(DisplayKind::Openbox, {.width = 1280, .height = 800})};
  ProgramFolder folder_;
  WindowInspector inspector_{display_};
  Desktop desktop_{display_};
};

// Two seconds before the 9:30:00 alarms. It must stay above kCases, which copies it during
// initialisation in order of definition.
const std::string kBeforeTheMinute = "2026-12-15 09:29:58";

const Case kCases[] = {
    {"ClockWithItsFaces", "Clock", {}, "2026-12-15 10:08:30", nullptr, nullptr,
     [](Termination& t) { return t.mapped("图形时钟"); }, SIGTERM},
    {"ClockWithItsMenuOpen", "Clock", {}, "2026-12-15 10:08:30", nullptr,
     [](Termination& t) {
       ASSERT_TRUE(waitUntil([&] { return t.mapped("图形时钟"); }));
       t.desktop_.click(t.centreOf("图形时钟"), 3);
       // reached looks for the clock face, not the menu, so this pause is what gives the menu time
       // to open.
       std::this_thread::sleep_for(1s);
     },
     [](Termination& t) { return t.mapped("图形时钟"); }, SIGHUP},
    {"TocsinWaiting", "Tocsin", {}, kBeforeTheMinute, nullptr, nullptr, [](Termination& t) { return t.mapped("Form1"); },
     SIGHUP},
    {"TocsinPlayingAReminder", "Tocsin", {}, kBeforeTheMinute,
     [](Termination& t) { t.saveAlarm(1, 0, "9:30:00", t.minuteOfMusic()); }, nullptr,
     [](Termination& t) { return t.mapped("提示") && t.audioLogHas("play "); }, SIGTERM},
    {"TocsinCountingDown", "Tocsin", {}, kBeforeTheMinute, [](Termination& t) { t.saveAlarm(2, 1, "9:30:00"); }, nullptr,
     [](Termination& t) { return t.mapped("时间到了"); }, SIGTERM},
    {"TocsinWithAMessageBox", "Tocsin", {}, kBeforeTheMinute, nullptr,
     [](Termination& t) {
       ASSERT_TRUE(waitUntil([&] { return t.mapped("Form1"); }));
       t.desktop_.click(t.centreOf("Form1"), 3);  // 设置, 关于, 退出
       std::this_thread::sleep_for(1s);
       // The first Down marks 设置, the second 关于; a changed menu order needs a changed count.
       t.desktop_.key("Down");
       t.desktop_.key("Down");
       t.desktop_.key("Return");
     },
     [](Termination& t) { return t.mapped("小闹铃"); }, SIGTERM},
    {"OffOpen", "OFF", {}, "", nullptr, nullptr, [](Termination& t) { return t.mapped("关闭系统"); }, SIGTERM},
    {"LumoraShowing", "Lumora.scr", {"/s"}, "", nullptr, nullptr, [](Termination& t) { return t.mapped("Lumora"); }, SIGTERM},
    {"LumoraSettings", "Lumora.scr", {"/c"}, "", nullptr, nullptr, [](Termination& t) { return t.mapped("设置："); }, SIGHUP},
    {"FrostfallShowing", "Frostfall.scr", {"/s"}, "", nullptr, nullptr, [](Termination& t) { return t.mapped("Frostfall"); },
     SIGTERM},
    {"FrostfallSettings", "Frostfall.scr", {"/c"}, "", nullptr, nullptr,
     [](Termination& t) { return t.mapped("Kelvar Frostfall 设置  "); }, SIGTERM},
    {"ColourDialog", "clock-dialog", {"colour", "#123456"}, "", nullptr, nullptr, [](Termination& t) { return t.mapped("颜色"); },
     SIGTERM},
};

TEST_P(Termination, EndsWithStatusZero) {
  const Case& c = GetParam();
  // The alarm has to be stored before the program starts.
  if (c.before) c.before(*this);
  RunningProgram program(folder_, display_, c.program, c.arguments, c.fakeNow);
  if (c.drive) c.drive(*this);
  ASSERT_TRUE(waitUntil([&] { return c.reached(*this); }, 20s)) << program.output();
  desktop_.screenshot(std::string("termination-") + c.name);

  ASSERT_EQ(::kill(static_cast<pid_t>(program.pid()), c.signal), 0);
  // Fatal on a timeout, since the checks below mean something only for an ended process.
  ASSERT_TRUE(program.waitForExit(15s)) << program.output();
  EXPECT_FALSE(program.crashed()) << program.output();
  EXPECT_EQ(program.exitCode(), 0) << program.output();
  EXPECT_TRUE(ProgramFolder::lines(folder_.sessionLog()).empty());
}

// GoogleTest accepts only letters, digits and underscores here, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Programs, Termination, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
