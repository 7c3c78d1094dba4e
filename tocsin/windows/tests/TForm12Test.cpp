// The editor on the off-screen platform: its captions and layouts, what each
// handler reads and writes, and when it reloads from the store.

#include <gtest/gtest.h>

#include "windows/tests/WindowFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "windows/EditorLayout.h"
#include "windows/TForm12.h"

namespace langyu::tocsin {
namespace {

using testing::at;

class TForm12Test : public ::testing::Test, public testing::WindowFixture {
 protected:
  TForm12& editor() { return program().editor(); }

  void open() {
    editor().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor()));
  }
  // The user comes to the editor from the desk icon window.
  void comeBackFromDeskIcon() {
    sendActivate(program().deskIcon());
    sendActivate(editor());
  }
  // The user comes back to the editor from a dialog, a menu or another program.
  void comeBackFromElsewhere() { sendActivate(editor()); }
  static void sendActivate(QWidget& window) {
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &event);
  }

  QString field(const char* name) { return textOf(editor(), name); }
  void type(const char* name, const QString& text) { control<QLineEdit>(editor(), name)->setText(text); }
  QComboBox* list(const char* name) { return control<QComboBox>(editor(), name); }
  void choose(const char* listName, int index) {
    // As a user's choice in the drop-down list.
    QComboBox* combo = list(listName);
    combo->setCurrentIndex(index);
  }
  void click(const char* name) { control<QPushButton>(editor(), name)->click(); }
  bool shown(const char* name) { return editor().findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&editor()); }
  QString caption(const char* name) { return control<QLabel>(editor(), name)->text(); }
  QTimer* timer(int slot) { return program().clockwork().timer(slot); }
};

TEST_F(TForm12Test, BorderlessOnTopWithItsOwnCaptionBarAndEveryCaption) {
  open();
  EXPECT_EQ(editor().windowTitle(), QStringLiteral("小闹铃"));
  EXPECT_EQ(editor().size(), QSize(508, 429));
  EXPECT_TRUE(editor().windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(editor().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(editor().windowType(), Qt::Tool);  // no task-bar entry

  QWidget* bar = editor().findChild<QWidget*>(QStringLiteral("CaptionBar"));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->grab().toImage().pixelColor(bar->width() / 2, 4), QColor(247, 247, 255));
  EXPECT_TRUE(bar->findChild<QWidget*>(QStringLiteral("CloseButton")));
  EXPECT_TRUE(bar->findChild<QWidget*>(QStringLiteral("MaximiseButton")));

  const std::pair<const char*, const char*> captions[] = {
      {"Label1", "当前日期："}, {"Label2", "当前时间："}, {"Label6", "闹铃日期："}, {"Label7", "闹铃时间："},
      {"Label8", "请正确设置您的闹铃时间！"}, {"Label3", "当闹铃设置时间到后，您想电脑实行的操作："},
      {"Label4", "提示内容："}, {"Label5", "播放音乐："}, {"Label9", "当前闹铃未设置"},
  };
  for (const auto& [name, text] : captions) EXPECT_EQ(caption(name), QString::fromUtf8(text)) << name;
  const std::pair<const char*, const char*> buttons[] = {
      {"FlatSpeedButton1", "+5分钟"}, {"FlatSpeedButton2", "+10分钟"}, {"FlatSpeedButton3", "+15分钟"},
      {"FlatSpeedButton4", "+30分钟"}, {"FlatSpeedButton5", "+1小时"}, {"FlatSpeedButton6", "+5小时"},
      {"FlatSpeedButton7", "+10小时"}, {"FlatSpeedButton8", "+1天"},  {"FlatSpeedButton9", "打  开"},
      {"XP_Button1", "确  定"},       {"XP_Button4", "重  设"},      {"XP_Button2", "停  用"},
      {"XP_Button3", "退  出"},
  };
  for (const auto& [name, text] : buttons) {
    EXPECT_EQ(control<QPushButton>(editor(), name)->text(), QString::fromUtf8(text)) << name;
  }
  EXPECT_EQ(control<QCheckBox>(editor(), "FlatCheckBox1")->text(), QStringLiteral("自动运行"));
  EXPECT_EQ(control<QGroupBox>(editor(), "XP_GroupBox1")->title(), QStringLiteral("时间设置："));
  EXPECT_EQ(control<QGroupBox>(editor(), "XP_GroupBox2")->title(), QStringLiteral("动作："));

  const auto items = [&](const char* name) {
    QStringList texts;
    for (int i = 0; i < list(name)->count(); ++i) texts << list(name)->itemText(i);
    return texts;
  };
  EXPECT_EQ(items("FlatComboBox2"), (QStringList{"闹铃一", "闹铃二", "闹铃三"}));
  EXPECT_EQ(items("FlatComboBox1"), (QStringList{"闹铃提示", "自动关机", "自动注销", "自动重启", "运行程序", "运行屏保"}));
  EXPECT_FALSE(shown("Image2"));
  for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(program().clockwork().timerRunning(slot)) << slot;
}

// Whatever the action, what shows lies inside the window and its group box,
// overlaps nothing else that shows, and has room for its whole caption.
TEST_F(TForm12Test, EveryActionLayoutFitsWithoutOverlapOrClippedCaptions) {
  open();
  for (int action = 0; action < 6; ++action) {
    choose("FlatComboBox1", action);
    click("FlatSpeedButton8");  // any state change; the layout must not depend on it
    std::vector<QWidget*> visible;
    for (const EditorPlace& place : kEditorPlaces) {
      QWidget* w = editor().findChild<QWidget*>(QString::fromLatin1(place.control.data(), place.control.size()));
      ASSERT_TRUE(w) << place.control;
      if (!w->isVisibleTo(&editor())) continue;
      const QRect onWindow(w->mapTo(&editor(), QPoint(0, 0)), w->size());
      EXPECT_TRUE(QRect(0, kCaptionBarHeight, kEditorWidth, kEditorHeight - kCaptionBarHeight).contains(onWindow))
          << place.control;
      EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << place.control;
      if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull()) {
        EXPECT_LE(label->sizeHint().width(), label->width()) << place.control << " clips its caption";
      }
      if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width()) << place.control;
      }
      for (QWidget* other : visible) {
        if (other->parentWidget() != w->parentWidget()) continue;
        EXPECT_FALSE(other->geometry().intersects(w->geometry()))
            << place.control << " overlaps " << other->objectName().toStdString();
      }
      visible.push_back(w);
    }
  }
}

TEST_F(TForm12Test, AnEmptyStoreShowsTodayNowAndTheReminderDefaults) {
  clock.set(at(2026, 3, 5, 8, 7, 6));
  open();
  EXPECT_EQ(field("FlatEdit1"), QStringLiteral("2026/3/5"));
  EXPECT_EQ(field("FlatEdit2"), QStringLiteral("8:07:06"));
  EXPECT_EQ(field("FlatEdit5"), QStringLiteral("2026/3/5"));
  EXPECT_EQ(field("FlatEdit6"), QStringLiteral("8:07:06"));
  EXPECT_EQ(list("FlatComboBox2")->currentIndex(), 0);
  EXPECT_EQ(list("FlatComboBox1")->currentIndex(), 0);
  EXPECT_EQ(field("FlatEdit3"), QStringLiteral("请注意，闹铃时间到了！"));
  EXPECT_EQ(field("FlatEdit4"), QString());
  EXPECT_EQ(caption("Label9"), QStringLiteral("当前闹铃未设置"));
  EXPECT_FALSE(control<QCheckBox>(editor(), "FlatCheckBox1")->isChecked());
  EXPECT_EQ(editor().workingDate(), QDate(2026, 3, 5));
}

struct ActionCase {
  int action;
  bool tip;
  bool path;
  const char* pathCaption;
  bool pathEmptied;
  const char* filter;  // of the browse dialog afterwards
};

// Choosing an action lays out the section; choosing a reminder or a program
// also empties the path, and the browse dialog offers the fitting files.
TEST_F(TForm12Test, ChoosingAnActionLaysOutTheSection) {
  const ActionCase cases[] = {
      {4, false, true, "程序文件：", true, "All Files(*.*) (*)"},
      {1, false, false, "程序文件：", false, "All Files(*.*) (*)"},
      {0, true, true, "播放音乐：", true, "All SoundFiles(*.wav,*.mid,*.mp3) (*.wav *.mid *.mp3)"},
      {2, false, false, "播放音乐：", false, "All SoundFiles(*.wav,*.mid,*.mp3) (*.wav *.mid *.mp3)"},
      {3, false, false, "播放音乐：", false, "All SoundFiles(*.wav,*.mid,*.mp3) (*.wav *.mid *.mp3)"},
      {5, false, false, "播放音乐：", false, "All SoundFiles(*.wav,*.mid,*.mp3) (*.wav *.mid *.mp3)"},
  };
  open();
  dialogs.chosenFile = QStringLiteral("/home/用户/音乐/起床.mp3");
  for (const ActionCase& c : cases) {
    click("FlatSpeedButton9");  // the browse dialog fills the path, shown or not
    choose("FlatComboBox1", c.action);
    EXPECT_EQ(shown("Label4"), c.tip) << c.action;
    EXPECT_EQ(shown("FlatEdit3"), c.tip) << c.action;
    EXPECT_EQ(shown("Label5"), c.path) << c.action;
    EXPECT_EQ(shown("FlatEdit4"), c.path) << c.action;
    EXPECT_EQ(shown("FlatSpeedButton9"), c.path) << c.action;
    EXPECT_EQ(caption("Label5"), QString::fromUtf8(c.pathCaption)) << c.action;
    EXPECT_EQ(field("FlatEdit4").isEmpty(), c.pathEmptied) << c.action;
    click("FlatSpeedButton9");
    EXPECT_EQ(dialogs.filters.back(), c.filter) << c.action;
  }
  EXPECT_EQ(field("FlatEdit4"), QStringLiteral("/home/用户/音乐/起床.mp3"));
}

TEST_F(TForm12Test, ChoosingASlotShowsItsStoredValuesAndWorksFromItsDate) {
  saveSlot(2, "2027/1/31", "7:45:00", 4, "不用", "/usr/bin/xclock");
  open();
  type("FlatEdit6", QStringLiteral("10:00:00"));  // unsaved, and dropped by the change
  choose("FlatComboBox2", 1);
  EXPECT_EQ(caption("Label9"), QStringLiteral("当前闹铃已设置"));
  EXPECT_EQ(field("FlatEdit5"), QStringLiteral("2027/1/31"));
  EXPECT_EQ(field("FlatEdit6"), QStringLiteral("7:45:00"));
  EXPECT_EQ(list("FlatComboBox1")->currentIndex(), 4);
  EXPECT_EQ(field("FlatEdit3"), QStringLiteral("不用"));
  EXPECT_EQ(field("FlatEdit4"), QStringLiteral("/usr/bin/xclock"));  // a stored action is no choice: the path stays
  EXPECT_EQ(caption("Label5"), QStringLiteral("程序文件："));
  EXPECT_FALSE(shown("FlatEdit3"));
  click("FlatSpeedButton8");
  EXPECT_EQ(field("FlatEdit5"), QStringLiteral("2027/2/1"));

  choose("FlatComboBox2", 2);  // an empty slot: today and now
  EXPECT_EQ(caption("Label9"), QStringLiteral("当前闹铃未设置"));
  EXPECT_EQ(field("FlatEdit5"), QStringLiteral("2026/12/15"));
  EXPECT_EQ(field("FlatEdit6"), QStringLiteral("9:29:50"));
  EXPECT_EQ(list("FlatComboBox1")->currentIndex(), 0);
  EXPECT_TRUE(shown("FlatEdit3"));
}

// A stored date that does not read (written by another program) is reported
// once the editor has shown the slot, on opening and on choosing the slot;
// the fields show what is stored and the buttons work from today.
TEST_F(TForm12Test, AStoredDateThatDoesNotReadIsReported) {
  saveSlot(2, "2026/12/20", "7:45:00", 0);
  ASSERT_TRUE(alarmKey().writeString("mt2s1", "2026/2/30"));
  open();
  choose("FlatComboBox2", 1);
  EXPECT_EQ(field("FlatEdit5"), QStringLiteral("2026/2/30"));
  EXPECT_EQ(field("FlatEdit6"), QStringLiteral("7:45:00"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.messages.empty(); }));
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"warn “2026/2/30”不是有效的日期！"});
  EXPECT_EQ(editor().workingDate(), QDate(2026, 12, 15));

  dialogs.messages.clear();
  choose("FlatComboBox2", 0);  // a slot that reads: no word
  QCoreApplication::processEvents();
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TForm12Test, AStoredCodeOutsideTheListSelectsNothingAndKeepsTheLayout) {
  saveSlot(1, "2026/12/15", "9:40:00", 9);
  open();
  EXPECT_EQ(list("FlatComboBox1")->currentIndex(), -1);
  EXPECT_TRUE(shown("FlatEdit3"));
  EXPECT_TRUE(shown("FlatEdit4"));
}

TEST_F(TForm12Test, QuickAddButtonsMoveTheTimeAndTheWorkingDate) {
  saveSlot(1, "2026/12/31", "23:50:00", 0);
  open();
  type("FlatEdit5", QStringLiteral("2030/1/1"));  // a typed date is not read by the buttons
  click("FlatSpeedButton3");                       // +15分钟
  EXPECT_EQ(field("FlatEdit5"), QStringLiteral("2027/1/1"));
  EXPECT_EQ(field("FlatEdit6"), QStringLiteral("0:05:00"));
  click("FlatSpeedButton6");  // +5小时
  EXPECT_EQ(field("FlatEdit6"), QStringLiteral("5:05:00"));
  EXPECT_TRUE(dialogs.messages.empty());

  type("FlatEdit6", QStringLiteral("12:5:00"));
  click("FlatSpeedButton1");
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"warn 日期设置错误！"});
  EXPECT_EQ(field("FlatEdit5"), QStringLiteral("2027/1/1"));
  EXPECT_EQ(field("FlatEdit6"), QStringLiteral("12:5:00"));
  EXPECT_EQ(editor().workingDate(), QDate(2027, 1, 1));
}

TEST_F(TForm12Test, SavingWritesTheSlotArmsItsTimerAndHides) {
  open();
  choose("FlatComboBox2", 1);
  type("FlatEdit5", QStringLiteral("2026/12/01"));  // in the past, with a leading zero: accepted as it stands
  type("FlatEdit6", QStringLiteral("9:30:00"));
  choose("FlatComboBox1", 4);
  dialogs.chosenFile = QStringLiteral("/opt/tool");
  click("FlatSpeedButton9");
  control<QCheckBox>(editor(), "FlatCheckBox1")->setChecked(true);
  click("XP_Button1");

  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(editor().isVisible());
  EXPECT_TRUE(program().clockwork().timerRunning(2));
  EXPECT_FALSE(program().clockwork().timerRunning(1));
  EXPECT_EQ(timer(2)->interval(), 5000);
  const SlotLoad saved = store.load(2, clock.now());
  EXPECT_TRUE(saved.isSet);
  EXPECT_EQ(saved.date, QStringLiteral("2026/12/01"));
  EXPECT_EQ(saved.time, QStringLiteral("9:30:00"));
  EXPECT_EQ(saved.action, 4);
  EXPECT_EQ(saved.tip, QStringLiteral("请注意，闹铃时间到了！"));  // hidden, saved all the same
  EXPECT_EQ(saved.path, QStringLiteral("/opt/tool"));
  EXPECT_TRUE(store.readAutoRun().ticked);
  EXPECT_EQ(runValue(), std::string(kProgram));
}

TEST_F(TForm12Test, ASaveThatFailsWarnsAndKeepsTheWindow) {
  const char* badTexts[][2] = {{"2026/2/30", "9:30:00"}, {"2026-12-15", "9:30:00"}, {"2026/12/15", "9:3:00"},
                               {"2026/12/15", "24:00:00"}};
  open();
  for (const auto& [date, time] : badTexts) {
    dialogs.messages.clear();
    type("FlatEdit5", QString::fromUtf8(date));
    type("FlatEdit6", QString::fromUtf8(time));
    click("XP_Button1");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"warn 闹铃设置有错误，请正确设置你的闹铃时间！"}) << date << time;
    EXPECT_TRUE(editor().isVisible());
    EXPECT_FALSE(program().clockwork().timerRunning(1));
  }
  EXPECT_FALSE(store.setSlots()[0]);
}

TEST_F(TForm12Test, DisablingDeletesTheSlotStopsItsTimerAndHides) {
  saveSlot(1, "2026/12/15", "9:40:00", 0);
  saveSlot(3, "2026/12/15", "9:45:00", 0);
  program().deskIcon().show();  // its activation arms the set slots
  ASSERT_TRUE(program().clockwork().timerRunning(1));
  ASSERT_TRUE(program().clockwork().timerRunning(3));
  open();
  choose("FlatComboBox2", 2);
  click("XP_Button2");
  EXPECT_FALSE(editor().isVisible());
  EXPECT_FALSE(program().clockwork().timerRunning(3));
  EXPECT_TRUE(program().clockwork().timerRunning(1));
  EXPECT_EQ(store.setSlots(), (std::array<bool, 3>{true, false, false}));
}

TEST_F(TForm12Test, ResetGoesBackToNowWithAReminderAndKeepsTheTip) {
  saveSlot(1, "2027/5/1", "6:00:00", 4, "带伞", "/opt/tool");
  open();
  clock.set(at(2026, 12, 15, 10, 11, 12));
  click("XP_Button4");
  EXPECT_EQ(field("FlatEdit1"), QStringLiteral("2026/12/15"));
  EXPECT_EQ(field("FlatEdit2"), QStringLiteral("10:11:12"));
  EXPECT_EQ(field("FlatEdit5"), QStringLiteral("2026/12/15"));
  EXPECT_EQ(field("FlatEdit6"), QStringLiteral("10:11:12"));
  EXPECT_EQ(list("FlatComboBox1")->currentIndex(), 0);
  EXPECT_EQ(caption("Label5"), QStringLiteral("播放音乐："));
  EXPECT_TRUE(shown("FlatEdit3"));
  EXPECT_TRUE(shown("FlatEdit4"));
  EXPECT_EQ(field("FlatEdit4"), QString());
  EXPECT_EQ(field("FlatEdit3"), QStringLiteral("带伞"));
  EXPECT_EQ(editor().workingDate(), QDate(2026, 12, 15));
  EXPECT_EQ(store.load(1, clock.now()).action, 4);  // the store is left alone
  EXPECT_TRUE(editor().isVisible());
}

// Coming back from the desk icon drops unsaved edits; coming back from a
// dialog or another program keeps them.
TEST_F(TForm12Test, OnlyAnActivationFromAnotherWindowOfTheProgramReloads) {
  saveSlot(1, "2026/12/20", "8:00:00", 0, "早会");
  open();
  type("FlatEdit6", QStringLiteral("9:00:00"));
  comeBackFromElsewhere();
  EXPECT_EQ(field("FlatEdit6"), QStringLiteral("9:00:00"));
  comeBackFromDeskIcon();
  EXPECT_EQ(field("FlatEdit6"), QStringLiteral("8:00:00"));

  dialogs.chosenFile = QStringLiteral("/music/a.wav");
  click("FlatSpeedButton9");
  comeBackFromElsewhere();  // the browse dialog closed
  EXPECT_EQ(field("FlatEdit4"), QStringLiteral("/music/a.wav"));

  click("XP_Button3");  // 退  出 hides; the next showing reloads
  EXPECT_FALSE(editor().isVisible());
  open();
  EXPECT_EQ(field("FlatEdit4"), QString());
}

TEST_F(TForm12Test, TheEighteenthHintClickSinceActivationShowsTheBanner) {
  open();
  auto* hint = control<QLabel>(editor(), "Label8");
  const auto clickHint = [&] { QTest::mouseClick(hint, Qt::LeftButton); };
  for (int i = 0; i < 17; ++i) clickHint();
  comeBackFromDeskIcon();  // the count starts again
  for (int i = 0; i < 17; ++i) clickHint();
  EXPECT_FALSE(shown("Image2"));
  QTest::mouseDClick(hint, Qt::LeftButton);  // its second press is no click
  EXPECT_TRUE(shown("Image2"));
  auto* banner = control<QLabel>(editor(), "Image2");
  EXPECT_EQ(banner->pixmap().size(), QSize(211, 25));
  EXPECT_EQ(banner->size(), QSize(211, 25));
  comeBackFromDeskIcon();
  EXPECT_FALSE(shown("Image2"));
}

TEST_F(TForm12Test, TheMaximiseButtonFillsTheScreenAndRestores) {
  open();
  editor().move(40, 30);
  auto* maximise = editor().findChild<QAbstractButton*>(QStringLiteral("MaximiseButton"));
  maximise->click();
  EXPECT_TRUE(editor().maximised());
  EXPECT_EQ(editor().geometry(), editor().screen()->availableGeometry());
  // The controls keep their layout in the middle.
  const QRect okButton(control<QPushButton>(editor(), "XP_Button1")->mapTo(&editor(), QPoint(0, 0)), QSize(76, 28));
  EXPECT_TRUE(editor().rect().contains(okButton));
  maximise->click();
  EXPECT_FALSE(editor().maximised());
  EXPECT_EQ(editor().geometry(), QRect(40, 30, 508, 429));

  editor().findChild<QAbstractButton*>(QStringLiteral("CloseButton"))->click();
  EXPECT_FALSE(editor().isVisible());
}

}  // namespace
}  // namespace langyu::tocsin
