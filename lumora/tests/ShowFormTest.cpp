// The show's handlers with a stand-in window and player: what activation
// reads and lists, the order of pictures and styles with unreadable pictures
// skipped, the music list, and where the preview differs from the saver.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>

#include <atomic>
#include <fstream>
#include <future>
#include <set>
#include <thread>

#include "IniSettings.h"
#include "app/ShowForm.h"
#include "imaging/DecodeBudget.h"
#include "platform/audio/AudioPlayer.h"
#include "testsupport/TempDir.h"
#include "testsupport/Wait.h"

namespace langyu::lumora {
namespace {

using langyu::testing::TempDir;
using langyu::testing::waitUntil;

class StandInWindow final : public ShowWindow {
 public:
  void closeWindow() override { ++closes; }
  void maximize() override { maximized = true; }
  void setCursorHidden(bool hidden) override { cursorHidden = hidden; }
  bool shown() const override { return visible; }
  int closes = 0;
  bool maximized = false;
  bool cursorHidden = false;
  bool visible = true;
};

// Plays nothing; a play lasts until finish() or stop(). Files named in
// `unplayable` cannot be opened.
class StandInPlayer final : public platform::AudioPlayer {
 public:
  std::vector<std::string> calls;
  std::set<QString> unplayable;

  bool play(const QString& path) override {
    calls.push_back("play " + QFileInfo(path).fileName().toStdString());
    if (unplayable.count(path)) return false;
    if (playing_) stop();
    playing_ = true;
    return true;
  }
  bool playPcm(const std::vector<std::int16_t>&, int, int) override { return false; }
  void stop() override {
    calls.push_back("stop");
    if (!playing_) return;
    playing_ = false;
    emit finished(End::Stopped);
  }
  void finish() {
    playing_ = false;
    emit finished(End::Completed);
  }
  bool isPlaying() const override { return playing_; }
  QString lastError() const override { return {}; }

 private:
  bool playing_ = false;
};

class LumoraShowForm : public ::testing::Test {
 protected:
  QString folder() const { return QString::fromStdString(dir_.path().string()); }
  QString file(const QString& relative) const { return folder() + "/" + relative; }
  IniSettings ini() const { return IniSettings(file("scr.ini")); }

  void picture(const QString& relative, QRgb colour) {
    std::filesystem::create_directories(std::filesystem::path((file(relative)).toStdString()).parent_path());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(file(relative), relative.endsWith("bmp", Qt::CaseInsensitive) ? "BMP" : "JPG"));
  }
  void junk(const QString& relative) { std::ofstream(file(relative).toStdString()) << "not a picture"; }

  std::unique_ptr<ShowForm> makeForm(ShowVariant variant) {
    auto form = std::make_unique<ShowForm>(std::move(variant), folder(), window_, player_, random_);
    form->setArea(64, 48, nullptr);
    QObject::connect(form.get(), &ShowForm::transitionStarted, [this](const QString& path, int style) {
      started_.push_back({QFileInfo(path).fileName().toStdString(), style});
    });
    return form;
  }

  // Picture ticks until `count` transitions have started.
  bool runTransitions(ShowForm& form, std::size_t count) {
    while (started_.size() < count) {
      const std::size_t before = started_.size();
      while (!form.timer1Enabled()) form.Timer2Timer();
      form.Timer1Timer();
      if (!waitUntil([&] { return started_.size() > before || form.timer1Enabled(); })) return false;
      if (started_.size() == before) return false;  // ticking on: nothing to show
      // A transition only starts from an idle show.
      if (!waitUntil([&] { return !form.picShow()->busy(); })) return false;
    }
    return true;
  }

  TempDir dir_;
  StandInWindow window_;
  StandInPlayer player_;
  ShowRandom random_;
  std::vector<std::pair<std::string, int>> started_;
};

TEST_F(LumoraShowForm, ActivationListsTheFolderByTheWindowsMaskAndReadsTheShowsDefaults) {
  picture("pics/b.JPG", qRgb(200, 0, 0));
  picture("pics/a.jpg", qRgb(0, 200, 0));
  picture("pics/c.bmp", qRgb(0, 0, 200));
  picture("pics/E.jpg", qRgb(200, 200, 0));
  junk("pics/d.txt");
  junk("pics/f.jpeg");
  struct Case {
    const char* name;
    ShowVariant variant;
    QStringList expected;
  };
  for (const Case& c : {Case{"saver", ShowVariant::screenSaver(), {"a.jpg", "b.JPG", "E.jpg"}},
                        Case{"preview", ShowVariant::preview(), {"a.jpg", "b.JPG", "c.bmp", "E.jpg"}}}) {
    random_ = ShowRandom();
    auto form = makeForm(c.variant);
    form->FormActivate();
    EXPECT_EQ(form->pictureList(), c.expected) << c.name;
    EXPECT_EQ(form->pictureFolderText(), QString()) << c.name;
    EXPECT_EQ(form->timer2Interval(), 15000) << c.name;
    EXPECT_EQ(form->fit(), PictureFit{}) << c.name;
    EXPECT_EQ(form->picShow()->step(), 6) << c.name;
    EXPECT_FALSE(form->picShow()->reverse()) << c.name;
    EXPECT_EQ(form->scheduler().style(), 4) << c.name;  // the first draw is 0, so it draws again
    EXPECT_TRUE(form->timer1Enabled()) << c.name;
    EXPECT_TRUE(window_.maximized && window_.cursorHidden) << c.name;
  }
  EXPECT_TRUE(player_.calls.empty());  // no music without play=yes
}

TEST_F(LumoraShowForm, ActivationTakesTheStoredFolderAndSettings) {
  picture("mine/x.jpg", qRgb(1, 2, 3));
  picture("pics/default.jpg", qRgb(1, 2, 3));
  IniSettings settings = ini();
  settings.writeString("sys", "dir", file("mine"));
  settings.writeString("sys", "3", "abc");  // no number: the default
  settings.writeInteger("sys", "4", 1);
  settings.writeInteger("sys", "5", 1);
  settings.writeInteger("sys", "6", 250);
  auto form = makeForm(ShowVariant::screenSaver());
  form->FormActivate();
  EXPECT_EQ(form->pictureList(), QStringList{"x.jpg"});
  EXPECT_EQ(form->timer2Interval(), 15000);
  EXPECT_EQ(form->fit(), (PictureFit{true, true, true}));
  EXPECT_TRUE(form->picShow()->reverse());
  EXPECT_EQ(form->picShow()->step(), 100);
  // A folder that does not exist lists nothing, without complaint.
  settings.writeString("sys", "dir", file("gone"));
  settings.writeInteger("sys", "3", 0);
  form->FormActivate();
  EXPECT_TRUE(form->pictureList().isEmpty());
  EXPECT_EQ(form->timer2Interval(), 0);
}

TEST_F(LumoraShowForm, TheSaversCommandLineSettingsStandInForTheStoredOnesAndAreNeverStored) {
  picture("mine/x.jpg", qRgb(1, 2, 3));
  picture("other/y.jpg", qRgb(1, 2, 3));
  picture("pics/default.jpg", qRgb(1, 2, 3));
  IniSettings settings = ini();
  settings.writeString("sys", "dir", file("mine"));
  settings.writeInteger("sys", "3", 20000);
  settings.writeInteger("sys", "6", 8);
  const std::string before = TempDir::read(file("scr.ini").toStdString());
  IniOverrides overrides;
  overrides.set("sys", "dir", file("other"));
  overrides.set("sys", "3", "5000");
  overrides.set("sys", "5", "1");
  auto form = makeForm(ShowVariant::screenSaver(overrides));
  form->FormActivate();
  EXPECT_EQ(form->pictureList(), QStringList{"y.jpg"});
  EXPECT_EQ(form->timer2Interval(), 5000);
  EXPECT_TRUE(form->picShow()->reverse());
  EXPECT_EQ(form->picShow()->step(), 8);  // not given: the stored value
  ASSERT_TRUE(runTransitions(*form, 1));
  EXPECT_EQ(started_.front().first, "y.jpg");
  // The file is as it was; a later activation takes the options again.
  EXPECT_EQ(TempDir::read(file("scr.ini").toStdString()), before);
  settings.writeInteger("sys", "3", 40000);
  form->FormActivate();
  EXPECT_EQ(form->timer2Interval(), 5000);
}

TEST_F(LumoraShowForm, PicturesAndStylesRunInOrderAndAnUnreadablePictureBringsBackThePreviousOne) {
  picture("pics/1.jpg", qRgb(200, 0, 0));
  junk("pics/2.jpg");
  picture("pics/3.jpg", qRgb(0, 0, 200));
  auto form = makeForm(ShowVariant::screenSaver());
  form->FormActivate();
  ASSERT_TRUE(runTransitions(*form, 5));
  // The damaged picture runs the previous one again through a new transition.
  const std::vector<std::pair<std::string, int>> expected = {
      {"1.jpg", 5}, {"", 6}, {"3.jpg", 7}, {"1.jpg", 8}, {"", 9}};
  EXPECT_EQ(started_, expected);
  // What the area shows at the end is the first picture, not the damaged one.
  EXPECT_EQ(form->picShow()->snapshot().pixel(32, 24) & 0xFFFFFFu, 0xC80000u);
}

TEST_F(LumoraShowForm, AKeyEndsTheShowWhileAPictureDecodesAndTheEndAbandonsTheDecode) {
  picture("pics/1.jpg", qRgb(200, 0, 0));
  // Another decode under way holds the whole picture budget: the show's
  // decode is held, as in the long decode of a huge picture, until that one
  // gives its share back.
  imaging::DecodeBudget& budget = imaging::DecodeBudget::program();
  std::optional<imaging::BudgetShare> other = budget.reserve(budget.capacity());
  ASSERT_TRUE(other);
  auto form = makeForm(ShowVariant::screenSaver());
  form->FormActivate();
  form->Timer1Timer();
  ASSERT_TRUE(waitUntil([&] { return budget.waitingDecodes() == 1; }));

  form->FormKeyDown();
  EXPECT_EQ(window_.closes, 1);           // the show ended at once,
  EXPECT_EQ(budget.waitingDecodes(), 1);  // its decode still held
  form->FormClose();

  // The program's end abandons the decode instead of waiting for it. Were it
  // to wait, only the watchdog, letting the other decode go, would end it.
  std::promise<void> formGone;
  std::atomic<bool> watchdogLetGo = false;
  std::thread watchdog([&, gone = formGone.get_future()] {
    if (gone.wait_for(std::chrono::seconds(30)) == std::future_status::timeout) {
      watchdogLetGo = true;
      other.reset();
    }
  });
  form.reset();
  formGone.set_value();
  watchdog.join();
  EXPECT_FALSE(watchdogLetGo);
  EXPECT_EQ(budget.waitingDecodes(), 0);
  EXPECT_TRUE(started_.empty());  // the abandoned picture never reached the screen
  other.reset();
  EXPECT_EQ(budget.held(), 0);
}

TEST_F(LumoraShowForm, StylesInOrderFollow150With1) {
  picture("pics/1.jpg", qRgb(200, 0, 0));
  auto form = makeForm(ShowVariant::screenSaver());
  // Random draws until the starting style is 149.
  for (;;) {
    form->FormActivate();
    if (form->scheduler().style() == 148) break;
  }
  ASSERT_TRUE(runTransitions(*form, 3));
  EXPECT_EQ(started_, (std::vector<std::pair<std::string, int>>{{"1.jpg", 149}, {"1.jpg", 150}, {"1.jpg", 1}}));
}

TEST_F(LumoraShowForm, AnEmptyFolderInOrderKeepsTicking) {
  auto form = makeForm(ShowVariant::screenSaver());
  form->FormActivate();
  for (int i = 0; i < 3; ++i) form->Timer1Timer();
  EXPECT_TRUE(form->timer1Enabled());
  EXPECT_FALSE(form->timer2Enabled());
  EXPECT_TRUE(started_.empty());
}

struct MusicCase {
  const char* name;
  std::map<QString, QString> song;  // the [song] section
  std::set<QString> unplayable;
  std::vector<std::string> expected;
};

TEST_F(LumoraShowForm, TheMusicListPlaysInTurnAndLoopsWhenAsked) {
  for (const char* name : {"s0.wav", "s1.wav", "s2.wav"}) junk(name);
  const QString s0 = file("s0.wav"), s1 = file("s1.wav"), s2 = file("s2.wav");
  const std::vector<MusicCase> cases = {
      {"two songs, looping", {{"play", "yes"}, {"how", "2"}, {"cyc", "1"}, {"song0", s0}, {"song1", s1}}, {},
       {"play s0.wav", "play s1.wav", "play s0.wav", "play s1.wav", "play s0.wav", "play s1.wav", "play s0.wav"}},
      {"two songs, once", {{"play", "yes"}, {"how", "2"}, {"cyc", "0"}, {"song0", s0}, {"song1", s1}}, {},
       {"play s0.wav", "play s1.wav"}},
      {"an empty list still plays the first song once", {{"play", "yes"}, {"how", "0"}, {"song0", s0}}, {},
       {"play s0.wav"}},
      {"only the exact yes plays", {{"play", "Yes"}, {"how", "1"}, {"song0", s0}}, {}, {}},
      {"a missing first song: no music", {{"play", "yes"}, {"how", "2"}, {"song0", file("gone.wav")}, {"song1", s1}},
       {}, {}},
      {"a missing song ends the music",
       {{"play", "yes"}, {"how", "3"}, {"cyc", "1"}, {"song0", s0}, {"song1", file("gone.wav")}, {"song2", s2}}, {},
       {"play s0.wav"}},
      {"an unplayable song is skipped",
       {{"play", "yes"}, {"how", "3"}, {"song0", s0}, {"song1", s1}, {"song2", s2}}, {s1},
       {"play s0.wav", "play s1.wav", "play s2.wav"}},
  };
  for (const MusicCase& c : cases) {
    std::filesystem::remove(file("scr.ini").toStdString());
    IniSettings settings = ini();
    for (const auto& [key, value] : c.song) settings.writeString("song", key, value);
    player_.calls.clear();
    player_.unplayable = c.unplayable;
    auto form = makeForm(ShowVariant::screenSaver());
    form->FormActivate();
    // Each song plays to its end; the check a second later moves on.
    for (int check = 0; check < 6; ++check) {
      if (player_.isPlaying()) player_.finish();
      if (form->timer4Enabled()) form->Timer4Timer();
    }
    EXPECT_EQ(player_.calls, c.expected) << c.name;
    if (player_.isPlaying()) player_.stop();
  }
}

TEST_F(LumoraShowForm, ThePreviewStopsItsMusicWhenClosedAndChecksItOnlyWhileShown) {
  junk("s0.wav");
  junk("s1.wav");
  IniSettings settings = ini();
  settings.writeString("song", "play", "yes");
  settings.writeInteger("song", "how", 2);
  settings.writeString("song", "song0", file("s0.wav"));
  settings.writeString("song", "song1", file("s1.wav"));
  struct Case {
    const char* name;
    ShowVariant variant;
    std::vector<std::string> afterClose;  // the calls from the closing on
  };
  for (const Case& c : {Case{"saver", ShowVariant::screenSaver(), {"play s1.wav"}},
                        Case{"preview", ShowVariant::preview(), {"stop"}}}) {
    player_.calls.clear();
    window_.visible = true;
    auto form = makeForm(c.variant);
    form->FormActivate();
    ASSERT_EQ(player_.calls, std::vector<std::string>{"play s0.wav"}) << c.name;
    window_.visible = false;
    form->FormClose();
    EXPECT_FALSE(window_.cursorHidden) << c.name;
    if (player_.isPlaying()) player_.finish();
    if (form->timer4Enabled()) form->Timer4Timer();
    EXPECT_EQ(std::vector<std::string>(player_.calls.begin() + 1, player_.calls.end()), c.afterClose) << c.name;
    if (player_.isPlaying()) player_.stop();
  }
}

TEST_F(LumoraShowForm, ThePreviewClosesAtTheSecondMouseEventTheSaverOnlyArms) {
  struct Case {
    const char* name;
    ShowVariant variant;
    int closes;
  };
  for (const Case& c : {Case{"saver", ShowVariant::screenSaver(), 0}, Case{"preview", ShowVariant::preview(), 1}}) {
    window_.closes = 0;
    auto form = makeForm(c.variant);
    form->FormActivate();
    form->PicShow1MouseMove();
    EXPECT_TRUE(waitUntil([&] { return form->exitLogic().markerEmpty(); }, std::chrono::seconds(5))) << c.name;
    form->PicShow1MouseDown();
    EXPECT_EQ(window_.closes, c.closes) << c.name;
    EXPECT_EQ(form->exitLogic().filterInstalled(), c.closes == 0) << c.name;
    // The settings window's 预览 brings the preview's marker back: a
    // movement arms it again. The saver's filter stays: a movement closes.
    form->restoreExitMarker();
    form->PicShow1MouseMove();
    EXPECT_EQ(window_.closes, 1) << c.name;
  }
}

}  // namespace
}  // namespace langyu::lumora

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
