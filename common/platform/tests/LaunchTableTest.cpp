/*
 * Tests the table that translates Windows-style command lines into programs, targets or desktop
 * actions, and the runner that carries them out. Text is parsed into entries, each with
 * alternatives in order of preference; resolve finds the entry for a command line and fills in the
 * folders, and LaunchTableRunner picks an alternative and passes it to a Launcher or
 * DesktopCommands. The table tests compare resolved alternatives with kLaunches, which also serves
 * to show that a bad user file does no harm. The runner test uses mocks, so no program is really
 * started.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptFolder.h"
#include "files/FileAccess.h"
#include "platform/launch/LaunchTable.h"
#include "platform/launch/LaunchTableRunner.h"
#include "testsupport/FailureReason.h"
#include "testsupport/HostileFiles.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::failureReason;
using langyu::testing::TempDir;
using ::testing::_;
using ::testing::Return;
using Kind = LaunchAlternative::Kind;

// The first folder is what {program} stands for in the table. The second appears in the L13
// command line, so both have to be filled in for every row of kLaunches to match.
const LaunchFolders kFolders{"/opt/langyu", "/home/u/.local/share/langyu/system"};

// Each of these three helpers fills just the field its kind uses and leaves the others at their
// defaults, so an equality check also catches a stray value in an unused field.
LaunchAlternative run(Argv argv) { return {Kind::Run, std::move(argv), {}, {}}; }
LaunchAlternative open(std::string target) { return {Kind::Open, {}, std::move(target), {}}; }
LaunchAlternative action(DesktopAction a) { return {Kind::Do, {}, {}, a}; }

// The launch table's command lines as the programs build them (program folder
// and Windows folder joined with a backslash), and what each means here.
struct LaunchCase {
  const char* id;
  std::string commandLine;
  LaunchAlternative first;
  // Whether more alternatives follow the first; their contents are not compared.
  bool hasFallbacks;
};

// L7 and L10 differ only in the number at the end yet lead to different programs, so the whole
// command line has to take part in the match, not just the name of the .cpl file. L10 also ends in
// a blank, which must not matter.
const LaunchCase kLaunches[] = {
    {"L1", "/opt/langyu\\Tocsin.exe", run({"/opt/langyu/Tocsin"}), false},
    {"L2", "rundll32.exe shell32.dll,Control_RunDLL timedate.cpl,,0", run({"gnome-control-center", "datetime"}), true},
    {"L3", "rundll32.exe user32.dll, LockWorkStation", action(DesktopAction::LockSession), false},
    {"L4", "/opt/langyu\\OFF.exe", run({"/opt/langyu/OFF"}), false},
    {"L5", "/opt/langyu\\TOOL\\desktop.exe", run({"/opt/langyu/TOOL/desktop"}), false},
    {"L6", "/opt/langyu\\WallPaper.exe", run({"/opt/langyu/WallPaper"}), false},
    {"L7", "rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,0", run({"gnome-control-center", "background"}), true},
    {"L8", "/opt/langyu\\data\\boy.wav", open("/opt/langyu/data/boy.wav"), false},
    {"L9", "/opt/langyu\\data\\girl.wav", open("/opt/langyu/data/girl.wav"), false},
    {"L10", "rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,1 ", run({"xscreensaver-settings"}), true},
    {"L11", "/opt/langyu\\TOOL\\time.exe", run({"/opt/langyu/TOOL/time"}), false},
    {"L12", "/opt/langyu\\TOOL\\picture.exe", run({"/opt/langyu/TOOL/picture"}), false},
    {"L13", "/home/u/.local/share/langyu/system\\Lumora.scr /c",
     run({"/home/u/.local/share/langyu/system/Lumora.scr", "/c"}), false},
    {"system information", "MSINFO32.EXE", run({"hardinfo"}), true},
};

TEST(LaunchTable, ShippedTableParsesCleanlyAndIsTheBuiltInOne) {
  const auto shipped = files::readWholeFile(LANGYU_SOURCE_LAUNCH_TABLE);
  ASSERT_TRUE(shipped);
  // The shipped file and the text built into the program must agree byte for byte, so a change to
  // one needs the same change to the other.
  EXPECT_EQ(*shipped, defaultLaunchTableText());
  std::vector<std::string> problems;
  const LaunchTable table = LaunchTable::parse(*shipped, &problems);
  EXPECT_THAT(problems, ::testing::IsEmpty());
  // One entry for each row of kLaunches; a new entry needs a new row there and new counts here and
  // in the tests that load a user file.
  EXPECT_EQ(table.entries().size(), 14u);
}

TEST(LaunchTable, EveryLaunchMapsAsIntended) {
  const LaunchTable table = LaunchTable::builtIn();
  for (const LaunchCase& c : kLaunches) {
    const auto alternatives = table.resolve(c.commandLine, kFolders);
    ASSERT_TRUE(alternatives) << c.id;
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(alternatives->empty()) << c.id;
    EXPECT_EQ(alternatives->front(), c.first) << c.id;
    EXPECT_EQ(alternatives->size() > 1, c.hasFallbacks) << c.id;
  }
}

TEST(LaunchTable, CommandLinesMatchRegardlessOfCaseSlashesAndOuterBlanks) {
  const LaunchTable table = LaunchTable::builtIn();
  for (const char* variant : {"/OPT/LANGYU/tocsin.EXE", "  /opt/langyu\\Tocsin.exe  ", "/opt/langyu/Tocsin.exe"}) {
    const auto alternatives = table.resolve(variant, kFolders);
    ASSERT_TRUE(alternatives) << variant;
    EXPECT_EQ(alternatives->front(), run({"/opt/langyu/Tocsin"}));
  }
  // This is L10 without its trailing blank and with the program name in capitals.
  EXPECT_TRUE(table.resolve("RUNDLL32.EXE shell32.dll,Control_RunDLL desk.cpl,,1", kFolders));
  // Tolerance ends at case, slashes and outer blanks: an extra argument or another folder makes it
  // a different command line, and there is no match.
  EXPECT_FALSE(table.resolve("/opt/langyu\\Tocsin.exe /x", kFolders));
  EXPECT_FALSE(table.resolve("/elsewhere\\Tocsin.exe", kFolders));
}

TEST(LaunchTable, FoldersWithBlanksStayOneArgument) {
  const LaunchFolders folders{"/opt/my clock", "/home/u/my system"};
  // The folder's own blank must not split the path. Splitting after the folder is filled in would
  // give three words, starting with "/home/u/my", instead of the two expected.
  const auto l13 = LaunchTable::builtIn().resolve("/home/u/my system\\Lumora.scr /c", folders);
  ASSERT_TRUE(l13);
  EXPECT_EQ(l13->front(), run({"/home/u/my system/Lumora.scr", "/c"}));
}

TEST(LaunchTable, WordsSplitAtBlanksAndQuotesGroupThem) {
  // Inside quotes a backslash escapes only a quote or another backslash, so \n stays as two
  // characters; outside quotes it is an ordinary character, which keeps Windows paths whole. A
  // pair of quotes with nothing between them is an empty word, and an unclosed quote yields
  // nothing rather than a partial list.
  const std::pair<const char*, std::optional<Argv>> cases[] = {
      {"gnome-control-center datetime", Argv{"gnome-control-center", "datetime"}},
      {"  a\t b  ", Argv{"a", "b"}},
      {R"("/opt/my tools/x" --name="a b")", Argv{"/opt/my tools/x", "--name=a b"}},
      {R"("say \"hi\" \\ \n")", Argv{R"(say "hi" \ \n)"}},
      {R"(C:\path\x "")", Argv{R"(C:\path\x)", ""}},
      {R"(open "quote)", std::nullopt},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(splitWords(text), words) << text;
}

TEST(LaunchTable, MalformedLinesAreSkippedAndNamed) {
  const char* text =
      "stray = line\n"
      "[{program}\\Tocsin.exe]\n"
      "run = \"unclosed\n"
      "start = x\n"
      "do = dance\n"
      "nothing here\n"
      "run = /usr/bin/tocsin --quiet\n"
      "[{program}\\tocsin.exe]\n"
      "run = /never\n"
      "[broken\n";
  std::vector<std::string> problems;
  const LaunchTable table = LaunchTable::parse(text, &problems);
  // The seven are the line before any section, the unclosed quote, the unknown key, the unknown
  // action, the line without an equals sign, the section repeated in other letter case, and the
  // unclosed header. The line under the repeated section is dropped along with it and not counted
  // again.
  EXPECT_EQ(problems.size(), 7u);
  ASSERT_EQ(table.entries().size(), 1u);
  // Bad lines cost only themselves: the good run line of the same section survives. Comparing the
  // whole list also shows that /never was not added to it.
  EXPECT_EQ(table.entries()[0].alternatives, std::vector<LaunchAlternative>{run({"/usr/bin/tocsin", "--quiet"})});
}

TEST(LaunchTable, TheUsersFileWinsAndTheBuiltInTableFillsTheRest) {
  TempDir dir;
  const std::string file = dir.write("launch.ini",
                                     "; mine\n"
                                     "[{program}\\Tocsin.exe]\n"
                                     "run = /usr/local/bin/my-alarm \"{program}/alarm data\"\n");
  const LaunchTable table = LaunchTable::load(file);
  // The folder is filled in inside the quoted word, so the result stays one argument in spite of
  // its blank.
  EXPECT_EQ(table.resolve("/opt/langyu\\Tocsin.exe", kFolders)->front(),
            run({"/usr/local/bin/my-alarm", "/opt/langyu/alarm data"}));
  EXPECT_EQ(table.resolve("/opt/langyu\\OFF.exe", kFolders)->front(), run({"/opt/langyu/OFF"}));
  // A missing file is the normal case of a user without changes and gives the full built-in table.
  EXPECT_EQ(LaunchTable::load(dir.file("missing.ini")).entries().size(), 14u);
}

// A launch.ini that is no settings file: a pipe, a device, a folder or a huge
// file is refused at once with its reason among the problems, junk is read
// as far as it goes; every launch still resolves (from the built-in table
// where the file gives nothing) and the file stays as it is.
TEST(LaunchTable, AHostileLaunchIniLeavesTheBuiltInTableAndIsNotTouched) {
  for (const langyu::testing::HostileShape& shape : langyu::testing::hostileShapes()) {
    TempDir dir;
    const std::string file = dir.file("launch.ini");
    // The text offered maps Tocsin to the same program as the built-in table does. The
    // expectations below therefore hold whether a shape lets the file be read or not.
    shape.make(file, "[{program}\\Tocsin.exe]\r\nrun = {program}/Tocsin\r\n");
    // Taken before loading, so that the comparison at the end of the round shows whether load
    // changed, replaced or removed the file.
    const std::string before = langyu::testing::snapshot(file);
    std::vector<std::string> problems;
    const LaunchTable table = LaunchTable::load(file, &problems);
    for (const LaunchCase& launch : kLaunches) {
      const auto resolved = table.resolve(launch.commandLine, kFolders);
      ASSERT_TRUE(resolved) << shape.name << " " << launch.id;
      EXPECT_EQ(resolved->front(), launch.first) << shape.name << " " << launch.id;
    }
    if (shape.read == langyu::testing::HostileShape::Read::Refused) {
      // Only a refused file has to be named among the problems; for the other shapes nothing is
      // demanded of the list.
      EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                              [&](const std::string& p) { return p.find(file) != std::string::npos; }))
          << shape.name;
    }
    EXPECT_EQ(langyu::testing::snapshot(file), before) << shape.name;
  }
}

TEST(LaunchTable, AddressesAreNamedSettingsThatShipEmpty) {
  const LaunchTable shipped = LaunchTable::builtIn();
  for (const char* name : {"home-page", "skin-download", "feedback"}) {
    EXPECT_FALSE(shipped.address(name)) << name;
    // An empty setting and an unknown name both give no address, so the list itself is searched to
    // tell them apart: an unknown name would count 0, a repeated one 2.
    EXPECT_EQ(std::count_if(shipped.addresses().begin(), shipped.addresses().end(),
                            [&](const auto& entry) { return entry.first == name; }),
              1)
        << name << " is named once, left empty";
  }

  TempDir dir;
  const std::string file = dir.write("launch.ini",
                                     "[Addresses]\n"
                                     "Home-Page = https://clock.example.org/?a=1&b=2 \n"
                                     "feedback =\n"
                                     "home-page = https://second.example.org/\n"
                                     "no equals sign\n"
                                     "[addresses]\n"
                                     "skin-download = https://third.example.org/\n");
  std::vector<std::string> problems;
  const LaunchTable mine = LaunchTable::load(file, &problems);
  // Names are compared without regard to case, so Home-Page and home-page are one setting and its
  // second line loses. Only the first equals sign separates name from value, which is why the
  // query part of the address stays whole.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"home-page", "https://clock.example.org/?a=1&b=2"},  // the first of a repeated name, trimmed
      {"HOME-PAGE", "https://clock.example.org/?a=1&b=2"},
      {"feedback", std::nullopt},                           // named but empty
      {"skin-download", std::nullopt},                      // only in the repeated section, from the built-in table
      {"weather", std::nullopt},
  };
  for (const auto& [name, address] : cases) EXPECT_EQ(mine.address(name), address) << name;
  // The repeated home-page, the line without an equals sign and the repeated section. An empty
  // value such as feedback is allowed and not counted.
  EXPECT_EQ(problems.size(), 3u);
  EXPECT_EQ(mine.entries().size(), 14u);  // [addresses] is no command line
  EXPECT_FALSE(mine.resolve("addresses", kFolders));
}

// Stands in for the real launcher, so the test sees which command the runner chose, and in which
// window state, while nothing is started.
class MockLauncher : public Launcher {
 public:
  MOCK_METHOD(Outcome<void>, start, (const Argv&, WindowState), (override));
  MOCK_METHOD(Outcome<void>, startWithFallbacks, (const std::vector<Argv>&, WindowState), (override));
  MOCK_METHOD(Outcome<void>, open, (const std::string&, OpenFailureReport), (override));
};

class MockDesktop : public DesktopCommands {
 public:
  MOCK_METHOD(Outcome<void>, startScreenSaver, (), (override));
  MOCK_METHOD(Outcome<void>, lockSession, (), (override));
  MOCK_METHOD(Outcome<void>, openCdDoor, (), (override));
  MOCK_METHOD(Outcome<void>, closeCdDoor, (), (override));
};

TEST(LaunchTableRunner, CarriesOutTheFirstAlternativeThatCanBeCarriedOut) {
  TempDir program;
  testing::writeScript(program, "Tocsin", "exit 0");
  TempDir tools;
  testing::writeScript(tools, "time-admin", "exit 0");  // the only date and time tool "installed"
  // Only the tools folder is searched from here on, so programs installed on the test machine
  // cannot change which alternative is chosen.
  testing::PathOverride path(tools.path());
  const LaunchFolders folders{program.path(), "/nowhere"};
  ::testing::StrictMock<MockLauncher> launcher;
  ::testing::StrictMock<MockDesktop> desktop;
  LaunchTableRunner runner(LaunchTable::builtIn(), folders, launcher, desktop);
  const std::string programFolder = program.path();

  // Each expectation is set just before the run it belongs to. The mocks are strict, so a call to
  // any other method, or with other arguments, fails the test.
  EXPECT_CALL(launcher, start(Argv{programFolder + "/Tocsin"}, WindowState::Normal)).WillOnce(Return(Outcome<void>{}));
  EXPECT_TRUE(runner.run(programFolder + "\\Tocsin.exe", WindowState::Normal));

  // The table prefers gnome-control-center here, but it is not on the path. The runner has to pass
  // over it without a start attempt and reach time-admin, keeping the window state.
  EXPECT_CALL(launcher, start(Argv{"time-admin"}, WindowState::Minimised)).WillOnce(Return(Outcome<void>{}));
  EXPECT_TRUE(runner.run("rundll32.exe shell32.dll,Control_RunDLL timedate.cpl,,0", WindowState::Minimised));

  EXPECT_CALL(desktop, lockSession()).WillOnce(Return(Outcome<void>{}));
  EXPECT_TRUE(runner.run("rundll32.exe user32.dll, LockWorkStation", WindowState::Minimised));

  // A failure to open comes back to the caller as the result of run and is not turned into
  // success.
  EXPECT_CALL(launcher, open(programFolder + "/data/girl.wav", _)).WillOnce(Return(Failure("x")));
  EXPECT_FALSE(runner.run(programFolder + "\\data\\girl.wav", WindowState::Maximised));

  // A later failure of the opener reaches the caller's report.
  std::string reported;
  // Here open succeeds and yet reports a failure, as happens when the opener starts but ends
  // badly. The result and the report are separate channels, and run has to pass on both.
  EXPECT_CALL(launcher, open(programFolder + "/data/boy.wav", _))
      .WillOnce([](const std::string&, OpenFailureReport report) {
        report("无法打开：boy.wav");
        return Outcome<void>{};
      });
  EXPECT_TRUE(runner.run(programFolder + "\\data\\boy.wav", WindowState::Maximised,
                         [&](const std::string& why) { reported = why; }));
  EXPECT_EQ(reported, "无法打开：boy.wav");

  // Nothing installed: the first program is tried, so its absence is what the user reads.
  EXPECT_CALL(launcher, start(Argv{"gnome-control-center", "background"}, WindowState::Minimised))
      .WillOnce(Return(Failure("找不到程序：gnome-control-center")));
  // With no alternative installed the runner still makes one attempt, with the first, and returns
  // that launcher's message unchanged.
  EXPECT_EQ(failureReason(runner.run("rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,0", WindowState::Minimised)),
            "找不到程序：gnome-control-center");

  // An unknown command line reaches neither mock; the runner answers itself and quotes the command
  // in its message.
  EXPECT_EQ(failureReason(runner.run("notepad.exe", WindowState::Normal)),
            "启动表 launch.ini 中没有这条命令：notepad.exe");
}

}  // namespace
}  // namespace langyu::platform
