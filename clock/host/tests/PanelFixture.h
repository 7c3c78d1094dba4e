#pragma once
// A program folder in a temporary directory with save.ini, skin folders and
// recording services, and a Form1 started on it. Fake faces record what the
// panel asks of them.

#include <QDateTime>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "faces/FaceWindow.h"
#include "host/Form1.h"
#include "host/HostServices.h"
#include "platform/TimeSource.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/launch/Autostart.h"
#include "platform/launch/DesktopCommands.h"
#include "platform/launch/LaunchTableRunner.h"
#include "platform/launch/Launcher.h"
#include "testsupport/TempDir.h"

namespace langyu::clock::testing {

struct SettingEntry {
  QString section;
  QString key;
  QString value;
};

// What happened to the faces, by face number 1 to 3.
struct FaceLog {
  std::array<int, 4> created{};
  std::array<class FakeFace*, 4> live{};
};

class FakeFace final : public FaceWindow {
 public:
  FakeFace(int n, FaceHost& host, QString programFolder, FaceLog& log);
  ~FakeFace() override;

  int faceNumber() const override { return n_; }
  bool load() override;
  void setAlpha(int alpha) override { alpha_ = alpha; }
  void setStayOnTop(bool onTop) override { onTop_ = onTop; }
  void setMouseInputEnabled(bool enabled) override { mouse_ = enabled; }
  void setHandColour(int hand, quint32 colorRef) override { hands_.at(hand) = colorRef; }

  int alpha() const { return alpha_; }
  bool onTop() const { return onTop_; }
  bool mouseInput() const { return mouse_; }
  quint32 hand(int i) const { return hands_.at(i); }

  static bool failLoads;  // every load fails, as for a skin that cannot be read

 private:
  int n_;
  FaceHost& host_;
  QString programFolder_;
  FaceLog& log_;
  int alpha_ = -1;
  bool onTop_ = false;
  bool mouse_ = true;
  std::array<quint32, 3> hands_{};
};

class FakeTime final : public platform::TimeSource {
 public:
  QDateTime now() const override { return now_; }
  QDateTime now_{QDate(2006, 2, 5), QTime(9, 30, 0)};
};

class RecordingLauncher final : public platform::Launcher {
 public:
  Outcome<void> start(const platform::Argv& argv, platform::WindowState state) override;
  Outcome<void> startWithFallbacks(const std::vector<platform::Argv>& alternatives,
                                   platform::WindowState state) override;
  Outcome<void> open(const std::string& target, platform::OpenFailureReport onFailure = {}) override;

  std::vector<std::pair<platform::Argv, platform::WindowState>> starts;
  std::vector<std::string> opens;
  std::vector<platform::OpenFailureReport> openReports;  // one per open, to tell a later failure
  bool missingPrograms = false;  // every start fails as for a program that is not there
};

class RecordingDesktop final : public platform::DesktopCommands {
 public:
  Outcome<void> startScreenSaver() override { return record("screensaver"); }
  Outcome<void> lockSession() override { return record("lock"); }
  Outcome<void> openCdDoor() override { return record("cd-open"); }
  Outcome<void> closeCdDoor() override { return record("cd-close"); }
  std::vector<std::string> calls;

 private:
  Outcome<void> record(const char* what) {
    calls.emplace_back(what);
    return {};
  }
};

class RecordingPlayer final : public platform::AudioPlayer {
 public:
  bool play(const QString& path) override {
    plays.append(path);
    return playable;
  }
  bool playPcm(const std::vector<std::int16_t>&, int, int) override { return true; }
  void stop() override { ++stops; }
  bool isPlaying() const override { return false; }
  QString lastError() const override { return {}; }
  QStringList plays;
  int stops = 0;
  bool playable = true;
};

class RecordingAnnouncer final : public Announcer {
 public:
  void speakNow(int style) override { styles.push_back(style); }
  std::vector<int> styles;
};

class RecordingDialogs final : public PanelDialogs {
 public:
  void showMessage(const QString& text, const QString& title) override { messages.push_back({text, title}); }
  FileAnswer chooseSoundFile(const QString& folder) override {
    fileDialogFolders.append(folder);
    return fileAnswer;
  }
  std::optional<QColor> chooseColour(const QColor&) override { return colourAnswer; }

  std::vector<std::pair<QString, QString>> messages;
  QStringList fileDialogFolders;
  FileAnswer fileAnswer{FileChoice::Cancelled, {}};
  std::optional<QColor> colourAnswer;
};

// The colour of the test's tray picture N.ico.
inline QRgb trayPictureColour(int n) { return qRgb(20 * n, 100, 200); }

// save.ini as Clock is delivered (the analog face shown, chime on, male voice),
// its skin and strip names among the files the fixture makes.
std::vector<SettingEntry> deliveredSettings();

class PanelFixture {
 public:
  PanelFixture();
  ~PanelFixture();

  // Writes save.ini (the delivered settings with `changes` applied) and starts
  // Form1, with launch.ini of the program folder when a test wrote one.
  void start(const std::vector<SettingEntry>& changes = {});

  QString programFolder() const { return programFolder_; }
  QString read(const QString& section, const QString& key, int size = 200) const;
  void write(const QString& section, const QString& key, const QString& value) const;

  template <typename T>
  T* control(const QString& name) const {
    T* found = form->findChild<T*>(name);
    if (!found) throw std::runtime_error("no control " + name.toStdString());
    return found;
  }
  QAction* menuItem(const QString& controlName) const;

  FakeFace* face(int n) const { return faces.live[n]; }
  bool shown(int n) const { return face(n) && face(n)->isVisible(); }
  std::string registryRunValue() const;
  bool autostartEntryExists() const;

  langyu::testing::TempDir dir;
  FaceLog faces;
  FakeTime time;
  RecordingLauncher launcher;
  RecordingDesktop desktop;
  RecordingPlayer player;
  RecordingAnnouncer announcer;
  RecordingDialogs dialogs;
  std::unique_ptr<platform::LaunchTableRunner> launches;
  std::unique_ptr<platform::SessionAutostart> autostart;
  std::unique_ptr<Form1> form;
  bool trayAvailable = true;

 private:
  QString programFolder_;
};

// A case's name as a test name: letters and digits, the rest as '_'.
std::string testName(const char* name);

}  // namespace langyu::clock::testing
