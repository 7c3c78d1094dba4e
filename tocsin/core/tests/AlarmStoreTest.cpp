#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "core/tests/StoreFixture.h"

namespace langyu::tocsin {
namespace {

using langyu::testing::TempDir;
using registry::Hive;
using testing::at;

class AlarmStoreTest : public ::testing::Test, public testing::StoreFixture {
 protected:
  // A slot written value by value, so that a test can leave values out.
  void putSlot(int slot, const char* date, const char* time, std::optional<std::int32_t> code,
               const char* tip = nullptr, const char* path = nullptr) {
    registry::RegistryKey k = alarmKey();
    ASSERT_TRUE(k.writeString(setMarkName(slot), "RUN"));
    if (date) {
      ASSERT_TRUE(k.writeString(fieldName(slot, SlotField::Date), date));
    }
    if (time) {
      ASSERT_TRUE(k.writeString(fieldName(slot, SlotField::Time), time));
    }
    if (code) {
      ASSERT_TRUE(k.writeInteger(fieldName(slot, SlotField::Action), *code));
    }
    if (tip) {
      ASSERT_TRUE(k.writeString(fieldName(slot, SlotField::Tip), tip));
    }
    if (path) {
      ASSERT_TRUE(k.writeString(fieldName(slot, SlotField::Path), path));
    }
  }

  int valuesOf(int slot) const {
    registry::RegistryKey k(hives);
    // No key: no values.
    (void)k.open(Hive::CurrentUser, AlarmStore::kKeyPath, registry::OpenMode::OpenExisting, registry::Access::Read);
    int count = k.valueExists(setMarkName(slot));
    for (SlotField f : {SlotField::Date, SlotField::Time, SlotField::Action, SlotField::Tip, SlotField::Path}) {
      count += k.valueExists(fieldName(slot, f));
    }
    return count;
  }

  void makeUserHiveReadOnly() const {
    ::chmod(hives.currentUser.c_str(), 0444);
    ::chmod(dir.file("user").c_str(), 0555);
  }

  AlarmStore store = makeStore();
};

const SlotFields kMorning{QStringLiteral("2026/12/05"), QStringLiteral("09:05:00"), 4, QStringLiteral("起床了"),
                          QStringLiteral("/usr/bin/自动备份")};

TEST_F(AlarmStoreTest, AnEmptyStoreShowsTheEditorsDefaults) {
  const SlotLoad slot = store.load(1, at(2026, 12, 5, 9, 5, 7));
  EXPECT_EQ(slot.status, StoreRead::Done);
  EXPECT_FALSE(slot.isSet);
  EXPECT_EQ(slot.date, QStringLiteral("2026/12/5"));
  EXPECT_EQ(slot.time, QStringLiteral("9:05:07"));
  EXPECT_EQ(slot.action, 0);
  EXPECT_EQ(slot.tip, QStringLiteral("请注意，闹铃时间到了！"));
  EXPECT_EQ(slot.path, QString());

  const FlagRead flag = store.readAutoRun();
  EXPECT_EQ(flag.status, StoreRead::Done);
  EXPECT_FALSE(flag.ticked);
  EXPECT_EQ(store.setSlots(), (std::array<bool, 3>{false, false, false}));
}

TEST_F(AlarmStoreTest, ASavedSlotLoadsBackExactlyAsTyped) {
  for (bool autoRun : {true, false}) {
    ASSERT_TRUE(store.save(3, kMorning, autoRun).ok());
    const SlotLoad slot = store.load(3, at(2030, 1, 1, 0, 0));
    EXPECT_EQ(slot.status, StoreRead::Done);
    EXPECT_TRUE(slot.isSet);
    EXPECT_EQ(slot.date, kMorning.date);
    EXPECT_EQ(slot.time, kMorning.time);
    EXPECT_EQ(slot.action, kMorning.action);
    EXPECT_EQ(slot.tip, kMorning.tip);
    EXPECT_EQ(slot.path, kMorning.path);
    EXPECT_EQ(store.readAutoRun().ticked, autoRun);
    EXPECT_EQ(store.setSlots(), (std::array<bool, 3>{false, false, true}));
  }

  // A flag of any non-zero value reads as ticked; "RUN" alone sets a slot.
  ASSERT_TRUE(alarmKey().writeInteger(AlarmStore::kFlagName, -2));
  EXPECT_TRUE(store.readAutoRun().ticked);
  putSlot(1, nullptr, nullptr, std::nullopt);
  const SlotLoad bare = store.load(1, at(2026, 12, 5, 23, 0));
  EXPECT_TRUE(bare.isSet);
  EXPECT_EQ(bare.date, QStringLiteral("2026/12/5"));
  EXPECT_EQ(bare.time, QStringLiteral("23:00:00"));
}

TEST_F(AlarmStoreTest, SavingSlot2LeavesSlots1And3AsTheyWereAndRewritesTheFlag) {
  const std::string before =
      "REGEDIT4\r\n\r\n"
      "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n"
      "\"mt1\"=\"RUN\"\r\n"
      "\"mt1s1\"=\"2026/12/05\"\r\n"
      "\"mt1s2\"=\"09:05:00\"\r\n"
      "\"mt1s3\"=dword:00000000\r\n"
      "\"mt1s4\"=\"起床\"\r\n"
      "\"mt1s5\"=\"\"\r\n"
      "\"zelbarin\"=dword:00000007\r\n"
      "\"mt3s1\"=\"2026/12/6\"\r\n"
      "\"mt3s2\"=\"7:00:00\"\r\n"
      "\"mt3s3\"=\"3\"\r\n"
      "\"mt3s5\"=\"C:\\\\音乐\\\\闹铃.mp3\"\r\n"
      "\r\n";
  writeUserHive(before);

  const auto outcome = store.save(
      2, {QStringLiteral("2026/12/15"), QStringLiteral("9:05:07"), 1, QStringLiteral("提示"), QString()}, false);
  ASSERT_TRUE(outcome.ok());

  EXPECT_EQ(userHive(),
            "REGEDIT4\r\n\r\n"
            "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n"
            "\"mt1\"=\"RUN\"\r\n"
            "\"mt1s1\"=\"2026/12/05\"\r\n"
            "\"mt1s2\"=\"09:05:00\"\r\n"
            "\"mt1s3\"=dword:00000000\r\n"
            "\"mt1s4\"=\"起床\"\r\n"
            "\"mt1s5\"=\"\"\r\n"
            "\"zelbarin\"=dword:00000000\r\n"
            "\"mt3s1\"=\"2026/12/6\"\r\n"
            "\"mt3s2\"=\"7:00:00\"\r\n"
            "\"mt3s3\"=\"3\"\r\n"
            "\"mt3s5\"=\"C:\\\\音乐\\\\闹铃.mp3\"\r\n"
            "\"mt2\"=\"RUN\"\r\n"
            "\"mt2s1\"=\"2026/12/15\"\r\n"
            "\"mt2s2\"=\"9:05:07\"\r\n"
            "\"mt2s3\"=dword:00000001\r\n"
            "\"mt2s4\"=\"提示\"\r\n"
            "\"mt2s5\"=\"\"\r\n"
            "\r\n");
}

TEST_F(AlarmStoreTest, ASaveThatCannotReadItsTextsOrOpenTheKeyFailsAndChangesNothing) {
  putSlot(1, "2026/12/5", "9:05:00", 0, "旧的", "");
  const std::string before = userHive();
  const struct {
    const char* name;
    const char* date;
    const char* time;
    bool readOnlyHive;
  } cases[] = {
      {"date not a date", "2026-12-15", "9:05:00", false},
      {"date not in the calendar", "2026/2/30", "9:05:00", false},
      {"one-digit minute", "2026/12/15", "12:5:00", false},
      {"time without seconds", "2026/12/15", "12:30", false},
      {"empty fields", "", "", false},
      {"store that cannot be written", "2026/12/15", "9:05:00", true},
  };
  for (const auto& c : cases) {
    if (c.readOnlyHive) makeUserHiveReadOnly();
    const auto outcome =
        store.save(1, {QString::fromUtf8(c.date), QString::fromUtf8(c.time), 3, QString(), QString()}, true);
    ASSERT_FALSE(outcome.ok()) << c.name;
    EXPECT_EQ(outcome.failure().kind<EditorMessage>(), EditorMessage::SaveError) << c.name;
    EXPECT_EQ(outcome.failure().reason(), messageText(EditorMessage::SaveError)) << c.name;
    EXPECT_EQ(userHive(), before) << c.name;
    EXPECT_FALSE(runValue()) << c.name;
    EXPECT_FALSE(std::filesystem::exists(autostartEntry())) << c.name;
  }
  EXPECT_STREQ(messageText(EditorMessage::SaveError), "闹铃设置有错误，请正确设置你的闹铃时间！");

  // What was stored still loads and reads; only writing fails.
  EXPECT_EQ(store.load(1, at(2030, 1, 1, 0, 0)).tip, QStringLiteral("旧的"));
  EXPECT_FALSE(store.disable(1));
  EXPECT_EQ(store.fireIfDue(1, at(2026, 12, 5, 9, 5), [](const FiredAlarm&) { ADD_FAILURE(); }),
            SlotCheck::KeyUnavailable);
  EXPECT_EQ(userHive(), before);
}

TEST_F(AlarmStoreTest, TheAutoRunBoxKeepsTheRunValueAndTheAutostartEntryInStep) {
  const struct {
    const char* name;
    bool machineWritable;
    bool ticked;
    std::optional<std::string> runValueAfter;
  } cases[] = {
      {"ticked", true, true, kProgram},
      {"cleared", true, false, std::nullopt},
      // Without the right to write machine-wide the value is neither written
      // nor deleted, the save still succeeds, and the entry follows the box.
      {"ticked, machine hive read-only", false, true, "/old/Tocsin"},
      {"cleared, machine hive read-only", false, false, "/old/Tocsin"},
  };
  for (const auto& c : cases) {
    StoreFixture f;
    ASSERT_TRUE(f.key(Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run")
                    .writeString("Dizir2", "/old/Tocsin"));
    if (!c.machineWritable) ::chmod(f.hives.localMachine.c_str(), 0444);
    if (!c.ticked) {
      std::filesystem::create_directories(f.autostartFolder);
      f.dir.write("autostart/langyu-tocsin.desktop", "[Desktop Entry]\n");
    }

    const auto outcome = f.makeStore().save(2, kMorning, c.ticked);
    ASSERT_TRUE(outcome.ok()) << c.name;
    EXPECT_EQ(outcome.value().registryValue.ok(), c.machineWritable) << c.name;
    EXPECT_EQ(f.runValue(), c.runValueAfter) << c.name;
    EXPECT_EQ(std::filesystem::exists(f.autostartEntry()), c.ticked) << c.name;
    if (c.ticked) {
      EXPECT_NE(TempDir::read(f.autostartEntry()).find("Exec=/opt/朗屿时钟/Tocsin\n"), std::string::npos) << c.name;
    }
    EXPECT_EQ(f.makeStore().load(2, at(2030, 1, 1, 0, 0)).tip, kMorning.tip) << c.name;
  }
}

TEST_F(AlarmStoreTest, DisablingDeletesTheSixValuesOfOneSlotOnly) {
  for (int slot = 1; slot <= 3; ++slot) ASSERT_TRUE(store.save(slot, kMorning, true).ok());
  ASSERT_TRUE(store.disable(2));
  EXPECT_EQ(valuesOf(1), 6);
  EXPECT_EQ(valuesOf(2), 0);
  EXPECT_EQ(valuesOf(3), 6);
  EXPECT_TRUE(store.readAutoRun().ticked);
  EXPECT_EQ(store.setSlots(), (std::array<bool, 3>{true, false, true}));
  EXPECT_TRUE(store.disable(2));  // nothing left to delete is no failure
}

TEST_F(AlarmStoreTest, AValueOfAnotherTypeStopsTheLoadAtThatValue) {
  const struct {
    SlotField wrong;
    int fieldsLoaded;  // date, time, action, tip, path in that order
  } cases[] = {
      {SlotField::Date, 0}, {SlotField::Time, 1}, {SlotField::Action, 2}, {SlotField::Tip, 3}, {SlotField::Path, 4},
  };
  for (const auto& c : cases) {
    StoreFixture f;
    AlarmStore s = f.makeStore();
    ASSERT_TRUE(s.save(1, kMorning, false).ok());
    registry::RegistryKey k = f.alarmKey();
    const std::string name = fieldName(1, c.wrong);
    ASSERT_TRUE(c.wrong == SlotField::Action ? k.writeString(name, "4") : k.writeInteger(name, 4));

    const SlotLoad slot = s.load(1, at(2030, 1, 1, 0, 0));
    const int loaded = bool(slot.date) + bool(slot.time) + bool(slot.action) + bool(slot.tip) + bool(slot.path);
    EXPECT_EQ(slot.status, StoreRead::WrongType) << name;
    EXPECT_TRUE(slot.isSet) << name;
    EXPECT_EQ(loaded, c.fieldsLoaded) << name;
    if (slot.date) {  // read fields hold the stored values
      EXPECT_EQ(slot.date, kMorning.date) << name;
    }
  }

  ASSERT_TRUE(alarmKey().writeString(AlarmStore::kFlagName, "1"));
  EXPECT_EQ(store.readAutoRun().status, StoreRead::WrongType);
}

// Slot 1 due at 2026-12-15 9:05, with whatever action a case needs.
const QDateTime kDue = at(2026, 12, 15, 9, 5, 30);

TEST_F(AlarmStoreTest, ADueSlotStartsItsActionWithTheValuesItNeedsAndIsDeleted) {
  const struct {
    const char* name;
    std::int32_t code;
    const char* tip;   // stored tip, nullptr: missing
    const char* path;  // stored path, nullptr: missing
    bool starts;
    std::optional<QString> tipGiven;
    std::optional<QString> pathGiven;
  } cases[] = {
      {"reminder", 0, "起床", "/music/闹铃.mp3", true, QStringLiteral("起床"), QStringLiteral("/music/闹铃.mp3")},
      {"reminder without tip or music", 0, nullptr, nullptr, true, std::nullopt, std::nullopt},
      {"reminder with an empty tip", 0, "", "", true, QString(), QString()},
      {"shut down", 1, "起床", "/music/a.mp3", true, std::nullopt, std::nullopt},
      {"log off", 2, nullptr, nullptr, true, std::nullopt, std::nullopt},
      {"restart", 3, "x", "y", true, std::nullopt, std::nullopt},
      {"run a program", 4, "x", "/usr/bin/xclock", true, std::nullopt, QStringLiteral("/usr/bin/xclock")},
      {"run a program without a path", 4, "x", nullptr, true, std::nullopt, std::nullopt},
      {"run the screen saver", 5, "x", "y", true, std::nullopt, std::nullopt},
      {"code past the list", 6, "x", "y", false, std::nullopt, std::nullopt},
      {"no entry selected", -1, "x", "y", false, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    StoreFixture f;
    AlarmStore s = f.makeStore();
    ASSERT_TRUE(s.save(2, kMorning, true).ok());
    const std::string withSlot2Only = f.userHive();
    registry::RegistryKey k = f.alarmKey();
    ASSERT_TRUE(k.writeString("mt1", "RUN") && k.writeString("mt1s1", "2026/12/15") &&
                k.writeString("mt1s2", "09:05:59") && k.writeInteger("mt1s3", c.code));
    if (c.tip) {
      ASSERT_TRUE(k.writeString("mt1s4", c.tip));
    }
    if (c.path) {
      ASSERT_TRUE(k.writeString("mt1s5", c.path));
    }

    std::vector<FiredAlarm> started;
    EXPECT_EQ(s.fireIfDue(1, kDue, [&](const FiredAlarm& fired) { started.push_back(fired); }), SlotCheck::Fired)
        << c.name;
    ASSERT_EQ(started.size(), c.starts ? 1u : 0u) << c.name;
    if (c.starts) {
      EXPECT_EQ(started[0].slot, 1) << c.name;
      EXPECT_EQ(started[0].action(), actionFromCode(c.code)) << c.name;
      EXPECT_EQ(started[0].tip, c.tipGiven) << c.name;
      EXPECT_EQ(started[0].path, c.pathGiven) << c.name;
    }
    EXPECT_EQ(f.userHive(), withSlot2Only) << c.name;
    EXPECT_EQ(s.fireIfDue(1, kDue, [&](const FiredAlarm&) { ADD_FAILURE() << c.name; }), SlotCheck::NotDue);
  }
}

TEST_F(AlarmStoreTest, AValueOfAnotherTypeStopsTheTickBeforeAnythingStarts) {
  const struct {
    const char* name;
    std::int32_t code;
    SlotField wrong;
    QDateTime now;
    SlotCheck check;
  } cases[] = {
      {"date", 0, SlotField::Date, kDue, SlotCheck::WrongType},
      {"date, another day", 0, SlotField::Date, kDue.addDays(1), SlotCheck::WrongType},
      {"time", 1, SlotField::Time, kDue, SlotCheck::WrongType},
      {"time, a later day: read to tell it late", 1, SlotField::Time, kDue.addDays(1), SlotCheck::WrongType},
      {"action code", 0, SlotField::Action, kDue, SlotCheck::WrongType},
      {"action code, a later minute: read to tell it late", 0, SlotField::Action, kDue.addSecs(120), SlotCheck::WrongType},
      {"action code, an earlier minute: never read", 0, SlotField::Action, kDue.addSecs(-60), SlotCheck::NotDue},
      {"tip of a reminder", 0, SlotField::Tip, kDue, SlotCheck::WrongType},
      {"music of a reminder", 0, SlotField::Path, kDue, SlotCheck::WrongType},
      {"program to run", 4, SlotField::Path, kDue, SlotCheck::WrongType},
      {"tip of a program run: not needed", 4, SlotField::Tip, kDue, SlotCheck::Fired},
      {"path of a shut-down: not needed", 1, SlotField::Path, kDue, SlotCheck::Fired},
  };
  for (const auto& c : cases) {
    StoreFixture f;
    AlarmStore s = f.makeStore();
    ASSERT_TRUE(s.save(1, {QStringLiteral("2026/12/15"), QStringLiteral("9:05:00"), c.code, QStringLiteral("提示"),
                           QStringLiteral("/usr/bin/xclock")},
                       false)
                    .ok());
    registry::RegistryKey k = f.alarmKey();
    const std::string name = fieldName(1, c.wrong);
    ASSERT_TRUE(c.wrong == SlotField::Action ? k.writeString(name, "0") : k.writeInteger(name, 0));
    const std::string before = f.userHive();

    int started = 0;
    EXPECT_EQ(s.fireIfDue(1, c.now, [&](const FiredAlarm&) { ++started; }), c.check) << c.name;
    EXPECT_EQ(started, c.check == SlotCheck::Fired ? 1 : 0) << c.name;
    if (c.check != SlotCheck::Fired) {
      EXPECT_EQ(f.userHive(), before) << c.name;
    }
  }
}

TEST_F(AlarmStoreTest, TwoProgramsSavingIntoTheSameHiveLoseNoValue) {
  constexpr int kSavesEach = 15;
  const int writerSlots[] = {1, 3};
  std::vector<pid_t> children;
  for (int slot : writerSlots) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      AlarmStore own = makeStore();
      bool ok = true;
      for (int i = 0; ok && i < kSavesEach; ++i) {
        const SlotFields fields{QStringLiteral("2026/12/%1").arg(i + 1), QStringLiteral("%1:00:00").arg(i), slot,
                                QStringLiteral("程序%1第%2次").arg(slot).arg(i), QString()};
        ok = own.save(slot, fields, slot == 1).ok();
      }
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  constexpr int last = kSavesEach - 1;
  for (int slot : writerSlots) {
    const SlotLoad loaded = store.load(slot, at(2030, 1, 1, 0, 0));
    EXPECT_EQ(valuesOf(slot), 6) << slot;
    EXPECT_EQ(loaded.date, QStringLiteral("2026/12/%1").arg(last + 1)) << slot;
    EXPECT_EQ(loaded.time, QStringLiteral("%1:00:00").arg(last)) << slot;
    EXPECT_EQ(loaded.action, slot) << slot;
    EXPECT_EQ(loaded.tip, QStringLiteral("程序%1第%2次").arg(slot).arg(last)) << slot;
  }
  EXPECT_EQ(valuesOf(2), 0);
  EXPECT_EQ(store.readAutoRun().status, StoreRead::Done);
}

}  // namespace
}  // namespace langyu::tocsin
