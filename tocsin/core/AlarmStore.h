#pragma once
// The alarm store: everything Tocsin keeps, in the current user's registry key
// HKEY_CURRENT_USER\Control Panel\Desktop\Dizir2.
//
//   mtN      string  "RUN" while slot N (1 to 3) is set
//   mtNs1    string  date text, mtNs2 string time text (as the user typed them)
//   mtNs3    dword   action code (index in the action list)
//   mtNs4    string  tip text of a reminder
//   mtNs5    string  music file of a reminder, program of "运行程序"
//   zelbarin dword   the "自动运行" box at the last save (non-zero: ticked)
//
// and, machine-wide, the string value "Dizir2" under
// HKEY_LOCAL_MACHINE\software\microsoft\windows\currentversion\run holding the
// program's full path while the box is ticked. What really starts the program
// with the session is the user's XDG autostart entry, kept in step with it;
// a user who may not write machine-wide still gets the entry, and the value
// that could not be written is not reported.
//
// Every operation opens the key afresh (creating it when missing) and closes
// it again; nothing is cached, so another process's writes are seen at once.
// A value stored with another type than the table gives stops the operation
// that reads it at that value.
//
// The editor (TForm12) uses load, readAutoRun, save and disable; the desk icon
// window uses setSlots through AlarmScheduler::armSetSlots; the check timers
// use fireIfDue through AlarmScheduler::tick.

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/AlarmModel.h"
#include "outcome/Outcome.h"
#include "platform/launch/Autostart.h"
#include "registry/HiveLocations.h"

namespace langyu::tocsin {

// How far an operation that reads the store got.
enum class StoreRead {
  Done,
  KeyUnavailable,  // the key could not be opened: nothing was read
  WrongType,       // a value had another type: the operation stopped there
};

// The editor's fields for a slot, as the user left them.
struct SlotFields {
  QString date;             // FlatEdit5
  QString time;             // FlatEdit6
  std::int32_t action = 0;  // index of FlatComboBox1; -1 when no entry is selected
  QString tip;              // FlatEdit3
  QString path;             // FlatEdit4
};

// A slot as the editor shows it. Each field the load reached holds the stored
// value or the editor's default (today's date text, the current time text,
// action 0, "请注意，闹铃时间到了！", empty path). A field left empty is one
// the load did not reach; the editor keeps what it shows there.
struct SlotLoad {
  StoreRead status = StoreRead::KeyUnavailable;
  bool isSet = false;  // mtN exists: "当前闹铃已设置", else "当前闹铃未设置"
  std::optional<QString> date;
  std::optional<QString> time;
  std::optional<std::int32_t> action;  // may lie outside 0 to 5: no entry is selected
  std::optional<QString> tip;
  std::optional<QString> path;
};

struct FlagRead {
  StoreRead status = StoreRead::KeyUnavailable;
  bool ticked = false;  // a missing flag is not ticked
};

// A slot whose minute has come, with the values its action needs.
struct FiredAlarm {
  int slot = 0;
  std::int32_t code = 0;
  std::optional<QString> tip;   // action 0: shown in the tip strip when present
  std::optional<QString> path;  // action 0: music when present and the file exists; action 4: opened when present
  std::optional<QDateTime> missed;  // a late slot: the start of the minute it was due in

  std::optional<AlarmAction> action() const { return actionFromCode(code); }
};

// What one check of a slot found.
enum class SlotCheck {
  NotArmed,        // (scheduler only) the slot's timer is off
  KeyUnavailable,  // nothing read, nothing done
  NotDue,
  WrongType,  // a value the check needed had another type: nothing started, nothing deleted
  Fired,      // the action was started and the slot's six values deleted
  Missed,     // the slot was late: the user was told (a reminder shown) and its six values deleted
};

// Which slots a check takes: the ticks of the check timers take both; the
// check when the program starts or the machine wakes takes late ones only,
// so a slot in its minute still fires from its own timer.
enum class CheckFor { DueOrLate, LateOnly };

class AlarmStore {
 public:
  // Hives and autostart folder as the environment places them.
  explicit AlarmStore(std::string executablePath);
  AlarmStore(registry::HiveLocations hives, std::string autostartFolder, std::string executablePath);

  // Slot numbers are 1 to 3; other numbers read nothing and write nothing.

  // The "自动运行" box on editor activation.
  FlagRead readAutoRun() const;

  // A slot for the editor; `now` gives the defaults of a missing date and time.
  SlotLoad load(int slot, const QDateTime& now) const;

  // Which slots are set (mtN exists), slot 1 first; none when the key cannot
  // be opened.
  std::array<bool, kSlotCount> setSlots() const;

  // 确定: checks that the date and time texts read as a date and a time, then
  // writes the flag, mtN = "RUN" and mtNs1 to mtNs5 in that order, then sets
  // or clears the autostart. A key that cannot be opened is a failed save.
  // A failure is of kind EditorMessage::SaveError and its reason is that
  // message's text: beep, show it, keep the window open (values written
  // before a failed write stay). Success carries the autostart step, for
  // diagnostics; the window reports none of it.
  Outcome<platform::AutostartOutcome> save(int slot, const SlotFields& fields, bool autoRun);

  // 停用: deletes the slot's six values. Fails when the key could not be
  // opened (nothing deleted; the slot's timer stays as it is).
  Outcome<void> disable(int slot);

  // One check-timer tick: when the slot is due (DueTest) and every value its
  // action needs reads, `start` is called with them, then the six values are
  // deleted. A code outside 0 to 5 starts nothing and is deleted all the same.
  // A slot whose minute ended more than `graceMs` ago is late: `start` gets it
  // with `missed` set (its action is told about, never carried out), and it
  // is deleted as a fired slot is.
  SlotCheck fireIfDue(int slot, const QDateTime& now, const std::function<void(const FiredAlarm&)>& start,
                      qint64 graceMs = 0, CheckFor what = CheckFor::DueOrLate);

  static constexpr const char* kKeyPath = "Control Panel\\Desktop\\Dizir2";
  static constexpr const char* kFlagName = "zelbarin";
  static const platform::RunValue kRunValue;
  static constexpr const char* kAutostartEntry = "langyu-tocsin";

 private:
  registry::HiveLocations hives_;
  platform::SessionAutostart autostart_;
  std::string executablePath_;
};

}  // namespace langyu::tocsin
