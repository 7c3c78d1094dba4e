#pragma once
// scr.ini, the only state the show and the settings windows share: every key
// described once, with its section and name, the value the show reads when
// the key is missing or no value of its kind, the value the settings windows
// read then (the two differ, visibly: with no file the show runs in order
// with 15 seconds a picture, the user settings dialog opens on random order
// and 13 seconds), the value 默认设置 writes, and the range the value is kept
// to where it has one. Every reader and writer goes through these
// descriptions.

#include <QString>

#include <optional>
#include <string_view>

class IniSettings;

namespace langyu::lumora::scrini {

struct Key {
  std::string_view section;
  std::string_view name;

  QString sectionText() const { return QString::fromLatin1(section.data(), qsizetype(section.size())); }
  QString nameText() const { return QString::fromLatin1(name.data(), qsizetype(name.size())); }
};

struct Range {
  int low;
  std::optional<int> high;  // nothing: no upper limit
};

template <class T>
struct Entry {
  Key key;
  T show;                   // what the show reads for a missing key
  std::optional<T> dialog;  // what the settings windows read; nothing: they never read it
  std::optional<T> reset;   // what 默认设置 writes; nothing: it leaves the key
  std::optional<Range> range;
};

using Switch = Entry<bool>;             // stored "1" or "0"; any non-zero integer reads as on
using Number = Entry<int>;              // decimal, read also as hexadecimal after "0x"
using Text = Entry<std::string_view>;  // UTF-8 here, code page 936 in the file

// Section sys.
inline constexpr Switch kPictureOrder{{"sys", "1"}, true, false, false, {}};  // on: in list order, off: random
inline constexpr Switch kStyleOrder{{"sys", "2"}, true, false, false, {}};    // on: one after the other, off: random
// Milliseconds from one picture's transition to the next; the dialog edits
// whole seconds, at least one, with no upper limit.
inline constexpr Number kInterval{{"sys", "3"}, 15000, 13000, 15000, Range{1000, std::nullopt}};
inline constexpr Number kFit{{"sys", "4"}, 0, 0, 0, Range{0, 2}};  // own size, scaled to fit, stretched
inline constexpr Switch kReverse{{"sys", "5"}, false, false, false, {}};
inline constexpr Number kSpeed{{"sys", "6"}, 6, 6, 8, Range{1, 100}};  // percent of a transition per frame
inline constexpr Switch kClearBefore{{"sys", "7"}, false, false, false, {}};
inline constexpr Text kPictureFolder{{"sys", "dir"}, "", "", "", {}};  // empty: the program folder's pics

// Section song: the background music. Only the exact text "yes" in `play`
// plays; any other, and a missing key, does not.
inline constexpr std::string_view kPlayOn = "yes", kPlayOff = "no";
inline constexpr Text kPlay{{"song", "play"}, kPlayOff, std::nullopt, kPlayOff, {}};
inline constexpr Switch kLoop{{"song", "cyc"}, false, true, std::nullopt, {}};
inline constexpr Number kSongCount{{"song", "how"}, 0, 0, std::nullopt, {}};
// Every entry above, in that order (the order in which 默认设置 writes
// those it writes).
template <class Visit>
void forEachEntry(Visit&& visit) {
  visit(kPictureOrder);
  visit(kStyleOrder);
  visit(kInterval);
  visit(kFit);
  visit(kReverse);
  visit(kSpeed);
  visit(kClearBefore);
  visit(kPictureFolder);
  visit(kPlay);
  visit(kLoop);
  visit(kSongCount);
}

// Entry n of the music list is the key "song" + n (in decimal), a path; both
// readers take a missing one as "". A list may have gaps, and keys from an
// earlier, longer list linger beyond `how`.
inline constexpr Key kSongs{"song", "song"};
QString songKey(int n);

// scr.ini in the data folder of the program folder.
QString pathFor(const QString& programFolder);

// Reads with the show's or the settings windows' default.
bool showValue(const IniSettings& settings, const Switch& entry);
int showValue(const IniSettings& settings, const Number& entry);
QString showValue(const IniSettings& settings, const Text& entry);
bool dialogValue(const IniSettings& settings, const Switch& entry);
int dialogValue(const IniSettings& settings, const Number& entry);
QString dialogValue(const IniSettings& settings, const Text& entry);
// Entry n of the music list, "" when missing.
QString song(const IniSettings& settings, int n);

// Writes in the entry's text form; throws IniWriteError when refused.
void write(IniSettings& settings, const Switch& entry, bool value);
void write(IniSettings& settings, const Number& entry, int value);
void write(IniSettings& settings, const Text& entry, const QString& value);
// 默认设置's value of the entry.
void writeReset(IniSettings& settings, const Switch& entry);
void writeReset(IniSettings& settings, const Number& entry);
void writeReset(IniSettings& settings, const Text& entry);

}  // namespace langyu::lumora::scrini
