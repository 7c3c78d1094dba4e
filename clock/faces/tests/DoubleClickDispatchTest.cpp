/*
 * Checks that dispatchDoubleClick passes the stored DblClick number to the host: 0, 1, 7, 12 and a
 * padded 3 arrive, while 13, -1, fractions, text, and an empty or missing value reach no action.
 */
#include <gtest/gtest.h>

#include "faces/DoubleClickDispatch.h"
#include "faces/tests/FaceTestFolder.h"

using namespace langyu::faces;
using namespace langyu::faces::testing;

namespace {

TEST(DoubleClickDispatch, HandsTheStoredActionToTheHostAtEachDoubleClick) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"0", {0}},   {"1", {1}},   {"7", {7}}, {"12", {12}}, {" 3 ", {3}},
      {"13", {}},   {"-1", {}},   {"", {}},   {"abc", {}},  {"1.5", {}},
  };
  FaceTestFolder folder;
  // One CIniFile serves every case while the folder rewrites the value, so a number remembered
  // from an earlier dispatch would fail here.
  CIniFile settings;
  settings.SpecifyIni(folder.iniPath());
  for (const auto& [stored, expected] : cases) {
    folder.set("Settings", "DblClick", stored);
    FakeHost host;
    dispatchDoubleClick(settings, host);
    EXPECT_EQ(host.actions, expected) << stored;
  }
}

TEST(DoubleClickDispatch, AMissingValueDoesNothing) {
  FaceTestFolder folder;
  folder.remove("Settings", "DblClick");
  CIniFile settings;
  settings.SpecifyIni(folder.iniPath());
  FakeHost host;
  dispatchDoubleClick(settings, host);
  EXPECT_TRUE(host.actions.empty());
}

}  // namespace
