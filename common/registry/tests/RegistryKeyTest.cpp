/*
 * Exercises RegistryKey against real hive files in temporary folders. Most tests open a key
 * through the fixture, write or delete values, and then compare the file's bytes or read the
 * values back through a second accessor, since the file is all that two accessors share. Others
 * put obstacles in the way: missing folders, read-only files, unreadable shapes, a second process
 * writing at the same time and a writer killed midway. The last test checks where the environment
 * places the two hives, and restores the variables it changes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include "files/FileAccess.h"
#include "testsupport/HostileFiles.h"
#include "testsupport/KilledWriter.h"
#include "registry/HiveText.h"
#include "registry/RegistryKey.h"
#include "testsupport/TempDir.h"
#include "text/Cp936.h"

using namespace langyu::registry;
using langyu::testing::HostileShape;
using langyu::testing::killWriterAfter;
using langyu::testing::snapshot;
using langyu::testing::strayFiles;
using langyu::testing::TempDir;
using langyu::text::utf8ToCp936;

namespace {

constexpr const char* kAlarmKey = "Control Panel\\Desktop\\Dizir2";

// Gives each test a folder of its own with both hives in it. A test may point locations elsewhere;
// keys made after that use the new place, because key() copies locations when it is called.
class RegistryKeyTest : public ::testing::Test {
 protected:
  RegistryKey key() const { return RegistryKey(locations); }

  // A failed open is reported with EXPECT, because ASSERT cannot be used in a function that
  // returns a value. The test then goes on with a closed key, whose reads give nothing.
  RegistryKey opened(std::string_view path, OpenMode mode = OpenMode::CreateIfMissing,
                     Access access = Access::ReadWrite, Hive hive = Hive::CurrentUser) const {
    RegistryKey k = key();
    EXPECT_TRUE(k.open(hive, path, mode, access)) << path;
    return k;
  }

  std::string userHive() const { return TempDir::read(locations.currentUser); }

  TempDir dir;
  // Must stay below dir: members are initialized in the order they are declared, and this one
  // takes its folder from dir.
  HiveLocations locations = HiveLocations::inFolder(dir.path().string());
};

TEST_F(RegistryKeyTest, ValuesKeepTheirTypes) {
  RegistryKey writer = opened(kAlarmKey);
  ASSERT_TRUE(writer.writeString("mt1", "RUN"));
  ASSERT_TRUE(writer.writeInteger("mt1s3", 5));
  // Negative numbers are stored as their two's complement bits, so -1 appears as dword:ffffffff in
  // the file text below.
  ASSERT_TRUE(writer.writeInteger("zelbarin", -1));
  ASSERT_TRUE(writer.writeString("mt1s4", "请注意，闹铃时间到了！"));

  // Another accessor (as another process would) sees every write at once.
  RegistryKey reader = opened(kAlarmKey, OpenMode::OpenExisting, Access::Read);
  EXPECT_EQ(reader.readString("mt1"), "RUN");
  EXPECT_EQ(reader.readInteger("mt1s3"), 5);
  EXPECT_EQ(reader.readInteger("zelbarin"), -1);
  EXPECT_EQ(reader.readString("mt1s4"), "请注意，闹铃时间到了！");
  // The value exists but has the other type: reading gives nothing instead of converting, so the
  // string "RUN" does not become 0.
  EXPECT_EQ(reader.readInteger("mt1"), std::nullopt);
  EXPECT_EQ(reader.readString("mt1s3"), std::nullopt);
  EXPECT_FALSE(reader.valueExists("mt2"));
  EXPECT_EQ(reader.readString("mt2"), std::nullopt);

  EXPECT_TRUE(writer.deleteValue("mt1"));
  EXPECT_FALSE(writer.deleteValue("mt1"));
  // The reader was opened before the deletion and still sees it, because each read loads the file.
  EXPECT_FALSE(reader.valueExists("mt1"));
  EXPECT_TRUE(reader.valueExists("mt1s3"));

  // Values stand in the order they were first written; the deleted "mt1" leaves no gap or empty
  // line.
  EXPECT_EQ(userHive(), utf8ToCp936(
                            "REGEDIT4\r\n\r\n"
                            "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n"
                            "\"mt1s3\"=dword:00000005\r\n"
                            "\"zelbarin\"=dword:ffffffff\r\n"
                            "\"mt1s4\"=\"请注意，闹铃时间到了！\"\r\n"
                            "\r\n"));
}

TEST_F(RegistryKeyTest, PathsAndNamesMatchWithoutCaseAndKeepTheirSpelling) {
  ASSERT_TRUE(opened("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", OpenMode::CreateIfMissing,
                     Access::ReadWrite, Hive::LocalMachine)
                  .writeString("Dizir2", "/opt/langyu/Tocsin"));

  // The leading backslash is dropped and the lower-case path finds the key stored in mixed case.
  RegistryKey run = opened("\\software\\microsoft\\windows\\currentversion\\run", OpenMode::OpenExisting,
                           Access::ReadWrite, Hive::LocalMachine);
  EXPECT_EQ(run.readString("DIZIR2"), "/opt/langyu/Tocsin");
  // Overwriting through another spelling changes the text only; the file must still say "Dizir2".
  ASSERT_TRUE(run.writeString("dizir2", "/usr/bin/Tocsin"));
  // The empty name is the key's default value, written as "@" without quotes.
  ASSERT_TRUE(run.writeString("", "/usr/bin/Clock"));
  EXPECT_EQ(TempDir::read(locations.localMachine),
            "REGEDIT4\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run]\r\n"
            "\"Dizir2\"=\"/usr/bin/Tocsin\"\r\n"
            "@=\"/usr/bin/Clock\"\r\n"
            "\r\n");

  // Keys above a stored key exist; the user's hive is a separate file.
  RegistryKey k = key();
  // This key has no block of its own in the file. It exists as the parent of Run, and the trailing
  // backslash is dropped before the lookup.
  EXPECT_TRUE(k.open(Hive::LocalMachine, "software\\microsoft\\", OpenMode::OpenExisting, Access::Read));
  EXPECT_FALSE(k.open(Hive::CurrentUser, "software\\microsoft", OpenMode::OpenExisting, Access::Read));
  // A doubled backslash inside the path is an empty key name, refused even when keys may be
  // created.
  EXPECT_FALSE(k.open(Hive::LocalMachine, "software\\\\microsoft", OpenMode::CreateIfMissing, Access::ReadWrite));
  // The object was open after the first of these calls; the failed ones must have closed it.
  EXPECT_FALSE(k.isOpen());
}

TEST_F(RegistryKeyTest, AMissingHiveReadsAsEmptyAndOnlyAValueWriteCreatesIt) {
  // Neither folder exists yet, so a stray write would show up as a new file.
  locations = HiveLocations::inFolder(dir.file("not/yet"));
  RegistryKey k = key();
  EXPECT_FALSE(k.open(Hive::CurrentUser, kAlarmKey, OpenMode::OpenExisting, Access::Read));
  EXPECT_FALSE(k.open(Hive::CurrentUser, kAlarmKey, OpenMode::OpenExisting, Access::ReadWrite));
  EXPECT_FALSE(std::filesystem::exists(locations.currentUser));

  // A created key is written with its first value; until then no file changes.
  ASSERT_TRUE(k.open(Hive::CurrentUser, kAlarmKey, OpenMode::CreateIfMissing, Access::ReadWrite));
  // Asking to create a key with read access succeeds where the hive could be written, yet it
  // stores nothing.
  ASSERT_TRUE(opened(kAlarmKey, OpenMode::CreateIfMissing, Access::Read).isOpen());
  EXPECT_FALSE(k.valueExists("mt1"));
  // Deleting a value that is not there must not bring the file into being either.
  EXPECT_FALSE(k.deleteValue("mt1"));
  EXPECT_FALSE(std::filesystem::exists(locations.currentUser));
  // The key that k holds open exists only in k: to another accessor it is still missing.
  EXPECT_FALSE(key().open(Hive::CurrentUser, kAlarmKey, OpenMode::OpenExisting, Access::Read));

  // The first value creates the folders, the file and the key's block together.
  ASSERT_TRUE(k.writeString("mt1", "RUN"));
  EXPECT_EQ(userHive(), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n\"mt1\"=\"RUN\"\r\n\r\n");
  EXPECT_TRUE(opened(kAlarmKey, OpenMode::OpenExisting, Access::Read).isOpen());
}

TEST_F(RegistryKeyTest, ABatchWritesTheSameBytesAsOneWriteAfterAnotherOrNothing) {
  const std::string start = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n"
                            "\"mt1s2\"=\"7:00\"\r\n\"Flag\"=dword:00000000\r\n\r\n";
  // Two hives start from the same bytes: the one in "one" takes six separate writes, the other
  // takes one batch.
  std::filesystem::create_directory(dir.path() / "one");
  const std::string one = dir.write("one/HKEY_CURRENT_USER.reg", start);
  const std::string batch = dir.write("HKEY_CURRENT_USER.reg", start);
  RegistryKey single(HiveLocations::inFolder(dir.file("one")));
  ASSERT_TRUE(single.open(Hive::CurrentUser, kAlarmKey, OpenMode::OpenExisting, Access::ReadWrite));
  // The order matters as much as the values: existing names are replaced in place and new ones are
  // appended as they come, so both sides must add mt1, mt1s3, mt1s4 and mt1s1 in this order.
  ASSERT_TRUE(single.writeInteger("flag", 1) && single.writeString("mt1", "RUN") &&
              single.writeString("MT1S2", "8:30") && single.writeInteger("mt1s3", 4) &&
              single.writeString("mt1s4", "请注意") && single.writeString("mt1s1", "2024/5/1"));

  RegistryKey k = opened(kAlarmKey, OpenMode::OpenExisting);
  // The chained calls return a reference to the temporary batch, so it has to be copied into a
  // value here; a reference bound to the result would dangle after this statement.
  const ValueBatch values = ValueBatch()
                                .integer("flag", 1)
                                .string("mt1", "RUN")
                                .string("MT1S2", "8:30")
                                .integer("mt1s3", 4)
                                .string("mt1s4", "请注意")
                                .string("mt1s1", "2024/5/1");
  ASSERT_TRUE(k.writeValues(values));
  EXPECT_EQ(TempDir::read(batch), TempDir::read(one));

  // A name that cannot be stored spoils the batch: none of it is written.
  EXPECT_FALSE(k.writeValues(ValueBatch().integer("flag", 0).string("bad\nname", "x")));
  EXPECT_EQ(TempDir::read(batch), TempDir::read(one));
  EXPECT_FALSE(opened(kAlarmKey, OpenMode::OpenExisting, Access::Read).writeValues(values));
}

TEST_F(RegistryKeyTest, WritingOneValueLeavesEveryOtherValueAndLineAsItWas) {
  // The file is laid out just as the serializer would write it, so that any difference after a
  // write comes from the change itself and not from tidying. It mixes escapes, a string with a
  // line break in hex form, a foreign type over two lines, a line that is no value and bytes that
  // are no characters.
  const std::string before = utf8ToCp936(
                                 "REGEDIT4\r\n\r\n"
                                 "; kept\r\n\r\n"
                                 "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n"
                                 "\"mt1\"=\"RUN\"\r\n"
                                 "\"mt1s1\"=\"2024/5/1\"\r\n"
                                 "\"mt2s3\"=dword:00000000\r\n"
                                 "\"mt2s4\"=\"a \\\"quoted\\\" C:\\\\path\"\r\n"
                                 "\"mt3s4\"=hex(1):e4,b8,80,0d,0a,00\r\n"
                                 "\"blob\"=hex:00,ff,\\\r\n"
                                 "  10\r\n"
                                 "not a value line\r\n"
                                 "\r\n"
                                 "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvar\\Frostfall]\r\n"
                                 "\"FLOCKEN\"=\"600\"\r\n") +
                             "\"bad\"=\"\xFF\x80\"\r\n\r\n";  // bytes that are no characters
  const std::string path = dir.write("HKEY_CURRENT_USER.reg", before);

  RegistryKey k = opened(kAlarmKey, OpenMode::OpenExisting);
  ASSERT_TRUE(k.writeInteger("MT2S3", 4));
  std::string expected = before;
  // Old and new text are both 14 characters long, and the name keeps its lower-case spelling
  // although it was written as MT2S3.
  expected.replace(expected.find("dword:00000000"), 14, "dword:00000004");
  EXPECT_EQ(TempDir::read(path), expected);

  ASSERT_TRUE(k.deleteValue("mt1s1"));
  // The erased length takes in the CRLF, so the whole line goes.
  expected.erase(expected.find("\"mt1s1\""), std::string("\"mt1s1\"=\"2024/5/1\"\r\n").size());
  EXPECT_EQ(TempDir::read(path), expected);
}

TEST_F(RegistryKeyTest, AReadOnlyHiveRefusesWritesAndStaysAsItWas) {
  const std::string content = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Run]\r\n\"a\"=\"1\"\r\n\r\n";
  // A writable file in a read-only folder counts as read-only too, and a folder without a hive
  // must refuse to have one created.
  struct Case {
    const char* name;
    bool fileExists;
    mode_t fileMode;
    mode_t folderMode;
  } cases[] = {
      {"read-only file", true, 0444, 0755},
      {"read-only folder", true, 0644, 0555},
      {"read-only folder without a hive", false, 0, 0555},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh folder, because the modes set below would get in the way of the next
    // one.
    TempDir machine;
    locations.localMachine = machine.file("HKEY_LOCAL_MACHINE.reg");
    if (c.fileExists) {
      machine.write("HKEY_LOCAL_MACHINE.reg", content);
      ::chmod(locations.localMachine.c_str(), c.fileMode);
    }
    ::chmod(machine.path().c_str(), c.folderMode);

    RegistryKey k = key();
    EXPECT_FALSE(k.open(Hive::LocalMachine, "Run", OpenMode::CreateIfMissing, Access::ReadWrite)) << c.name;
    EXPECT_FALSE(k.open(Hive::LocalMachine, "Run", OpenMode::OpenExisting, Access::ReadWrite)) << c.name;
    // Read access alone is not enough to create a key: the hive must be writable even though
    // opening writes nothing.
    EXPECT_FALSE(k.open(Hive::LocalMachine, "New", OpenMode::CreateIfMissing, Access::Read)) << c.name;
    // With a file the key is there and reading it needs no right to write. Without one it would
    // have to be created, which the folder forbids.
    EXPECT_EQ(k.open(Hive::LocalMachine, "Run", OpenMode::CreateIfMissing, Access::Read).ok(), c.fileExists) << c.name;
    // Whichever way the last open went, writing is refused: the key is either open for reading
    // only or closed.
    EXPECT_FALSE(k.writeString("a", "2")) << c.name;
    EXPECT_FALSE(k.deleteValue("a")) << c.name;
    if (c.fileExists) {
      EXPECT_EQ(TempDir::read(locations.localMachine), content) << c.name;
    }
    // Counts what is in the folder, so that a temporary or lock file left by the refused attempts
    // would show.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(machine.path()), {}), c.fileExists ? 1 : 0)
        << c.name;
  }
}

// A refused open or write says what stopped it: the file layer's own words
// where a file operation did, otherwise what was wrong with the request.
TEST_F(RegistryKeyTest, ARefusalSaysWhatStoppedIt) {
  // The key is present but holds no values, so opening it as an existing key works and the file
  // can be compared unchanged at the end.
  const std::string hive = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n\r\n";
  dir.write("HKEY_CURRENT_USER.reg", hive);
  TempDir locked;
  const HiveLocations lockedLocations = HiveLocations::inFolder(locked.path().string());
  locked.write("HKEY_CURRENT_USER.reg", hive);
  ::chmod(lockedLocations.currentUser.c_str(), 0444);
  TempDir refused;
  const HiveLocations refusedLocations = HiveLocations::inFolder(refused.path().string());
  // A folder stands where the hive file belongs, which the file layer refuses to read.
  std::filesystem::create_directory(refusedLocations.currentUser);

  // The accessor is a temporary, which is enough here: the outcome is returned by value and holds
  // the reason.
  const auto openIn = [](const HiveLocations& where, std::string_view path, OpenMode mode, Access access) {
    return RegistryKey(where).open(Hive::CurrentUser, path, mode, access);
  };
  // The expected words are taken from the file layer itself, so the test asks that they are passed
  // on and not how they are phrased.
  const std::string readOnly = langyu::files::checkWritable(lockedLocations.currentUser).failure().reason();
  // The attempts run while this table is being built, in the order of its rows; the loop below
  // only looks at their outcomes.
  const struct {
    const char* name;
    langyu::Outcome<void> attempt;
    std::string reason;
  } cases[] = {
      {"malformed path", openIn(locations, "a\\\\b", OpenMode::CreateIfMissing, Access::Read),
       "not a key path: a\\\\b"},
      {"missing key", openIn(locations, "Nowhere", OpenMode::OpenExisting, Access::Read),
       "Nowhere: no such key in " + locations.currentUser},
      {"read-only hive, for writing", openIn(lockedLocations, kAlarmKey, OpenMode::OpenExisting, Access::ReadWrite),
       readOnly},
      {"read-only hive, a key to create", openIn(lockedLocations, "New", OpenMode::CreateIfMissing, Access::Read),
       "cannot create key New: " + readOnly},
      {"refused hive", openIn(refusedLocations, kAlarmKey, OpenMode::CreateIfMissing, Access::Read),
       langyu::files::readSettingsFile(refusedLocations.currentUser).failure().reason()},
      {"name with a line break", opened(kAlarmKey).writeString("bad\nname", "x"),
       "a value name holds a line break or NUL"},
      {"key opened for reading", opened(kAlarmKey, OpenMode::OpenExisting, Access::Read).writeInteger("Flag", 1),
       "key opened for reading only: Control Panel\\Desktop\\Dizir2"},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.attempt) << c.name;
    EXPECT_EQ(c.attempt.failure().reason(), c.reason) << c.name;
  }
  // The refused write of a bad name went to this hive and must not have touched it.
  EXPECT_EQ(TempDir::read(locations.currentUser), hive);
}

// Each write loads the hive, changes it and stores it again, so two writers that did not exclude
// each other would overwrite one another's values. Neither the file nor the key exists at the
// start, so both processes also race to create them.
TEST_F(RegistryKeyTest, WritersInTwoProcessesLoseNothing) {
  constexpr int kWritesEach = 25;
  const char* writers[] = {"a", "b"};
  std::vector<pid_t> children;
  for (const char* prefix : writers) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child opens its own accessor after the fork. It leaves through _exit, which runs no
    // destructors and does not return into the test runner, and reports a failed open or write by
    // its exit status.
    if (pid == 0) {
      RegistryKey k = key();
      bool ok = k.open(Hive::CurrentUser, kAlarmKey, OpenMode::CreateIfMissing, Access::ReadWrite).ok();
      for (int i = 0; ok && i < kWritesEach; ++i) ok = k.writeInteger(prefix + std::to_string(i), i).ok();
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  RegistryKey k = opened(kAlarmKey, OpenMode::OpenExisting, Access::Read);
  // The names are a0 to a24 and b0 to b24: 50 values, each of which must have survived the other
  // process's rewrites.
  for (const char* prefix : writers) {
    for (int i = 0; i < kWritesEach; ++i) EXPECT_EQ(k.readInteger(prefix + std::to_string(i)), i) << prefix << i;
  }
}

// What a user, a copy from Windows or a broken disk may leave where the hive
// belongs. Starting a program (opening keys, creating one, reading) changes
// nothing; a refused hive refuses every write; a dangling link gets its
// target written; junk is kept as lines beside what the user saves.
TEST_F(RegistryKeyTest, HostileHivesStayAsTheyAreUntilAValueIsSavedAndKeepWhatCouldNotBeRead) {
  const std::string sample =
      "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n"
      "\"mt1\"=\"RUN\"\r\n\"mt1s3\"=dword:00000000\r\n\r\n";
  for (const HostileShape& shape : langyu::testing::hostileShapes()) {
    SCOPED_TRACE(shape.name);
    TempDir folder;
    locations = HiveLocations::inFolder(folder.path().string());
    const std::string path = locations.currentUser;
    shape.make(path, sample);
    const std::string before = snapshot(path);
    // Only the junk shapes have their bytes read, for building the expected document further down.
    const std::string bytesBefore = shape.read == HostileShape::Read::AsJunk ? TempDir::read(path) : "";

    RegistryKey reader = key();
    // Whether the open succeeds depends on the shape and is not checked here; what counts is that
    // neither it nor the reads alter anything.
    if (reader.open(Hive::CurrentUser, kAlarmKey, OpenMode::CreateIfMissing, Access::Read)) {
      (void)reader.readString("mt1");
      (void)reader.readInteger("mt1s3");
    }
    RegistryKey writer = key();
    const bool openedForWriting =
        writer.open(Hive::CurrentUser, "Software\\Langyu", OpenMode::CreateIfMissing, Access::ReadWrite).ok();
    // At this point two keys have been asked for with leave to create them, one of them for
    // writing, and still nothing on disk may differ.
    EXPECT_EQ(snapshot(path), before);

    switch (shape.read) {
      case HostileShape::Read::Refused:
        EXPECT_FALSE(openedForWriting);
        // The open failed, so the writer is closed and has to refuse the value by itself.
        EXPECT_FALSE(writer.writeString("saved", "1"));
        EXPECT_EQ(snapshot(path), before);
        break;
      case HostileShape::Read::AsMissing:
        ASSERT_TRUE(openedForWriting);
        ASSERT_TRUE(writer.writeString("saved", "1"));
        // The link must remain a link: the new hive goes to the place it points to, and reading
        // through the link finds it there.
        EXPECT_TRUE(std::filesystem::is_symlink(path));
        EXPECT_EQ(TempDir::read(path), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Langyu]\r\n\"saved\"=\"1\"\r\n\r\n");
        break;
      case HostileShape::Read::AsJunk: {
        ASSERT_TRUE(openedForWriting);
        ASSERT_TRUE(writer.writeString("saved", "1"));
        // The expected document comes from the same junk with the same value set. Documents are
        // compared instead of bytes, because rewriting may normalize line ends and spacing.
        HiveDocument expected = parseHive(bytesBefore, "HKEY_CURRENT_USER");
        expected.setValue("Software\\Langyu", HiveEntry::string("saved", "1"));
        EXPECT_TRUE(parseHive(TempDir::read(path), "HKEY_CURRENT_USER") == expected);
        EXPECT_EQ(writer.readString("saved"), "1");
        break;
      }
    }
  }
}

// A writer killed at random instants while it saves a batch: the hive holds
// the whole batch or none of it, and beside it at most the temporary the
// writer was filling, which the next write that changes the hive removes.
TEST_F(RegistryKeyTest, AWriterKilledMidBatchLeavesAllOfItOrNoneAndNothingElse) {
  // The 2000 other blocks make every rewrite a large one, so that the kill has a wider span to
  // land in, and their survival is checked at the end.
  std::string start = "REGEDIT4\r\n\r\n";
  for (int i = 0; i < 2000; ++i) start += "[HKEY_CURRENT_USER\\Other\\K" + std::to_string(i) + "]\r\n\"v\"=\"x\"\r\n\r\n";
  dir.write("HKEY_CURRENT_USER.reg", start);
  // All seven values come from one number, 7 giving Flag 7 and mt1 "7", so a mixture of two
  // batches shows as a mismatch.
  const auto batch = [](int n) {
    const std::string text = std::to_string(n);
    return ValueBatch()
        .integer("Flag", n)
        .string("mt1", text)
        .string("mt1s1", text)
        .string("mt1s2", text)
        .integer("mt1s3", n)
        .string("mt1s4", text)
        .string("mt1s5", text);
  };
  // The lock file is expected to stay beside the hive; anything else counts as stray.
  const std::set<std::string> expected = {"HKEY_CURRENT_USER.reg", "HKEY_CURRENT_USER.reg.lock"};
  std::mt19937 random(99);
  for (int round = 0; round < 40; ++round) {
    // The fixed seed gives the same delays in each run, from 500 to 20499 microseconds.
    ASSERT_TRUE(killWriterAfter(std::chrono::microseconds(500 + random() % 20000), [&](int n) {
      RegistryKey k = key();
      if (k.open(Hive::CurrentUser, kAlarmKey, OpenMode::CreateIfMissing, Access::ReadWrite)) {
        (void)k.writeValues(batch(n));
      }
    }));
    RegistryKey k = opened(kAlarmKey);
    const std::optional<std::int32_t> flag = k.readInteger("Flag");
    // Flag can be missing only in round 0, when the writer was killed before its first batch was
    // in place. From then on the batch written at the end of the round is there, and a killed
    // writer leaves that one or a whole newer one.
    if (flag) {
      const std::string text = std::to_string(*flag);
      for (const char* name : {"mt1", "mt1s1", "mt1s2", "mt1s4", "mt1s5"}) {
        ASSERT_EQ(k.readString(name), text) << "round " << round << " " << name;
      }
      ASSERT_EQ(k.readInteger("mt1s3"), *flag) << "round " << round;
    } else {
      ASSERT_FALSE(k.valueExists("mt1")) << "round " << round;
    }
    ASSERT_EQ(k.readString("Other\\K1999"), std::nullopt);
    ASSERT_LE(strayFiles(dir.path(), expected).size(), 1u) << "round " << round;
    // The numbers run -1, -2 and so on, a different one each round.
    ASSERT_TRUE(k.writeValues(batch(-1 - round)));  // a change: the hive is replaced
    ASSERT_EQ(strayFiles(dir.path(), expected), std::vector<std::string>()) << "round " << round;
  }
  // The last of the blocks from the start is still readable after all the kills and rewrites.
  RegistryKey other = opened("Other\\K1999", OpenMode::OpenExisting, Access::Read);
  EXPECT_EQ(other.readString("v"), "x");
}

// The registry folder, when set, holds both hives; otherwise only the user's hive follows the
// configuration folder and the machine's stays under /etc. An empty registry folder counts as
// unset, and a relative configuration folder is passed over for the one below HOME.
TEST(HiveLocations, ComeFromTheEnvironment) {
  struct Case {
    const char* registryDir;
    const char* xdgConfigHome;
    std::string currentUser;
    std::string localMachine;
  } cases[] = {
      {"/tmp/hives", "/x", "/tmp/hives/HKEY_CURRENT_USER.reg", "/tmp/hives/HKEY_LOCAL_MACHINE.reg"},
      {nullptr, "/x", "/x/langyu/HKEY_CURRENT_USER.reg", "/etc/langyu/HKEY_LOCAL_MACHINE.reg"},
      {"", nullptr, "/home/u/.config/langyu/HKEY_CURRENT_USER.reg", "/etc/langyu/HKEY_LOCAL_MACHINE.reg"},
      {nullptr, "relative", "/home/u/.config/langyu/HKEY_CURRENT_USER.reg", "/etc/langyu/HKEY_LOCAL_MACHINE.reg"},
  };
  const auto setOrUnset = [](const char* name, const char* value) {
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  };
  const char* saved[] = {std::getenv("LANGYU_REGISTRY_DIR"), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")};
  // setenv may invalidate what getenv returned, so the texts are copied before the first change.
  // The old pointers serve afterwards only to tell whether a variable was set.
  const std::string savedCopies[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
  ::setenv("HOME", "/home/u", 1);
  for (const auto& c : cases) {
    setOrUnset("LANGYU_REGISTRY_DIR", c.registryDir);
    setOrUnset("XDG_CONFIG_HOME", c.xdgConfigHome);
    const HiveLocations found = HiveLocations::fromEnvironment();
    EXPECT_EQ(found.currentUser, c.currentUser);
    EXPECT_EQ(found.localMachine, c.localMachine);
  }
  // A variable that was unset before is removed again, not left as an empty string.
  setOrUnset("LANGYU_REGISTRY_DIR", saved[0] ? savedCopies[0].c_str() : nullptr);
  setOrUnset("XDG_CONFIG_HOME", saved[1] ? savedCopies[1].c_str() : nullptr);
  setOrUnset("HOME", saved[2] ? savedCopies[2].c_str() : nullptr);
}

}  // namespace
