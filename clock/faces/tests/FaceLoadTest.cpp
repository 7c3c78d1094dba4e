// The load sequence of the three faces, driven by save.ini contents.
#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <functional>

#include "faces/FaceWindow.h"
#include "faces/Form4.h"
#include "faces/tests/FaceTestFolder.h"
#include "imaging/PictureLoader.h"
#include "imaging/SkinRegion.h"

using namespace langyu::faces::testing;

namespace {

// Uses the same BuildSkinRegion call for the expected mask, so the tests prove that a face applies
// the region, not that the region itself is right. A picture that cannot be read gives an empty
// region.
QRegion skinRegion(const QString& path) {
  const auto picture = langyu::imaging::loadPicture(path.toStdString());
  return picture ? langyu::imaging::BuildSkinRegion(picture.value()).toQRegion() : QRegion();
}

// Reads SkinName back from the settings at the time of the call, so call it after the test has
// written the name it wants.
QString skinPath(FaceTestFolder& folder, int face) {
  return folder.root() + QString("/Skins/Skin%1/").arg(face) + folder.get(QString("Skin%1").arg(face), "SkinName");
}

// One row of the table: prepare edits a fresh folder, the other fields are what the loaded face
// must show. The defaults match that folder unedited: Left 1500 and Top 3000 twips at 15 per pixel
// give (100, 200). Fields are filled by position, so a row that changes a later one must spell out
// those before it.
struct LoadCase {
  const char* name;
  int face;
  std::function<void(FaceTestFolder&)> prepare;
  bool loads = true;
  QPoint position = {100, 200};
  int alpha = 255;
  bool onTop = false;
  bool takesMouse = true;
  bool timerRunning = false;
};

const LoadCase kLoadCases[] = {
    {"the values of a complete file", 1, [](FaceTestFolder&) {}},
    {"stay on top, click-through, auto-transparency", 2,
     [](FaceTestFolder& f) {
       f.set("Settings", "front", "1");
       f.set("Settings", "Enabled", "0");
       f.set("Settings", "autoAlphaValue", "1");
       f.set("Skin2", "Alpha", "128");
       // 16665 / 15 = 1111 and 600 / 15 = 40, the position expected below.
       f.set("Skin2", "Left", "16665");
       f.set("Skin2", "Top", "600");
     },
     true, {1111, 40}, 128, true, false, true},
    {"missing values keep the initial state", 3,
     [](FaceTestFolder& f) {
       // With the keys gone the face stays at (0, 0), opaque, not on top, taking the mouse and
       // with the timer off; the last four are the defaults of LoadCase, so only the position is
       // spelled out.
       for (const char* key : {"Alpha", "Left", "Top"}) f.remove("Skin3", key);
       for (const char* key : {"front", "Enabled", "autoAlphaValue"}) f.remove("Settings", key);
     },
     true, {0, 0}},
    {"text where numbers belong keeps the initial state", 1,
     [](FaceTestFolder& f) {
       f.set("Skin1", "Alpha", "opaque");
       f.set("Skin1", "Left", "left");
       f.set("Skin1", "Top", "");
       f.set("Settings", "front", "yes");
       f.set("Settings", "Enabled", "on");
       f.set("Settings", "autoAlphaValue", "?");
     },
     true, {0, 0}},
    {"one position missing", 2, [](FaceTestFolder& f) { f.remove("Skin2", "Top"); }, true, {100, 0}},
    {"opacity below its range", 1, [](FaceTestFolder& f) { f.set("Skin1", "Alpha", "0"); }, true, {100, 200}, 1},
    {"opacity above its range", 3, [](FaceTestFolder& f) { f.set("Skin3", "Alpha", "300"); }},
    {"switches are on exactly at 1", 1,
     [](FaceTestFolder& f) {
       // Spaces around the 1 are ignored, so front is on. Enabled is 2, a valid number but not 1,
       // so the face stops taking the mouse.
       f.set("Settings", "front", " 1 ");
       f.set("Settings", "Enabled", "2");
       f.set("Settings", "autoAlphaValue", "1.0");  // no whole number: the initial state, off
     },
     true, {100, 200}, 255, true, false, false},
    {"a skin name of 24 bytes", 1,
     [](FaceTestFolder& f) {
       // Ten Chinese characters at two bytes each plus four for ".bmp" make 24 bytes, which fits
       // the read capacity. In UTF-8 the same name would take 34 and be cut.
       f.addSkin(1, "经典白瓷经典白瓷经典.bmp", dialSkin());
       f.set("Skin1", "SkinName", "经典白瓷经典白瓷经典.bmp");
     }},
    {"a skin name cut by the read capacity of 30 bytes", 2,
     [](FaceTestFolder& f) {
       // 26 letters plus ".bmp" are exactly 30 bytes, and that already fails: the file exists
       // under its full name, but the shortened name read from the settings finds nothing.
       f.addSkin(2, "abcdefghijklmnopqrstuvwxyz.bmp", dialSkin());
       f.set("Skin2", "SkinName", "abcdefghijklmnopqrstuvwxyz.bmp");
     },
     false},
    {"a skin file that is gone", 1, [](FaceTestFolder& f) { f.set("Skin1", "SkinName", "gone.bmp"); }, false},
    {"no skin name", 3, [](FaceTestFolder& f) { f.set("Skin3", "SkinName", ""); }, false},
    {"a skin that is no picture", 2,
     [](FaceTestFolder& f) {
       f.addFile(2, "text.skn", "not a picture");
       f.set("Skin2", "SkinName", "text.skn");
     },
     false},
    {"a skin of nothing but the key colour", 1,
     [](FaceTestFolder& f) {
       // The picture itself is readable, but with every pixel in the key colour no shape is left
       // for the window, so load must refuse it.
       QImage image(40, 40, QImage::Format_RGB32);
       image.fill(kKeyColour);
       f.addSkin(1, "empty.bmp", image);
       f.set("Skin1", "SkinName", "empty.bmp");
     },
     false},
};

// Each row gets its own folder, host and face, so no setting leaks into the next. The ASSERT lines
// leave the whole test, so rows after a failed load are not run.
TEST(FaceLoad, AppliesSaveIniAsTheTableSays) {
  for (const LoadCase& c : kLoadCases) {
    SCOPED_TRACE(c.name);
    FaceTestFolder folder;
    c.prepare(folder);
    FakeHost host;
    FixedTime time(QTime(10, 8, 30));
    auto face = createFace(c.face, host, folder.root(), time);
    ASSERT_TRUE(face);
    ASSERT_EQ(face->load(), c.loads);
    // A face that failed to load has no promised state, so nothing more is checked.
    if (!c.loads) continue;
    const QString path = skinPath(folder, c.face);
    EXPECT_EQ(face->size(), QImage(path).size());
    EXPECT_EQ(face->mask(), skinRegion(path));
    EXPECT_EQ(face->pos(), c.position);
    EXPECT_NEAR(face->windowOpacity(), c.alpha / 255.0, 1e-6);
    EXPECT_EQ(face->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.onTop);
    // The host's tick must follow the window flag, or the menu and the face would disagree.
    EXPECT_EQ(host.stayOnTopTicked, c.onTop);
    EXPECT_EQ(face->isEnabled(), c.takesMouse);
    // Ignoring the mouse takes two things together: the widget is disabled, and the window flag
    // lets clicks through to what lies below.
    EXPECT_EQ(face->windowFlags().testFlag(Qt::WindowTransparentForInput), !c.takesMouse);
    EXPECT_EQ(host.timerRunning, c.timerRunning);
  }
}

TEST(FaceLoad, FacesAreBorderlessToolWindowsWithTheirCaptions) {
  FaceTestFolder folder;
  FakeHost host;
  FixedTime time(QTime(10, 8, 30));
  const std::pair<int, QString> faces[] = {{1, "图形时钟"}, {2, "卡通图形时钟"}, {3, "卡通数字时钟"}};
  for (const auto& [number, caption] : faces) {
    auto face = createFace(number, host, folder.root(), time);
    ASSERT_TRUE(face->load());
    EXPECT_EQ(face->faceNumber(), number);
    EXPECT_EQ(face->windowTitle(), caption);
    // The type bits are compared as a whole because Qt::Tool shares them with other window types;
    // testFlag(Qt::Tool) would also accept a splash screen.
    EXPECT_EQ(face->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(face->windowFlags().testFlag(Qt::FramelessWindowHint));
  }
  // Only 1 to 3 name a face; another number gives a null pointer, which callers must check.
  EXPECT_FALSE(createFace(4, host, folder.root(), time));
}

// Qt hides a visible widget when its window flags are changed with setWindowFlags, so the
// visibility checks after each round of changes guard against a face that vanishes when an effect
// is switched.
TEST(FaceLoad, EffectsChangeAShownFaceWithoutHidingIt) {
  FaceTestFolder folder;
  FakeHost host;
  FixedTime time(QTime(10, 8, 30));
  auto face = createFace(2, host, folder.root(), time);
  ASSERT_TRUE(face->load());
  face->show();
  face->setStayOnTop(true);
  face->setMouseInputEnabled(false);
  face->setAlpha(60);
  EXPECT_TRUE(face->isVisible());
  EXPECT_TRUE(face->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(face->windowFlags().testFlag(Qt::WindowTransparentForInput));
  EXPECT_NEAR(face->windowOpacity(), 60 / 255.0, 1e-6);
  face->setStayOnTop(false);
  face->setMouseInputEnabled(true);
  EXPECT_TRUE(face->isVisible());
  EXPECT_FALSE(face->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(face->windowFlags().testFlag(Qt::WindowTransparentForInput));
  EXPECT_TRUE(face->isEnabled());
}

// Every skin and digit strip the program folder ships loads with the shipped save.ini.
TEST(FaceLoad, EveryDeliveredSkinLoads) {
  FaceTestFolder folder;
  namespace fs = std::filesystem;
  const fs::path root = folder.root().toStdString();
  // The folder's generated skins go first, so that the listing below holds shipped pictures only.
  fs::remove_all(root / "Skins");
  fs::copy(LANGYU_DIST_DIR "/Skins", root / "Skins", fs::copy_options::recursive);
  fs::copy_file(LANGYU_DIST_DIR "/save.ini", root / "save.ini", fs::copy_options::overwrite_existing);
  FakeHost host;
  FixedTime time(QTime(10, 8, 30));
  int loaded = 0;
  for (int number = 1; number <= 3; ++number) {
    // Takes files directly in the folder, so the strips in Skin3/font are not tried as skins.
    const QStringList skins =
        QDir(folder.root() + QString("/Skins/Skin%1").arg(number)).entryList({"*.bmp", "*.gif", "*.skn"}, QDir::Files);
    // Without this an empty folder would pass, since the loop below would have nothing to check.
    EXPECT_FALSE(skins.isEmpty());
    for (const QString& skin : skins) {
      SCOPED_TRACE(skin.toStdString());
      folder.set(QString("Skin%1").arg(number), "SkinName", skin);
      auto face = createFace(number, host, folder.root(), time);
      ASSERT_TRUE(face->load());
      EXPECT_EQ(face->mask(), skinRegion(skinPath(folder, number)));
      ++loaded;
    }
  }
  // SkinName still holds the last Skin3 picture from the loop above, so each strip is tried over a
  // skin known to load.
  for (const QString& strip : QDir(folder.root() + "/Skins/Skin3/font").entryList(QDir::Files)) {
    SCOPED_TRACE(strip.toStdString());
    folder.set("Skin3", "font", strip);
    Form4 face(host, folder.root(), time);
    ASSERT_TRUE(face.load());
    // Asked separately because load also succeeds when the strip is missing.
    EXPECT_TRUE(face.hasDigitStrip());
  }
  EXPECT_GT(loaded, 0);
}

}  // namespace
