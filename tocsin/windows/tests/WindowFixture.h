#pragma once
// The alarm program's windows over stand-ins: a store of its own, a clock the
// test sets, a session that records, a launcher that starts nothing, a player
// that plays nothing, and dialogs that answer as told. The pictures come from
// the build's program folder.

// Mouse events go through the window system, so that they reach the widget
// under the pointer, or the one holding the mouse, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tests/SetClock.h"
#include "core/tests/StoreFixture.h"
#include "platform/TimeSource.h"
#include "platform/audio/AudioPlayer.h"
#include "testsupport/LogindFakes.h"
#include "testsupport/ScriptedSession.h"
#include "windows/TocsinDialogs.h"
#include "windows/TocsinProgram.h"

namespace langyu::tocsin::testing {

// Plays nothing; a play lasts until it is stopped. Its requests go to `calls`.
class SilentPlayer final : public platform::AudioPlayer {
 public:
  explicit SilentPlayer(std::vector<std::string>& calls) : calls(calls) {}
  std::vector<std::string>& calls;

  bool play(const QString& path) override {
    calls.push_back("play " + path.toStdString());
    playing_ = true;
    return true;
  }
  bool playPcm(const std::vector<std::int16_t>&, int, int) override { return false; }
  void stop() override {
    calls.push_back("stop");
    playing_ = false;
  }
  bool isPlaying() const override { return playing_; }
  QString lastError() const override { return {}; }

 private:
  bool playing_ = false;
};

class AnsweringDialogs final : public TocsinDialogs {
 public:
  std::vector<std::string> messages;       // "warn <text>", "inform <text>" or "notice <text>"
  std::vector<std::string> filters;        // the filter of each browse
  std::optional<QString> chosenFile;       // the browse dialog's answer

  void warn(QWidget*, const QString& text) override { messages.push_back("warn " + text.toStdString()); }
  void inform(QWidget*, const QString& text) override { messages.push_back("inform " + text.toStdString()); }
  void notice(QWidget*, const QString& text) override { messages.push_back("notice " + text.toStdString()); }
  std::optional<QString> chooseFile(QWidget*, const QString& filter, const QString&) override {
    filters.push_back(filter.toStdString());
    return chosenFile;
  }
};

class WindowFixture : public StoreFixture {
 public:
  WindowFixture() {
    services.store = &store;
    services.time = &clock;
    services.session = &session;
    services.launcher = &launcher;
    services.makePlayer = [this] {
      ++playersMade;
      return std::make_unique<SilentPlayer>(playerCalls);
    };
    services.dialogs = &dialogs;
    services.programFolder = LANGYU_DIST_DIR;
    services.endProgram = [this] {
      ++endRequests;
      session.askForEnd();  // marks the place among the session's calls
    };
  }

  // Makes the windows; the desk icon is not shown yet.
  TocsinProgram& program() {
    if (!program_) program_ = std::make_unique<TocsinProgram>(services);
    return *program_;
  }

  void saveSlot(int slot, const char* date, const char* time, std::int32_t action, const char* tip = "",
                const std::string& path = {}) {
    ASSERT_TRUE(store.save(slot, {QString::fromUtf8(date), QString::fromUtf8(time), action, QString::fromUtf8(tip),
                                  QString::fromStdString(path)}, false)
                    .ok());
  }

  // One tick of a timer, as its interval's end would give it.
  static void fire(QTimer* timer) {
    ASSERT_TRUE(timer);
    QMetaObject::invokeMethod(timer, "timeout");
  }

  template <class Control>
  static Control* control(const QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no control ") + name);
    return found;
  }
  static QString textOf(const QWidget& window, const char* name) { return control<QLineEdit>(window, name)->text(); }

  AlarmStore store = makeStore();
  SetClock clock{at(2026, 12, 15, 9, 29, 50)};
  langyu::testing::ScriptedSession session;
  langyu::testing::Journal launches;
  langyu::testing::JournalLauncher launcher{launches};
  std::vector<std::string> playerCalls;  // of every player made
  int playersMade = 0;
  AnsweringDialogs dialogs;
  int endRequests = 0;
  TocsinServices services;

 private:
  std::unique_ptr<TocsinProgram> program_;
};

}  // namespace langyu::tocsin::testing
