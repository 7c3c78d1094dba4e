#pragma once
// What the editor's action section shows for each entry of the action list:
// the tip text for a reminder, the path with its browse button for a
// reminder's music and for a program, nothing more for the session actions
// and the screen saver. The browse dialog's filter follows the action.

#include <QString>

#include <optional>

namespace langyu::tocsin {

// The filters of the browse dialog, as the dialog's filter property holds
// them: "description|pattern;pattern".
inline constexpr const char* kSoundFilter = "All SoundFiles(*.wav,*.mid,*.mp3)|*.wav;*.mid;*.mp3";
inline constexpr const char* kAllFilesFilter = "All Files(*.*)|*.*";

enum class BrowseFilter { Sound, AllFiles, Unchanged };

struct ActionLayout {
  bool tipShown;            // Label4 "提示内容：" and FlatEdit3
  bool pathShown;           // Label5, FlatEdit4 and FlatSpeedButton9 "打  开"
  const char* pathCaption;  // Label5's caption when shown; nullptr: leave it
  BrowseFilter filter;
};

inline constexpr const char* kMusicCaption = "播放音乐：";
inline constexpr const char* kProgramCaption = "程序文件：";

// The layout for an index of the action list; nothing when no entry is
// selected (-1, or a stored code outside the list): the section stays as it is.
std::optional<ActionLayout> actionLayout(int actionIndex);

// The filter in the form Qt's file dialog takes: "description (patterns)",
// patterns separated by blanks; "*.*" is every file, with or without a dot.
QString qtNameFilter(const char* filter);

}  // namespace langyu::tocsin
