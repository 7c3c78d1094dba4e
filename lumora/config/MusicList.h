#pragma once
// The background-music list of the user settings dialog and its numbering.
//
// - The selected number is the entry last picked with the mouse or the
//   keyboard (-1 when the list had no selection then); it is 0 before any
//   pick, so 删除 right after the first opening deletes the first entry.
// - 删除 leaves the selected number as it was: a second 删除 deletes the
//   entry that moved into its place, and with no entry there nothing happens.
// - The playing number is the entry last started with 播放; it follows its
//   entry down when an entry before it is deleted.
// - The step counter numbers the loading and the saving of the list: loading
//   refreshes entries from the counter up to `how` - 1, and a save leaves it at
//   the length just saved, so the opening right after a save refreshes nothing.

#include <functional>

#include <QString>
#include <QStringList>

class IniSettings;

namespace langyu::lumora {

using FileExists = std::function<bool(const QString& path)>;

class MusicList {
 public:
  const QStringList& entries() const { return entries_; }
  int selectedNumber() const { return selected_; }
  int playingNumber() const { return playing_; }
  int stepCounter() const { return step_; }

  // The dialog became active: the next loading starts from entry 0.
  void restartSteps() { step_ = 0; }

  // The list's selected index after a pick with the mouse or the keyboard.
  void pick(int selectedIndex) { selected_ = selectedIndex; }

  // 插入: appends a chosen file.
  void append(const QString& path) { entries_.append(path); }
  // 清空: a playing song goes on, so the numbers stay.
  void clear() { entries_.clear(); }

  // 播放: the entry to start, when the selected number names one.
  struct PlayRequest {
    bool valid = false;
    QString path;
  };
  PlayRequest startPlaying();

  // 删除.
  struct Removal {
    bool removed = false;        // an entry was deleted (播放 is then disabled)
    bool stopThePlayer = false;  // it was the playing number
  };
  Removal removeSelected();

  // Reads `how` and, from the step counter on, the "song" keys; an existing
  // file replaces the entry at the counter's position, or is appended when
  // the list is shorter. Entries past `how` stay as they are.
  void loadFrom(const IniSettings& settings, const FileExists& exists);

  // Deletes the keys "song0" up to the new list's length, then writes
  // "song" + n for each entry whose file exists. Keys of a longer, earlier
  // list beyond the new length are left. Throws IniWriteError when refused.
  void saveTo(IniSettings& settings, const FileExists& exists);

 private:
  QStringList entries_;
  int selected_ = 0;
  int playing_ = 0;
  int step_ = 0;
};

}  // namespace langyu::lumora
