// The settings in a temporary registry store: defaults, what counts as a
// number, the zero replacements, the clamps and the saved texts.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <string>

#include "registry/RegistryKey.h"
#include "shell/DialogNumber.h"
#include "shell/SettingsStore.h"
#include "testsupport/TempDir.h"

namespace langyu::frostfall {
namespace {

using registry::Access;
using registry::Hive;
using registry::HiveLocations;
using registry::OpenMode;
using registry::RegistryKey;

class SettingsStoreTest : public ::testing::Test {
 protected:
  // The hives are kept in the test's own temporary folder, so the user's real settings are neither
  // read nor changed.
  HiveLocations locations() const { return HiveLocations::inFolder(dir_.path().string()); }

  // A failed ASSERT leaves only this helper, not the test that called it. The test then runs on
  // with whatever was stored so far.
  void store(const std::map<std::string, std::string>& values) {
    RegistryKey key(locations());
    ASSERT_TRUE(key.open(Hive::CurrentUser, kSettingsKey, OpenMode::CreateIfMissing, Access::ReadWrite));
    for (const auto& [name, value] : values) ASSERT_TRUE(key.writeString(name, value));
  }

  std::map<std::string, std::string> stored() const {
    std::map<std::string, std::string> out;
    RegistryKey key(locations());
    if (!key.open(Hive::CurrentUser, kSettingsKey, OpenMode::OpenExisting, Access::Read)) return out;
    // Asks only for the names in the option table, so a value written under any other name would
    // not appear in the result. Without the key the map is empty.
    for (const FrostOption& option : frostOptions()) {
      if (auto value = key.readString(option.name)) out[std::string(option.name)] = *value;
    }
    return out;
  }

  FrostSettings load() const {
    // Starts from the defaults, so a stored text that is no number shows up as the default of its
    // setting.
    FrostSettings s;
    SettingsStore(locations()).load(s);
    return s;
  }

  testing::TempDir dir_;
};

TEST_F(SettingsStoreTest, AnEmptyStoreGivesTheDefaults) {
  const FrostSettings s = load();
  EXPECT_EQ(s, FrostSettings{});
  // The defaults are spelled out as well, because the comparison above would still hold if a
  // default in FrostSettings were changed.
  EXPECT_EQ(s.flakes, 600);
  EXPECT_EQ(s.largestFlake, 3);
  EXPECT_EQ(s.windStrength, 10);
  EXPECT_EQ(s.colour(), 0x00FFFFFFu);
  EXPECT_EQ(s.widthPercent, 60);
  EXPECT_EQ(s.heightPercent, 60);
  EXPECT_EQ(s.crystals, 10);
  EXPECT_EQ(s.growth, 10);
  EXPECT_EQ(s.restartMinutes, 60);
}

TEST_F(SettingsStoreTest, AMissingKeyResetsSixSettingsAndKeepsCrystalsGrowthAndRestart) {
  // Loading changes the object it is given, so what was in it before matters. The values here
  // differ from the defaults to tell a reset setting from one left alone.
  FrostSettings s;
  s.flakes = 77;
  s.red = 1;
  s.crystals = 33;
  s.growth = 44;
  s.restartMinutes = 55;
  SettingsStore(locations()).load(s);
  EXPECT_EQ(s.flakes, 600);
  EXPECT_EQ(s.red, 255);
  EXPECT_EQ(s.crystals, 33);
  EXPECT_EQ(s.growth, 44);
  EXPECT_EQ(s.restartMinutes, 55);
}

struct LoadCase {
  std::string name;
  std::string value;
  std::string stored;
  // A pointer to a member lets one test body serve all the settings: the row names the field to
  // compare.
  int FrostSettings::*field;
  int expected;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface. TestWithParam would bring in a second Test base.
class SettingsLoad : public SettingsStoreTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsLoad, ReadsClampsAndReplaces) {
  const LoadCase& c = GetParam();
  store({{c.value, c.stored}});
  EXPECT_EQ(load().*c.field, c.expected);
}

// Zero is replaced before the limits apply, and only a zero that was stored: 0 crystals become 10,
// while -4 is raised to 0 and stays there. Colours are not clamped but cut to their low byte, so
// 511 gives 255 and -256 gives 0. A text may have 39 bytes: 3 digits and 36 blanks fit, one blank
// more and the default stays. The size has an upper limit only, which is why -5 and even INT_MIN
// come through.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsLoad,
    ::testing::Values(
        LoadCase{"Plain", "FLOCKEN", "1234", &FrostSettings::flakes, 1234},
        LoadCase{"FlakesAboveTheLimit", "FLOCKEN", "6000", &FrostSettings::flakes, 5000},
        LoadCase{"FlakesBelowTheLimit", "FLOCKEN", "1", &FrostSettings::flakes, 2},
        LoadCase{"BlanksSignAndTrailingText", "FLOCKEN", "  +700 flakes", &FrostSettings::flakes, 700},
        LoadCase{"LettersLeaveTheDefault", "FLOCKEN", "viele", &FrostSettings::flakes, 600},
        LoadCase{"EmptyLeavesTheDefault", "WINDSTAERKE", "", &FrostSettings::windStrength, 10},
        LoadCase{"FortyBytesDoNotFitTheBuffer", "FLOCKEN", "123" + std::string(37, ' '), &FrostSettings::flakes,
                 600},
        LoadCase{"ThirtyNineBytesFit", "FLOCKEN", "123" + std::string(36, ' '), &FrostSettings::flakes, 123},
        LoadCase{"NegativeSizeStays", "GROESSE", "-5", &FrostSettings::largestFlake, -5},
        LoadCase{"SizeAboveTheLimit", "GROESSE", "101", &FrostSettings::largestFlake, 100},
        LoadCase{"HugeNumberSaturates", "GROESSE", "-99999999999", &FrostSettings::largestFlake, INT_MIN},
        LoadCase{"WindAboveTheLimit", "WINDSTAERKE", "500", &FrostSettings::windStrength, 200},
        LoadCase{"WindBelowTheLimit", "WINDSTAERKE", "-3", &FrostSettings::windStrength, 0},
        LoadCase{"RedTakesItsLowByte", "R", "511", &FrostSettings::red, 255},
        LoadCase{"BlueTakesItsLowByteOfANegative", "B", "-256", &FrostSettings::blue, 0},
        LoadCase{"PercentAboveTheLimit", "FENSTERBREITE", "150", &FrostSettings::widthPercent, 100},
        LoadCase{"PercentZeroStays", "FENSTERHOEHE", "0", &FrostSettings::heightPercent, 0},
        LoadCase{"ZeroCrystalsBecomeTen", "KRISTALLE", "0", &FrostSettings::crystals, 10},
        LoadCase{"CrystalsAboveTheLimit", "KRISTALLE", "1000", &FrostSettings::crystals, 100},
        LoadCase{"NegativeCrystalsBecomeZero", "KRISTALLE", "-4", &FrostSettings::crystals, 0},
        LoadCase{"ZeroGrowthBecomesTen", "WACHSTUM", "0", &FrostSettings::growth, 10},
        LoadCase{"NegativeGrowthBecomesOne", "WACHSTUM", "-1", &FrostSettings::growth, 1},
        LoadCase{"ZeroRestartBecomesSixty", "NEUSTART", "0", &FrostSettings::restartMinutes, 60},
        LoadCase{"RestartBelowTheLimit", "NEUSTART", "1", &FrostSettings::restartMinutes, 2},
        LoadCase{"RestartAboveTheLimit", "NEUSTART", "121", &FrostSettings::restartMinutes, 120}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettingsStoreTest, ADoubleWordIsReadByItsBytesAsText) {
  RegistryKey key(locations());
  ASSERT_TRUE(key.open(Hive::CurrentUser, kSettingsKey, OpenMode::CreateIfMissing, Access::ReadWrite));
  // The number is stored with its lowest byte first, 37 30 30 00, which reads as the text "700"
  // with its closing zero.
  ASSERT_TRUE(key.writeInteger("FLOCKEN", 0x00303037));  // bytes '7' '0' '0' 0
  ASSERT_TRUE(key.writeInteger("WINDSTAERKE", 25));      // byte 25: no number
  // Closed before the store opens the same key for itself.
  key.close();
  const FrostSettings s = load();
  EXPECT_EQ(s.flakes, 700);
  EXPECT_EQ(s.windStrength, 10);
}

// The dialog's "确定": the typed texts, read as the dialog reads them, saved.
struct SaveCase {
  std::string name;
  int FrostSettings::*field;
  std::string typed;
  std::string value;
  std::string saved;
  // Can differ from the saved text, because loading applies its own rules to what it finds.
  int loadedBack;
};

class SettingsSave : public SettingsStoreTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SettingsSave, StoresTheClampedNumberAndLoadsItBack) {
  const SaveCase& c = GetParam();
  FrostSettings s;
  // The field takes the number just as the dialog reads it, not yet clamped. Bringing it into
  // range is left to save.
  s.*c.field = readDialogNumber(c.typed);
  ASSERT_TRUE(SettingsStore(locations()).save(s));
  EXPECT_EQ(stored()[c.value], c.saved);
  // Loads into a fresh object, so the value has to come from the store and not from s.
  EXPECT_EQ(load().*c.field, c.loadedBack);
}

// The dialog is stricter than the store: "42x" and "-5" count as 0, where loading would take the
// leading number. Saving clamps but does not replace zeros, so 0 crystals are stored as "0" and
// become 10 only when loaded, whereas 0 growth is stored as "1" and stays 1. 4294967295 has all 32
// bits set and turns into -1; 4294967296 no longer fits, reads as 0 and is raised to the minimum
// of 2 flakes.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsSave,
    ::testing::Values(SaveCase{"SixThousandFlakes", &FrostSettings::flakes, "6000", "FLOCKEN", "5000", 5000},
                      SaveCase{"LettersForFlakes", &FrostSettings::flakes, "abc", "FLOCKEN", "2", 2},
                      SaveCase{"ZeroCrystals", &FrostSettings::crystals, "0", "KRISTALLE", "0", 10},
                      SaveCase{"ZeroGrowth", &FrostSettings::growth, "0", "WACHSTUM", "1", 1},
                      SaveCase{"ZeroRestart", &FrostSettings::restartMinutes, "0", "NEUSTART", "2", 2},
                      SaveCase{"ZeroSize", &FrostSettings::largestFlake, "0", "GROESSE", "0", 0},
                      SaveCase{"NumberWithBlanks", &FrostSettings::windStrength, " 42 ", "WINDSTAERKE", "42", 42},
                      SaveCase{"NumberWithTrailingLetters", &FrostSettings::windStrength, "42x", "WINDSTAERKE", "0", 0},
                      SaveCase{"MinusSignIsNotANumber", &FrostSettings::heightPercent, "-5", "FENSTERHOEHE", "0", 0},
                      SaveCase{"AboveTwoToThe31BecomesNegative", &FrostSettings::largestFlake, "4294967295",
                               "GROESSE", "-1", -1},
                      SaveCase{"AboveThirtyTwoBitsReadsAsZero", &FrostSettings::flakes, "4294967296", "FLOCKEN", "2",
                               2}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettingsStoreTest, SavesEveryValueAsDecimalTextWithTheColourBytes) {
  FrostSettings s;
  s.setColour(0x00336699);  // red 0x99, green 0x66, blue 0x33
  ASSERT_TRUE(SettingsStore(locations()).save(s));
  const std::map<std::string, std::string> expected = {
      {"FLOCKEN", "600"},      {"GROESSE", "3"},        {"WINDSTAERKE", "10"}, {"R", "153"},
      {"G", "102"},            {"B", "51"},             {"FENSTERBREITE", "60"}, {"FENSTERHOEHE", "60"},
      {"KRISTALLE", "10"},     {"WACHSTUM", "10"},      {"NEUSTART", "60"}};
  // The colour is stored as three decimal numbers: 0x99 is 153, 0x66 is 102 and 0x33 is 51.
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(load().colour(), 0x00336699u);

  // Written in the order FLOCKEN ... FENSTERHOEHE, WACHSTUM, KRISTALLE, NEUSTART.
  const std::string hive = testing::TempDir::read((dir_.path() / "HKEY_CURRENT_USER.reg").string());
  std::size_t previous = 0;
  // The quotes belong to the search text. Without them "R" or "G" would be found inside longer
  // names such as GROESSE and the order would mean nothing.
  for (const char* name : {"\"FLOCKEN\"", "\"GROESSE\"", "\"WINDSTAERKE\"", "\"R\"", "\"G\"", "\"B\"",
                           "\"FENSTERBREITE\"", "\"FENSTERHOEHE\"", "\"WACHSTUM\"", "\"KRISTALLE\"",
                           "\"NEUSTART\""}) {
    const std::size_t at = hive.find(name);
    ASSERT_NE(at, std::string::npos) << name;
    // Strictly greater works from the first name on, because the key's header comes before the
    // values and no name can be at position 0.
    EXPECT_GT(at, previous) << name;
    previous = at;
  }
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenReportsFailureAndKeepsWhatWasThere) {
  // The hive file has to exist before the permissions are taken away, so that there is an old
  // value to keep.
  store({{"FLOCKEN", "900"}});
  // Both the folder and the file lose write permission: the one prevents putting a new file in
  // place, the other writing into the old one. Reading stays possible for the load at the end.
  std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::filesystem::permissions(dir_.path() / "HKEY_CURRENT_USER.reg", std::filesystem::perms::owner_read);
  FrostSettings s;
  s.flakes = 1000;
  const Outcome<void> saved = SettingsStore(locations()).save(s);
  ASSERT_FALSE(saved);
  // The reason has to name the folder, so that whoever reads the message learns where saving
  // failed.
  EXPECT_NE(saved.failure().reason().find(dir_.path().string()), std::string::npos) << saved.failure().reason();
  // Neither the new 1000 nor the default 600: the failed save left the stored text whole.
  EXPECT_EQ(load().flakes, 900);
}

}  // namespace
}  // namespace langyu::frostfall
