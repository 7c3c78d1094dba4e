// What the faces draw over their skins: the hands of Form2 and Form3, the
// digit slots of Form4.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include "faces/Form2.h"
#include "faces/Form3.h"
#include "faces/Form4.h"
#include "faces/tests/FaceTestFolder.h"

using namespace langyu::faces;
using namespace langyu::faces::testing;

namespace {

// Colour distance small enough for an antialiased edge fully covered.
bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

::testing::AssertionResult shows(const QImage& image, QPoint at, QColor expected) {
  const QColor actual = image.pixelColor(at);
  if (near(actual, expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << at.x() << ", " << at.y() << ") is "
                                       << actual.name().toStdString() << ", expected "
                                       << expected.name().toStdString();
}

TEST(FaceDrawing, Form2DrawsItsHandsFromTheCentreInTheirColours) {
  FaceTestFolder folder;  // second red, minute green, hour blue
  FakeHost host;
  FixedTime time(QTime(3, 0, 30));  // hour right, minute up, second down
  Form2 face(host, folder.root(), time);
  ASSERT_TRUE(face.load());
  const QImage image = face.grab().toImage();
  EXPECT_TRUE(shows(image, {90, 64}, Qt::blue));
  EXPECT_TRUE(shows(image, {64, 25}, Qt::green));
  EXPECT_TRUE(shows(image, {64, 110}, Qt::red));
  EXPECT_TRUE(shows(image, {103, 64}, kDialColour));  // the hour hand is 35 pixels long
  EXPECT_TRUE(shows(image, {40, 40}, kDialColour));
}

TEST(FaceDrawing, HandColoursFromTheFileTheHostOrTheInitialOnes) {
  FaceTestFolder folder;
  folder.set("Skin2", "fingerColor1", "");
  folder.set("Skin2", "fingerColor2", "blue");
  FakeHost host;
  FixedTime time(QTime(3, 0, 30));
  Form3 face(host, folder.root(), time);
  ASSERT_TRUE(face.load());
  EXPECT_EQ(face.handColour(0), QColor(255, 128, 255));  // violet, as before load
  EXPECT_EQ(face.handColour(1), QColor(0, 0, 255));      // blue, as before load
  EXPECT_EQ(face.handColour(2), QColor(0, 0, 255));      // from the file
  face.setHandColour(1, 0x0000FF00);
  EXPECT_EQ(face.handColour(1), QColor(0, 255, 0));
  EXPECT_TRUE(shows(face.grab().toImage(), {64, 40}, Qt::green));
}

TEST(FaceDrawing, Form3HasShorterHands) {
  FaceTestFolder folder;
  FakeHost host;
  FixedTime time(QTime(6, 0, 0));
  Form3 face(host, folder.root(), time);
  ASSERT_TRUE(face.load());
  EXPECT_EQ(face.handTip(2).toPoint(), QPoint(64, 89));
  EXPECT_EQ(face.handTip(1).toPoint(), QPoint(64, 29));
  EXPECT_EQ(face.handTip(0).toPoint(), QPoint(64, 19));
  const QImage image = face.grab().toImage();
  EXPECT_TRUE(shows(image, {64, 86}, Qt::blue));
  EXPECT_TRUE(shows(image, {64, 94}, kDialColour));
}

TEST(FaceDrawing, Form4ShowsTheTimeInStripCellsAfterItsFirstTick) {
  FaceTestFolder folder;
  FakeHost host;
  FixedTime time(QTime(9, 5, 7));
  Form4 face(host, folder.root(), time);
  ASSERT_TRUE(face.load());
  const std::array<int, 8> empty{-1, -1, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(face.shownCells(), empty);
  const QColor skin(20, 40, 90);
  EXPECT_TRUE(shows(face.grab().toImage(), digitSlotPosition(1) + QPoint(8, 12), skin));

  ASSERT_TRUE(QTest::qWaitFor([&] { return face.shownCells() != empty; }, 3000));
  const std::array<int, 8> cells{0, 9, 10, 0, 5, 11, 0, 7};
  EXPECT_EQ(face.shownCells(), cells);
  const QImage image = face.grab().toImage();
  for (int slot = 1; slot <= 8; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(shows(image, digitSlotPosition(slot), stripColour(cells[slot - 1])));
    EXPECT_TRUE(shows(image, digitSlotPosition(slot) + QPoint(15, 23), stripColour(cells[slot - 1])));
  }
  EXPECT_TRUE(shows(image, digitSlotPosition(1) + QPoint(0, 24), skin));
}

TEST(FaceDrawing, Form4WithoutItsDigitStripShowsTheSkinOnly) {
  FaceTestFolder folder;
  folder.set("Skin3", "font", "missing.bmp");
  FakeHost host;
  FixedTime time(QTime(9, 5, 7));
  Form4 face(host, folder.root(), time);
  ASSERT_TRUE(face.load());
  EXPECT_FALSE(face.hasDigitStrip());
  ASSERT_TRUE(QTest::qWaitFor([&] { return face.shownCells()[0] == 0; }, 3000));
  EXPECT_TRUE(shows(face.grab().toImage(), digitSlotPosition(2) + QPoint(8, 12), QColor(20, 40, 90)));
}

TEST(FaceDrawing, Form4CellsWiderThanASlotOverlapTheirNeighbour) {
  FaceTestFolder folder;
  folder.addSkin(4, "wide.bmp", digitStrip(20));
  folder.set("Skin3", "font", "wide.bmp");
  FakeHost host;
  FixedTime time(QTime(12, 34, 56));
  Form4 face(host, folder.root(), time);
  ASSERT_TRUE(face.load());
  ASSERT_TRUE(QTest::qWaitFor([&] { return face.shownCells()[0] == 1; }, 3000));
  const QImage image = face.grab().toImage();
  EXPECT_TRUE(shows(image, digitSlotPosition(8) + QPoint(19, 5), stripColour(6)));  // past the slot's 16 pixels
  EXPECT_TRUE(shows(image, digitSlotPosition(1) + QPoint(17, 5), stripColour(2)));  // slot 2 drawn over slot 1
}

// A tick paints again only where the hands or digits changed. What is on the
// screen afterwards must be what a whole new paint of the face shows: no
// trace of a hand's old place, no digit left over.
TEST(FaceDrawing, AfterATickTheScreenShowsWhatAWholePaintWould) {
  struct Case {
    int face;
    QTime from;
    QTime to;
  };
  const Case cases[] = {
      {1, QTime(3, 0, 30), QTime(3, 0, 31)},    // one step of the second hand
      {2, QTime(3, 0, 30), QTime(9, 47, 12)},   // every hand moves far
      {1, QTime(11, 59, 59), QTime(0, 0, 0)},   // all three hands cross twelve
      {3, QTime(9, 5, 7), QTime(9, 5, 8)},      // the last digit and the blinking separator
      {3, QTime(9, 5, 7), QTime(23, 59, 59)},   // every digit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "face " << c.face << " to " << c.to.toString().toStdString());
    FaceTestFolder folder;
    FakeHost host;
    FixedTime time(c.from);
    const auto face = createFace(c.face, host, folder.root(), time);
    ASSERT_TRUE(face->load());
    face->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(face.get()));

    const auto onScreen = [&] {
      // The offscreen platform's screen holds what the face last painted and
      // flushed; grab() paints the whole face anew. Compared inside its shape.
      QImage screen = QGuiApplication::primaryScreen()->grabWindow(face->winId()).toImage();
      QImage whole = face->grab().toImage();
      for (QImage* image : {&screen, &whole}) {
        *image = image->convertToFormat(QImage::Format_RGB32);
        QPainter painter(image);
        painter.setClipRegion(QRegion(image->rect()) - face->mask());
        painter.fillRect(image->rect(), Qt::black);
      }
      return screen == whole;
    };
    const auto shows = [&](QTime t) {
      if (auto* digital = dynamic_cast<Form4*>(face.get())) return digital->shownCells() == digitCells(t);
      const auto* analog = dynamic_cast<AnalogFace*>(face.get());
      const HandTips tips = handTips(t, c.face == 1 ? kForm2HandLengths : kForm3HandLengths);
      return analog->handTip(0) == tips.second && analog->handTip(1) == tips.minute && analog->handTip(2) == tips.hour;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(c.from); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor(onScreen, 3000));
    time.set(c.to);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(c.to); }, 3000));
    EXPECT_TRUE(QTest::qWaitFor(onScreen, 3000));
  }
}

}  // namespace
