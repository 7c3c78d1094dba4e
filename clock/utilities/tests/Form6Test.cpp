/*
 * Drives the stopwatch window through its named child widgets and a clock that is just a number in
 * the fixture. Tests add milliseconds to that number and call Timer1Timer() themselves, so no test
 * has to wait for real time to pass. The last test also counts paint events, to hold a tick to
 * repainting only the labels whose digits change.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>

#include "utilities/DigitLabel.h"
#include "utilities/Form6.h"

namespace {

// Counts the paint events each watched widget receives.
class PaintCounter : public QObject {
 public:
  void watch(QWidget* w) {
    w->installEventFilter(this);
    // The zero entry matters: a widget that is never painted still appears in the map and is
    // checked. Names are the keys, so watched widgets need different ones.
    counts[w->objectName()] = 0;
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++counts[watched->objectName()];
    // False passes the event on, so the widget still paints itself.
    return false;
  }
  void clear() {
    for (auto& [name, count] : counts) count = 0;
  }
  std::map<QString, int> counts;
};

class StopwatchWindow : public ::testing::Test {
 protected:
  QString shown() const {
    return digits("LabelM")->text() + ":" + digits("LabelS")->text() + ":" + digits("LabelMS")->text();
  }
  DigitLabel* digits(const char* name) const { return form.findChild<DigitLabel*>(name); }
  QWidget* label(const char* name) const { return form.findChild<QWidget*>(name); }
  QPushButton* button(const char* name) const { return form.findChild<QPushButton*>(name); }
  QTimer* timer() const { return form.findChild<QTimer*>("Timer1"); }
  // One character per button, in the order 开始计时, 开始, 停止, 复位; "0110" means that only 开始 and 停止 can
  // be pressed.
  std::string enabled() const {
    std::string s;
    for (const char* name : {"Command1", "Command4", "Command2", "Command3"}) s += button(name)->isEnabled() ? '1' : '0';
    return s;
  }

  // Declared before the form, because members are initialised in this order and the form's clock
  // reads it.
  std::int64_t now = 5'000'000;
  Form6 form{[this] { return now; }};
};

TEST_F(StopwatchWindow, OpensAtZeroWithOnlyStartMeasurementEnabled) {
  EXPECT_EQ(form.windowTitle(), "秒表");
  EXPECT_EQ(shown(), "00:00:00");
  EXPECT_EQ(enabled(), "1000");
  EXPECT_FALSE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 16);
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  for (const char* name : {"LabelM", "LabelS", "LabelMS"}) EXPECT_EQ(label(name)->font().family(), "黑体");
  for (const char* name : {"Label1", "Label2", "Label10"}) EXPECT_EQ(label(name)->font().family(), "楷体_GB2312");
}

TEST_F(StopwatchWindow, ButtonsDriveTheTimerAndTheDisplay) {
  button("Command1")->click();  // 开始计时
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(enabled(), "0110");
  // 65250 ms are 65.25 s: 1 minute, 5 seconds and 25 hundredths.
  now += 65250;
  form.Timer1Timer();
  EXPECT_EQ(shown(), "01:05:25");
  button("Command2")->click();  // 停止
  EXPECT_FALSE(timer()->isActive());
  EXPECT_EQ(enabled(), "0111");
  // These 5 seconds pass while stopped and still count: the display keeps 01:05:25 until the next
  // tick, which shows 70.25 s as 01:10:25.
  now += 5000;
  button("Command4")->click();  // 开始
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(shown(), "01:05:25");
  form.Timer1Timer();
  EXPECT_EQ(shown(), "01:10:25");
  button("Command3")->click();  // 复位 while running
  EXPECT_EQ(shown(), "00:00:00");
  EXPECT_EQ(enabled(), "1011");
  EXPECT_TRUE(timer()->isActive());
}

TEST_F(StopwatchWindow, ATickRepaintsOnlyTheDigitsThatChanged) {
  form.show();
  // A window that is not exposed gets no paint events, and the counts would stay zero.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  PaintCounter paints;
  for (const char* name : {"LabelM", "Label1", "LabelS", "Label2", "LabelMS", "Label10"}) paints.watch(label(name));
  for (QPushButton* b : form.findChildren<QPushButton*>()) paints.watch(b);
  button("Command1")->click();
  // Lets the repaints caused by the click happen now, so that they are not counted for the first
  // tick.
  QCoreApplication::processEvents();

  struct Tick {
    std::int64_t afterMs;
    std::map<QString, int> painted;  // the labels that must have been painted
  };
  // The times add up to 10, 1000 and 60010 ms, so the display goes 00:00:01, 00:01:00, 01:00:01.
  const Tick ticks[] = {
      {10, {{"LabelMS", 1}}},
      {990, {{"LabelMS", 1}, {"LabelS", 1}}},
      {59010, {{"LabelMS", 1}, {"LabelS", 1}, {"LabelM", 1}}},
  };
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.afterMs);
    paints.clear();
    now += t.afterMs;
    form.Timer1Timer();
    QCoreApplication::processEvents();
    for (const auto& [name, count] : paints.counts) {
      const auto expected = t.painted.find(name);
      // Widgets not listed for the tick, the buttons and unit labels among them, must not be
      // painted at all; listed ones may be painted more than once.
      if (expected == t.painted.end()) EXPECT_EQ(count, 0) << name.toStdString();
      else EXPECT_GE(count, 1) << name.toStdString();
    }
  }
}

}  // namespace
