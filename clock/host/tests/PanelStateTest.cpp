// What the panel's start-up takes from save.ini, without any window: the
// delivered file, and stored texts that must keep a control as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/PanelState.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "testsupport/TempDir.h"

namespace langyu::clock {
namespace {

// Each test gets its own folder and a save.ini holding the delivered values, so a test only names
// what differs from them.
class PanelStateTest : public ::testing::Test {
 protected:
  PanelStateTest() {
    ini_.SpecifyIni(saveini::pathIn(QString::fromStdString(dir_.path().string())));
    for (const auto& [key, value] : saveini::deliveredSaveIni()) saveini::write(ini_, key, QString::fromStdString(value));
  }

  // Changes are written to the file and stay there for later calls in the same test; a caller that
  // wants the delivered state back must write it back.
  PanelState load(const std::vector<std::pair<saveini::Key, QString>>& changes = {}) {
    for (const auto& [key, value] : changes) saveini::write(ini_, key, value);
    return loadPanelState(ini_);
  }

  langyu::testing::TempDir dir_;
  CIniFile ini_;
};

TEST_F(PanelStateTest, TheDeliveredFileShowsTheAnalogFaceWithTheMaleChime) {
  const PanelState s = load();
  // A face has two values here: shown decides whether it appears, while shownBox is the state for
  // its check box and may be empty, which leaves the box as it is. Arrays count from 0, so
  // faces[0] is face 1.
  EXPECT_TRUE(s.faces[0].shown);
  EXPECT_EQ(s.faces[0].shownBox, Qt::Checked);
  EXPECT_FALSE(s.faces[1].shown);
  EXPECT_EQ(s.faces[1].shownBox, Qt::Unchecked);
  EXPECT_EQ(s.faces[2].skinName.toStdString(), saveini::kDeliveredSkinNames[2]);
  EXPECT_EQ(s.digitStrip.toStdString(), saveini::kDeliveredDigitStrip);
  EXPECT_EQ(s.faces[0].alpha, 255);
  EXPECT_EQ(s.faces[0].handColours[0], QColor(220, 38, 38));
  EXPECT_EQ(s.faces[2].handColours[0], std::nullopt);  // the digital face has no hands
  EXPECT_EQ(s.chimeBox, Qt::Checked);
  EXPECT_EQ(s.soundOption, 1);
  EXPECT_EQ(s.autoAlpha, 100);
  EXPECT_EQ(s.autoAlphaTimer, "5000");
  EXPECT_FALSE(s.autoTransparency);
  // Compared with a value because clickThrough is optional: EXPECT_FALSE would ask whether it
  // holds anything, not whether it is false.
  EXPECT_EQ(s.clickThrough, false);
  EXPECT_EQ(s.menuStyle, 0);
  EXPECT_EQ(s.doubleClickAction, 0);
  EXPECT_FALSE(s.randomSkins);
  EXPECT_FALSE(s.startHidden);
}

TEST_F(PanelStateTest, StoredTextsReadAsTheControlsTakeThem) {
  struct Case {
    saveini::Key key;
    QString stored;
    std::function<void(const PanelState&)> check;
  };
  // Mostly, a text outside a control's range gives no value: alpha 0 and 256 are refused, and so
  // is double-click 13, one past the last of the 13 items. A sound option of "4" falls back to 1
  // instead. Two settings read against expectation: kEnabled "0" turns click-through on, since it
  // stores whether the mouse is taken, and kRnd "0" turns random skins on while "-1" turns them
  // off.
  const Case cases[] = {
      {saveini::face(2).peak, "2", [](const PanelState& s) {
         EXPECT_EQ(s.faces[1].shownBox, Qt::PartiallyChecked);  // grey, and the face stays hidden
         EXPECT_FALSE(s.faces[1].shown);
       }},
      {saveini::face(1).peak, " 1 ", [](const PanelState& s) { EXPECT_TRUE(s.faces[0].shown); }},
      {saveini::face(1).peak, "yes", [](const PanelState& s) {
         // An unreadable text leaves the box alone but still hides the face, although the
         // delivered file shows it.
         EXPECT_EQ(s.faces[0].shownBox, std::nullopt);
         EXPECT_FALSE(s.faces[0].shown);
       }},
      {saveini::face(1).Alpha, "0", [](const PanelState& s) { EXPECT_EQ(s.faces[0].alpha, std::nullopt); }},
      {saveini::face(1).Alpha, "256", [](const PanelState& s) { EXPECT_EQ(s.faces[0].alpha, std::nullopt); }},
      {saveini::kAutoAlpha, "19", [](const PanelState& s) { EXPECT_EQ(s.autoAlpha, std::nullopt); }},
      {saveini::kAutoAlpha, "150", [](const PanelState& s) { EXPECT_EQ(s.autoAlpha, 150); }},
      {saveini::kAutoAlphaValue, "1", [](const PanelState& s) {
         // One stored text feeds both the running state and the check box, so the two have to
         // agree.
         EXPECT_TRUE(s.autoTransparency);
         EXPECT_EQ(s.autoTransparencyBox, Qt::Checked);
       }},
      {saveini::kSoundSex, "3", [](const PanelState& s) { EXPECT_EQ(s.soundOption, 3); }},
      {saveini::kSoundSex, "4", [](const PanelState& s) { EXPECT_EQ(s.soundOption, 1); }},
      {saveini::kEnabled, "0", [](const PanelState& s) { EXPECT_EQ(s.clickThrough, true); }},
      {saveini::kEnabled, "", [](const PanelState& s) { EXPECT_EQ(s.clickThrough, std::nullopt); }},
      {saveini::kMenuStyle, "5", [](const PanelState& s) { EXPECT_EQ(s.menuStyle, std::nullopt); }},
      {saveini::kDblClick, "12", [](const PanelState& s) { EXPECT_EQ(s.doubleClickAction, 12); }},
      {saveini::kDblClick, "13", [](const PanelState& s) { EXPECT_EQ(s.doubleClickAction, std::nullopt); }},
      {saveini::kRnd, "0", [](const PanelState& s) { EXPECT_TRUE(s.randomSkins); }},
      {saveini::kRnd, "-1", [](const PanelState& s) { EXPECT_FALSE(s.randomSkins); }},
      {saveini::kMinimize, "1", [](const PanelState& s) { EXPECT_TRUE(s.startHidden); }},
      {saveini::face(2).fingerColor[1], "red", [](const PanelState& s) {
         // A hand colour that is no number is left out, and the control keeps the colour it has.
         EXPECT_EQ(s.faces[1].handColours[1], std::nullopt);
       }},
  };
  for (const Case& c : cases) {
    // Names the setting and the text under test in each failure, as the checks inside the lambdas
    // do not say which row they belong to.
    SCOPED_TRACE(std::string(c.key.section) + "/" + std::string(c.key.name) + "=" + c.stored.toStdString());
    const std::string delivered = saveini::deliveredValue(c.key);
    c.check(load({{c.key, c.stored}}));
    // Puts the delivered value back for the next row; the state returned is not needed. Without
    // this, face 1 hidden by "yes" would stay hidden in the rows that follow.
    load({{c.key, QString::fromStdString(delivered)}});
  }
}

}  // namespace
}  // namespace langyu::clock
