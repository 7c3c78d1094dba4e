// The settings dialog against a temporary registry store: its controls,
// loading, "确定", "取消" and the colour picker.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "registry/RegistryKey.h"
#include "shell/CConfigDialog.h"
#include "testsupport/TempDir.h"

namespace langyu::frostfall {
namespace {

using registry::Access;
using registry::Hive;
using registry::HiveLocations;
using registry::OpenMode;
using registry::RegistryKey;

// GoogleTest builds a new fixture for each test, so each has its own folder and begins without
// stored settings. The dialogs are locals of the test bodies and are gone before dir_ is
// destroyed.
class ConfigDialogTest : public ::testing::Test {
 protected:
  HiveLocations locations() const { return HiveLocations::inFolder(dir_.path().string()); }
  // Reads through a key of its own, past the dialog and its store, so the result is what was
  // really written. A missing key gives nullopt.
  std::optional<std::string> stored(const char* name) const {
    RegistryKey key(locations());
    if (!key.open(Hive::CurrentUser, kSettingsKey, OpenMode::OpenExisting, Access::Read)) return std::nullopt;
    return key.readString(name);
  }
  // OpenExisting matters: a mode that creates the key would make the answer true just by asking.
  bool keyExists() const {
    RegistryKey key(locations());
    return key.open(Hive::CurrentUser, kSettingsKey, OpenMode::OpenExisting, Access::Read).ok();
  }

  // The controls carry their numeric ids in their object names, such as edit1000; an id without a
  // control gives null.
  static QLineEdit* edit(const QDialog& d, int id) { return d.findChild<QLineEdit*>(QString("edit%1").arg(id)); }
  static QPushButton* button(const QDialog& d, int id) {
    return d.findChild<QPushButton*>(QString("button%1").arg(id));
  }

  testing::TempDir dir_;
};

TEST_F(ConfigDialogTest, HasTheCaptionGroupsLabelsEditsAndButtons) {
  const SettingsStore store(locations());
  CConfigDialog dialog(store, "");
  EXPECT_EQ(dialog.windowTitle(), QString("Kelvar Frostfall 设置  "));
  EXPECT_EQ(QFontInfo(dialog.font()).family(), QString("Noto Serif CJK SC"));
  QStringList groups;
  for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) groups << box->title();
  EXPECT_EQ(groups, (QStringList{"雪花", "冰晶", "识别窗口大小", "通用"}));
  QStringList labels;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  for (const char* text : {"雪花数目:", "雪花大小:", "风的力量:", "雪花颜色:", "生成冰晶的最大数目:", "生长的最大速度:",
                           "最大宽(桌面尺寸的百分比):", "最大高(桌面尺寸的百分比):", "重启屏幕保护每", "分钟"}) {
    EXPECT_TRUE(labels.contains(QString(text))) << text;
  }
  const QLabel* banner = dialog.findChild<QLabel*>("banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->size(), QSize(500, 117));
  EXPECT_TRUE(dialog.findChild<QLabel*>("website")->text().contains("网站"));
  for (int id : {1000, 1001, 1003, 1008, 1009, 1010, 1011, 1012}) EXPECT_NE(edit(dialog, id), nullptr) << id;
  EXPECT_EQ(button(dialog, 1004)->text(), QString("改变"));
  EXPECT_EQ(button(dialog, 1)->text(), QString("确定"));
  EXPECT_EQ(button(dialog, 2)->text(), QString("取消"));
}

TEST_F(ConfigDialogTest, OpeningWritesTheLoadedNumbersIntoTheEditBoxes) {
  {
    // The key lives in a block of its own, so it is destroyed before the dialog reads the same
    // values.
    RegistryKey key(locations());
    ASSERT_TRUE(key.open(Hive::CurrentUser, kSettingsKey, OpenMode::CreateIfMissing, Access::ReadWrite));
    ASSERT_TRUE(key.writeString("FLOCKEN", "6000"));
    ASSERT_TRUE(key.writeString("KRISTALLE", "0"));
    ASSERT_TRUE(key.writeString("GROESSE", "-4"));
  }
  const SettingsStore store(locations());
  CConfigDialog dialog(store, "");
  // Loading brings 6000 down to 5000 and turns a crystal count of 0 into 10, but leaves the size
  // of -4 as it is. Edit 1012 shows 60 because no NEUSTART was stored.
  EXPECT_EQ(edit(dialog, 1000)->text(), QString("5000"));
  EXPECT_EQ(edit(dialog, 1010)->text(), QString("10"));
  EXPECT_EQ(edit(dialog, 1001)->text(), QString("-4"));
  EXPECT_EQ(edit(dialog, 1012)->text(), QString("60"));
}

TEST_F(ConfigDialogTest, OkReadsTheEditBoxesSavesTheClampedValuesAndCloses) {
  const SettingsStore store(locations());
  CConfigDialog dialog(store, "");
  edit(dialog, 1000)->setText("6000");
  edit(dialog, 1001)->setText("viel");
  edit(dialog, 1010)->setText("0");
  edit(dialog, 1011)->setText("0");
  edit(dialog, 1012)->setText("0");
  // click() runs the button's handler before it returns, so the dialog needs no event loop and is
  // not shown.
  button(dialog, 1)->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(stored("FLOCKEN"), "5000");
  // Text that is not a number is read as 0, which the size keeps.
  EXPECT_EQ(stored("GROESSE"), "0");
  // Saving keeps a crystal count of 0; it becomes 10 only on loading, as in the test above. Growth
  // and restart are raised to their lowest values, 1 and 2.
  EXPECT_EQ(stored("KRISTALLE"), "0");
  EXPECT_EQ(stored("WACHSTUM"), "1");
  EXPECT_EQ(stored("NEUSTART"), "2");
  EXPECT_EQ(stored("R"), "255");
}

TEST_F(ConfigDialogTest, AColourChosenAndThenCancelledStoresNothing) {
  const SettingsStore store(locations());
  // Starts at a value that no colour has, so the check below also fails if the picker is not
  // called.
  int offered = -1;
  CConfigDialog dialog(store, "", [&](std::uint32_t current, QWidget*) {
    offered = static_cast<int>(current);
    return std::optional<std::uint32_t>(0x00102030);
  });
  button(dialog, 1004)->click();
  EXPECT_EQ(offered, 0x00FFFFFF);
  // The chosen colour is in the dialog's settings at once but reaches the registry only through
  // button 1; after button 2 not even the key exists.
  EXPECT_EQ(dialog.settings().colour(), 0x00102030u);
  button(dialog, 2)->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(keyExists());
}

TEST_F(ConfigDialogTest, AColourChosenAndConfirmedIsStoredAsItsThreeBytes) {
  const SettingsStore store(locations());
  CConfigDialog dialog(store, "", [](std::uint32_t, QWidget*) { return std::optional<std::uint32_t>(0x00102030); });
  button(dialog, 1004)->click();
  button(dialog, 1)->click();
  // Red is the lowest byte: 0x00102030 has red 0x30 = 48, green 0x20 = 32 and blue 0x10 = 16.
  EXPECT_EQ(stored("R"), "48");
  EXPECT_EQ(stored("G"), "32");
  EXPECT_EQ(stored("B"), "16");
}

TEST_F(ConfigDialogTest, ACancelledPickerKeepsTheColour) {
  const SettingsStore store(locations());
  CConfigDialog dialog(store, "", [](std::uint32_t, QWidget*) { return std::optional<std::uint32_t>(); });
  button(dialog, 1004)->click();
  EXPECT_EQ(dialog.settings().colour(), 0x00FFFFFFu);
}

// "改变" opens the platform's colour picker, which speaks Chinese like the
// rest of the dialog. The picker is read and cancelled from inside its own loop.
TEST_F(ConfigDialogTest, ThePlatformsColourPickerSpeaksChinese) {
  const SettingsStore store(locations());
  CConfigDialog dialog(store, "");
  QString title;
  QStringList buttons;
  // Has to be queued before the click, which doesn't return until the picker is closed. The timer
  // fires inside the picker's own event loop; without the reject() there the test would hang.
  QTimer::singleShot(0, [&] {
    auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(picker, nullptr);
    title = picker->windowTitle();
    for (const QAbstractButton* b : picker->findChild<QDialogButtonBox*>()->buttons()) buttons << b->text();
    picker->reject();
  });
  button(dialog, 1004)->click();
  EXPECT_EQ(title, QString("选择颜色"));
  // The order of the buttons in a dialog depends on the platform's style, so the texts are sorted
  // before they are compared.
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"取消", "确定"}));
  EXPECT_EQ(dialog.settings().colour(), 0x00FFFFFFu);
}

}  // namespace
}  // namespace langyu::frostfall
