// Lumora.scr on a virtual display: the show brings the folder's pictures one
// after another over the whole screen; one mouse movement leaves it running,
// a second of movement or a key ends it; while one runs every further start
// ends at once, and a killed show blocks nothing; the music list plays
// (bare and under a window manager).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "IniSettings.h"
#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"
#include "platform/audio/WavFile.h"

using namespace langyu::e2e;
using namespace std::chrono_literals;

namespace {

constexpr const char* kShow = "Lumora.scr";
constexpr const char* kCaption = "Lumora";

enum class Colour { Black, Red, Green, Blue, Other };

// JPEG colours are near, not exact.
Colour colourOf(QRgb p) {
  const int r = qRed(p), g = qGreen(p), b = qBlue(p);
  if (r < 24 && g < 24 && b < 24) return Colour::Black;
  if (r > 180 && g < 70 && b < 70) return Colour::Red;
  if (g > 180 && r < 70 && b < 70) return Colour::Green;
  if (b > 180 && r < 70 && g < 70) return Colour::Blue;
  return Colour::Other;
}

class LumoraShow : public ::testing::TestWithParam<DisplayKind> {
 protected:
  // Three pictures of 300 x 200 in the default folder: red, green, blue.
  void makePictures() {
    std::filesystem::create_directories(folder_.file("pics"));
    const std::map<std::string, QRgb> pictures = {
        {"1.jpg", qRgb(230, 20, 20)}, {"2.jpg", qRgb(20, 230, 20)}, {"3.JPG", qRgb(20, 20, 230)}};
    for (const auto& [name, colour] : pictures) {
      QImage image(300, 200, QImage::Format_RGB32);
      image.fill(colour);
      ASSERT_TRUE(image.save(QString::fromStdString(folder_.file("pics/" + name).string()), "JPG", 95));
    }
  }

  void settings(const std::string& text) { std::ofstream(folder_.file("scr.ini")) << text; }

  std::unique_ptr<RunningProgram> start(const QStringList& arguments = {"/s"}) {
    return std::make_unique<RunningProgram>(folder_, display_, kShow, arguments);
  }

  bool mapped() const {
    const auto window = inspector_.findByTitle(kCaption);
    return window && window->mapped;
  }

  // The colour in the middle of the screen, where every picture is centred.
  Colour centre(const std::string& scenario) const {
    return colourOf(desktop_.screenshot(scenario + "-" + nameOf(GetParam())).pixel(400, 300));
  }

  bool shows(Colour colour, const std::string& scenario) const {
    return waitUntil([&] { return centre(scenario) == colour; }, 15s);
  }

  VirtualDisplay display_{optionsFor(GetParam(), {.width = 800, .height = 600})};
  ProgramFolder folder_;
  WindowInspector inspector_{display_};
  Desktop desktop_{display_};
};

TEST_P(LumoraShow, BringsThePicturesInOrderOverTheWholeScreen) {
  makePictures();
  settings("[sys]\n3=1500\n");
  const auto show = start();
  ASSERT_TRUE(waitUntil([&] { return mapped(); })) << show->output();
  const auto window = inspector_.findByTitle(kCaption);
  EXPECT_EQ(window->geometry, QRect(0, 0, 800, 600));
  EXPECT_EQ(window->pid, show->pid());

  ASSERT_TRUE(shows(Colour::Red, "lumora-first")) << show->output();
  // At its own size in the middle; the rest of the screen is black.
  const QImage first = desktop_.screenshot("lumora-first-" + nameOf(GetParam()));
  EXPECT_EQ(colourOf(first.pixel(400 - 140, 300 - 90)), Colour::Red);
  EXPECT_EQ(colourOf(first.pixel(400 - 160, 300)), Colour::Black);
  EXPECT_EQ(colourOf(first.pixel(10, 10)), Colour::Black);
  EXPECT_EQ(colourOf(first.pixel(790, 590)), Colour::Black);

  // A transition caught half way shows both pictures at once.
  QImage between;
  const bool caught = waitUntil(
      [&] {
        between = desktop_.screenshot("lumora-transition-" + nameOf(GetParam()));
        bool red = false, green = false;
        for (int y = 205; y < 395; y += 6) {
          for (int x = 255; x < 545; x += 6) {
            red |= colourOf(between.pixel(x, y)) == Colour::Red;
            green |= colourOf(between.pixel(x, y)) == Colour::Green;
          }
        }
        return red && green;
      },
      15s);
  EXPECT_TRUE(caught);
  EXPECT_TRUE(shows(Colour::Green, "lumora-second"));
  EXPECT_TRUE(shows(Colour::Blue, "lumora-third"));
  EXPECT_TRUE(shows(Colour::Red, "lumora-first-again"));
  EXPECT_TRUE(show->running()) << show->output();
}

TEST_P(LumoraShow, OneMouseMovementLeavesItRunningASecondOfMovementEndsIt) {
  makePictures();
  settings("[sys]\n3=1500\n");
  const auto show = start();
  ASSERT_TRUE(shows(Colour::Red, "lumora-before-moving")) << show->output();
  desktop_.moveTo({420, 310});
  // The show goes on to the next picture, long after the movement.
  ASSERT_TRUE(shows(Colour::Green, "lumora-after-one-movement")) << show->output();
  EXPECT_TRUE(show->running());

  QStringList moving;
  for (int i = 0; i < 25; ++i) moving << "mousemove_relative" << "--" << (i % 2 ? "-6" : "6") << "4" << "sleep" << "0.05";
  desktop_.xdotool(moving);
  ASSERT_TRUE(show->waitForExit(5s)) << show->output();
  EXPECT_FALSE(show->crashed());
  EXPECT_EQ(show->exitCode(), 0);
  EXPECT_TRUE(waitUntil([&] { return !mapped(); }));
}

TEST_P(LumoraShow, AKeyEndsItAtOnce) {
  makePictures();
  const auto show = start();
  ASSERT_TRUE(shows(Colour::Red, "lumora-before-key")) << show->output();
  desktop_.key("a");
  ASSERT_TRUE(show->waitForExit(3s)) << show->output();
  EXPECT_FALSE(show->crashed());
  EXPECT_EQ(show->exitCode(), 0);
}

TEST_P(LumoraShow, WhileOneRunsEveryFurtherStartEndsAtOnceAndAKilledOneBlocksNothing) {
  makePictures();
  auto first = start();
  ASSERT_TRUE(shows(Colour::Red, "lumora-single")) << first->output();
  for (const char* argument : {"/s", "/S", "/c", "-root"}) {
    const auto second = start({argument});
    ASSERT_TRUE(second->waitForExit(5s)) << argument;
    EXPECT_EQ(second->exitCode(), 0) << argument;
  }
  EXPECT_TRUE(first->running());
  int windows = 0;
  for (const WindowInfo& w : inspector_.windows()) windows += w.title == kCaption && w.mapped;
  EXPECT_EQ(windows, 1);

  // Killed without a chance to clean up: the next start runs all the same.
  first.reset();
  ASSERT_TRUE(waitUntil([&] { return !mapped(); }));
  const auto again = start();
  EXPECT_TRUE(shows(Colour::Red, "lumora-after-a-killed-one")) << again->output();
  EXPECT_TRUE(again->running());
}

INSTANTIATE_TEST_SUITE_P(Displays, LumoraShow, kEveryDisplayKind, displayKindName);

TEST(Lumora, TheMusicListPlaysInTurn) {
  VirtualDisplay display(optionsFor(DisplayKind::Openbox, {.width = 800, .height = 600}));
  ProgramFolder folder;
  WindowInspector inspector(display);
  // Two songs of a second each; the list runs once.
  std::vector<std::string> songs;
  for (const char* name : {"一.wav", "二.wav"}) {
    songs.push_back(folder.file(name).string());
    std::ofstream(songs.back(), std::ios::binary)
        << langyu::platform::wavFileBytes(std::vector<std::int16_t>(8000, 0), 8000, 1);
  }
  // Written as the settings windows write it: the file is in code page 936.
  IniSettings ini(QString::fromStdString(folder.file("scr.ini").string()));
  ini.writeString("song", "play", "yes");
  ini.writeInteger("song", "cyc", 0);
  ini.writeInteger("song", "how", 2);
  ini.writeString("song", "song0", QString::fromStdString(songs[0]));
  ini.writeString("song", "song1", QString::fromStdString(songs[1]));
  RunningProgram show(folder, display, kShow, {"/s"});
  const auto requests = [&] {
    std::vector<std::string> words;
    for (const std::string& line : ProgramFolder::lines(folder.audioLog())) words.push_back(line.substr(20));
    return words;
  };
  const std::vector<std::string> both = {"play " + songs[0], "play " + songs[1]};
  ASSERT_TRUE(waitUntil([&] { return requests() == both; }, 20s))
      << show.output() << "\n" << ::testing::PrintToString(requests());
  EXPECT_TRUE(show.running()) << show.output();
  Desktop(display).key("Escape");
  ASSERT_TRUE(show.waitForExit(5s)) << show.output();
}

}  // namespace
