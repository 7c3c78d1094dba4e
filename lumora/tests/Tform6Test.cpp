// The preview window on the off-screen platform: opened by the settings'
// 预览 it fills the screen and shows the folder's pictures, "*.bmp" among
// them; a key hides it (the process goes on) and stops its music.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "IniSettings.h"
#include "app/Tform6.h"
#include "platform/audio/AudioPlayer.h"
#include "testsupport/TempDir.h"
#include "testsupport/Wait.h"

namespace langyu::lumora {
namespace {

using langyu::testing::TempDir;
using langyu::testing::waitUntil;

// Records the requests; a play lasts until it is stopped.
class RecordingPlayer final : public platform::AudioPlayer {
 public:
  // Requests in the order they came, with a play kept as the bare file name so that expectations
  // don't depend on the temporary folder's path.
  std::vector<std::string> calls;
  bool play(const QString& path) override {
    calls.push_back("play " + QFileInfo(path).fileName().toStdString());
    playing_ = true;
    return true;
  }
  bool playPcm(const std::vector<std::int16_t>&, int, int) override { return false; }
  // The request is logged even when nothing plays, so a surplus stop shows up in calls, while
  // finished is emitted only for a play that was running.
  void stop() override {
    calls.push_back("stop");
    if (!playing_) return;
    // Cleared before the signal, so a slot that asks isPlaying() gets false and one that calls
    // stop() again doesn't emit a second time.
    playing_ = false;
    emit finished(End::Stopped);
  }
  bool isPlaying() const override { return playing_; }
  QString lastError() const override { return {}; }

 private:
  bool playing_ = false;
};

TEST(LumoraTform6, ShowsTheBitmapPicturesAndAKeyHidesItAndStopsTheMusic) {
  TempDir dir;
  const QString folder = QString::fromStdString(dir.path().string());
  // QImage::save creates no folders, so pics must exist first.
  QDir().mkpath(folder + "/pics");
  QImage picture(120, 80, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 255));
  ASSERT_TRUE(picture.save(folder + "/pics/only.bmp", "BMP"));
  // The recording player takes only the file's name and never opens it, so the content need not be
  // audio.
  std::ofstream((folder + "/song.wav").toStdString()) << "stand-in";
  IniSettings ini(folder + "/scr.ini");
  ini.writeString("song", "play", "yes");
  ini.writeString("song", "song0", folder + "/song.wav");

  RecordingPlayer player;
  ShowRandom random;
  Tform6 form6(folder, player, random);
  EXPECT_FALSE(form6.isVisible());  // created hidden
  std::vector<std::string> shown;
  // Connected before the preview starts, so that the first transition can't be missed.
  QObject::connect(&form6.form(), &ShowForm::transitionStarted,
                   [&](const QString& path, int) { shown.push_back(QFileInfo(path).fileName().toStdString()); });

  form6.startPreview();
  ASSERT_TRUE(waitUntil([&] { return !shown.empty(); })) << "the show did not start when the window became active";
  EXPECT_EQ(shown.front(), "only.bmp");
  EXPECT_EQ(form6.windowTitle(), "Lumora");
  EXPECT_EQ(form6.geometry(), form6.screen()->geometry());
  EXPECT_FALSE(form6.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(player.calls, std::vector<std::string>{"play song.wav"});
  // The picture reaches the window, centred.
  ASSERT_TRUE(waitUntil([&] {
    // Polled, because the centre turns blue only once the picture has been drawn there.
    return form6.grab().toImage().pixel(form6.width() / 2, form6.height() / 2) == qRgb(0, 0, 255);
  }));
  // The 120x80 picture is not stretched over the window: near the corner it stays black.
  EXPECT_EQ(form6.grab().toImage().pixel(2, 2), qRgb(0, 0, 0));

  QTest::keyClick(&form6, Qt::Key_A);
  EXPECT_FALSE(form6.isVisible());
  // The whole list is compared, so a second stop would fail here too.
  EXPECT_EQ(player.calls, (std::vector<std::string>{"play song.wav", "stop"}));
  EXPECT_EQ(form6.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace langyu::lumora

int main(int argc, char** argv) {
  // Qt picks its platform plugin when QApplication is constructed, so this has to come first; a
  // value already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
