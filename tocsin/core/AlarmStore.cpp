/*
 * Reads and writes the alarm slots in the registry, and decides with DueTest when a slot's values
 * are handed on and deleted. Reads are wrapped in Stored, which keeps a missing value apart from
 * one of the wrong type: a load replaces the first with a default and stops at the second. save()
 * checks the texts, writes the values and then sets the autostart; fireIfDue() reads what the
 * action needs, calls start and then deletes the slot.
 */
#include "core/AlarmStore.h"

#include "core/DateTimeText.h"
#include "core/DueTest.h"
#include "platform/launch/DesktopEntry.h"
#include "registry/RegistryKey.h"

namespace langyu::tocsin {
namespace {

using registry::Access;
using registry::RegistryKey;

constexpr const char* kAutostartName = "小闹铃";

// A value as one read finds it.
template <typename T>
struct Stored {
  bool exists = false;
  std::optional<T> value;  // empty when missing or of another type

  // A missing value is {false, empty} and gives false; one of another type is {true, empty} and
  // gives true. Testing value alone would mix the two up.
  bool wrongType() const { return exists && !value; }
};

Stored<QString> readText(const RegistryKey& key, const std::string& name) {
  if (!key.valueExists(name)) return {};
  const auto text = key.readString(name);
  return {true, text ? std::optional<QString>(QString::fromStdString(*text)) : std::nullopt};
}

Stored<std::int32_t> readNumber(const RegistryKey& key, const std::string& name) {
  if (!key.valueExists(name)) return {};
  return {true, key.readInteger(name)};
}

std::optional<RegistryKey> openKey(const registry::HiveLocations& hives, Access access) {
  RegistryKey key(hives);
  // CreateIfMissing applies to reads as well, so an empty result means that the key could not be
  // opened, not that no alarm was ever saved.
  if (!key.open(registry::Hive::CurrentUser, AlarmStore::kKeyPath, registry::OpenMode::CreateIfMissing, access)) {
    return std::nullopt;
  }
  return key;
}

void deleteSlot(RegistryKey& key, int slot) {
  // The mark goes first, so a deletion cut short after it leaves a slot that setSlots() no longer
  // counts as set.
  key.deleteValue(setMarkName(slot));
  for (SlotField field : {SlotField::Date, SlotField::Time, SlotField::Action, SlotField::Tip, SlotField::Path}) {
    key.deleteValue(fieldName(slot, field));
  }
}

}  // namespace

const platform::RunValue AlarmStore::kRunValue{registry::Hive::LocalMachine,
                                               "\\software\\microsoft\\windows\\currentversion\\run", "Dizir2"};

AlarmStore::AlarmStore(std::string executablePath)
    : AlarmStore(registry::HiveLocations::fromEnvironment(), platform::autostartFolder(), std::move(executablePath)) {}

// Members are initialised in the order the class declares them, so hives_ takes its copy before
// autostart_ moves the parameter away. Declaring autostart_ ahead of hives_ would make that copy
// read a moved-from object.
AlarmStore::AlarmStore(registry::HiveLocations hives, std::string autostartFolder, std::string executablePath)
    : hives_(hives), autostart_(std::move(hives), std::move(autostartFolder)), executablePath_(std::move(executablePath)) {}

FlagRead AlarmStore::readAutoRun() const {
  const auto key = openKey(hives_, Access::Read);
  if (!key) return {};
  const Stored<std::int32_t> flag = readNumber(*key, kFlagName);
  if (flag.wrongType()) return {StoreRead::WrongType, false};
  return {StoreRead::Done, flag.value.value_or(0) != 0};
}

SlotLoad AlarmStore::load(int slot, const QDateTime& now) const {
  SlotLoad result;
  // A wrong slot number comes back with the default status, KeyUnavailable, and no field filled.
  if (!isSlotNumber(slot)) return result;
  const auto key = openKey(hives_, Access::Read);
  if (!key) return result;
  result.isSet = key->valueExists(setMarkName(slot));
  // Each early return below hands back the fields read so far: a text stored under mt1s3 leaves
  // date and time filled, and action, tip and path empty.
  result.status = StoreRead::WrongType;  // until the last field is read

  const auto date = readText(*key, fieldName(slot, SlotField::Date));
  if (date.wrongType()) return result;
  result.date = date.value.value_or(DateTimeText::date(now.date()));

  const auto time = readText(*key, fieldName(slot, SlotField::Time));
  if (time.wrongType()) return result;
  result.time = time.value.value_or(DateTimeText::time(now.time()));

  const auto action = readNumber(*key, fieldName(slot, SlotField::Action));
  if (action.wrongType()) return result;
  result.action = action.value.value_or(0);

  const auto tip = readText(*key, fieldName(slot, SlotField::Tip));
  if (tip.wrongType()) return result;
  result.tip = tip.value.value_or(QString::fromUtf8(kDefaultTip));

  const auto path = readText(*key, fieldName(slot, SlotField::Path));
  if (path.wrongType()) return result;
  result.path = path.value.value_or(QString());

  result.status = StoreRead::Done;
  return result;
}

std::array<bool, kSlotCount> AlarmStore::setSlots() const {
  std::array<bool, kSlotCount> set{};
  // The array starts all false, so a key that cannot be opened reads as no slot set.
  if (const auto key = openKey(hives_, Access::Read)) {
    for (int slot = 1; slot <= kSlotCount; ++slot) set[slot - 1] = key->valueExists(setMarkName(slot));
  }
  return set;
}

Outcome<platform::AutostartOutcome> AlarmStore::save(int slot, const SlotFields& fields, bool autoRun) {
  const Failure failed(EditorMessage::SaveError, messageText(EditorMessage::SaveError));
  if (!isSlotNumber(slot)) return failed;
  // The texts are checked before the key is opened, so a date such as 2026/2/30 changes neither
  // the stored values nor the autostart.
  if (!DateTimeText::readDate(fields.date) || !DateTimeText::readTime(fields.time)) return failed;

  // A store that cannot be opened is a failed save: the user must not be told
  // the alarm is set when nothing was written.
  auto key = openKey(hives_, Access::ReadWrite);
  if (!key) return failed;
  // The flag and the slot's values go in one rewrite of the hive: a kill
  // leaves all of them written or none, never a new time with an old action.
  const Outcome<void> written =
      key->writeValues(registry::ValueBatch()
                           .integer(kFlagName, autoRun ? 1 : 0)
                           .string(setMarkName(slot), kSetMark)
                           .string(fieldName(slot, SlotField::Date), fields.date.toStdString())
                           .string(fieldName(slot, SlotField::Time), fields.time.toStdString())
                           .integer(fieldName(slot, SlotField::Action), fields.action)
                           .string(fieldName(slot, SlotField::Tip), fields.tip.toStdString())
                           .string(fieldName(slot, SlotField::Path), fields.path.toStdString()));
  key->close();
  // A failed write returns before the autostart is touched, so the autostart does not follow a
  // flag that was not saved.
  if (!written) return failed;

  if (autoRun) return autostart_.enable(kRunValue, executablePath_, {kAutostartEntry, kAutostartName, executablePath_});
  return autostart_.disable(kRunValue, platform::RunValueRemoval::Delete, kAutostartEntry);
}

Outcome<void> AlarmStore::disable(int slot) {
  if (!isSlotNumber(slot)) return Failure("no alarm slot " + std::to_string(slot));
  auto key = openKey(hives_, Access::ReadWrite);
  if (!key) return Failure(std::string("the alarm key ") + kKeyPath + " cannot be opened");
  deleteSlot(*key, slot);
  return {};
}

SlotCheck AlarmStore::fireIfDue(int slot, const QDateTime& now, const std::function<void(const FiredAlarm&)>& start,
                                qint64 graceMs, CheckFor what) {
  if (!isSlotNumber(slot)) return SlotCheck::NotDue;
  // Opened for writing from the start, as the same key deletes the slot at the end. The set mark
  // is not read here; the caller chooses which slots to check.
  auto key = openKey(hives_, Access::ReadWrite);
  if (!key) return SlotCheck::KeyUnavailable;

  const auto date = readText(*key, fieldName(slot, SlotField::Date));
  if (date.wrongType()) return SlotCheck::WrongType;
  // No default is filled in, unlike in load(): the present date and time as defaults would make a
  // slot without values look due.
  if (!date.value) return SlotCheck::NotDue;
  const auto time = readText(*key, fieldName(slot, SlotField::Time));
  if (time.wrongType()) return SlotCheck::WrongType;
  if (!time.value) return SlotCheck::NotDue;
  const Timing timing = DueTest::timing(*date.value, *time.value, now, graceMs);
  if (timing == Timing::NotDue || (timing == Timing::OnTime && what == CheckFor::LateOnly)) return SlotCheck::NotDue;
  const auto code = readNumber(*key, fieldName(slot, SlotField::Action));
  if (code.wrongType()) return SlotCheck::WrongType;
  // A missing code ends the check with nothing deleted, while a code outside 0 to 5 goes on to the
  // deletion below.
  if (!code.value) return SlotCheck::NotDue;

  // Everything the action needs is read before it starts, so a value of
  // another type stops the tick before anything has happened.
  FiredAlarm fired{slot, *code.value, std::nullopt, std::nullopt, std::nullopt};
  if (timing == Timing::Late) fired.missed = DueTest::dueMinute(*date.value, *time.value);
  const auto action = fired.action();
  const bool needsTip = action == AlarmAction::Remind;
  // Only what the action uses is read: for code 4 that is the path, so a tip of the wrong type
  // cannot hold up a program start.
  const bool needsPath = action == AlarmAction::Remind || action == AlarmAction::RunProgram;
  if (needsTip) {
    const auto tip = readText(*key, fieldName(slot, SlotField::Tip));
    if (tip.wrongType()) return SlotCheck::WrongType;
    fired.tip = tip.value;
  }
  if (needsPath) {
    const auto path = readText(*key, fieldName(slot, SlotField::Path));
    if (path.wrongType()) return SlotCheck::WrongType;
    fired.path = path.value;
  }

  // Code 9, for example, has no action: start is skipped, yet the slot is deleted and reported as
  // Fired or Missed, so the scheduler disarms it. The deletion waits for start to return, so a
  // process that ends inside start leaves the values stored.
  if (action && start) start(fired);
  deleteSlot(*key, slot);
  return fired.missed ? SlotCheck::Missed : SlotCheck::Fired;
}

}  // namespace langyu::tocsin
