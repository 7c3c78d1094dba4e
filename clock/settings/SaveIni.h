#pragma once
// save.ini, Clock's settings file: every key described once, with its section,
// its name and the capacity in bytes its readers pass to CIniFile::ReadString
// (the terminating zero included); deliveredSaveIni() gives the value of each
// key in the file delivered with the program. The windows read and write
// through these descriptions, the asset generator writes the delivered file
// from them and the tests build their files from them.

#include <QString>
#include <QtGlobal>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace langyu::clock {
class CIniFile;
}  // namespace langyu::clock

namespace langyu::clock::saveini {

struct Key {
  std::string_view section;
  std::string_view name;
  int capacity;

  QString sectionText() const { return QString::fromLatin1(section.data(), qsizetype(section.size())); }
  QString nameText() const { return QString::fromLatin1(name.data(), qsizetype(name.size())); }
  bool operator==(const Key&) const = default;
};

// Section Settings.
inline constexpr Key kAutoAlphaValue{"Settings", "autoAlphaValue", 20};  // "1": auto-transparency on
inline constexpr Key kAutoAlpha{"Settings", "autoAlpha", 20};            // its opacity, 20 to 150
inline constexpr Key kAutoAlphaTimer{"Settings", "autoAlphaTimer", 20};  // its period in ms, as typed
inline constexpr Key kSoundValue{"Settings", "soundValue", 20};          // "1": hourly chime on
inline constexpr Key kSoundSex{"Settings", "soundSex", 20};              // "1" male, "2" female, "3" sound file
inline constexpr Key kSoundFile{"Settings", "soundFile", 200};           // the chime's sound file
inline constexpr Key kTray{"Settings", "tray", 20};                      // "1": animated tray icon
inline constexpr Key kMinimize{"Settings", "minimize", 20};              // "1": start with the faces hidden
inline constexpr Key kEnabled{"Settings", "Enabled", 20};                // "0": the faces are click-through
inline constexpr Key kMenuStyle{"Settings", "menustyle", 20};            // menu style 0 to 4
inline constexpr Key kDblClick{"Settings", "DblClick", 20};              // double-click action 0 to 12
inline constexpr Key kAuto{"Settings", "auto", 20};                      // "1": start with the session
inline constexpr Key kRnd{"Settings", "Rnd", 20};                        // "0": random skins on (the one inverted switch)
inline constexpr Key kFront{"Settings", "front", 20};                    // "1": faces stay on top

// Sections Skin1, Skin2, Skin3: one per face window (1 analog, 2 cartoon
// analog, 3 cartoon digital).
struct FaceKeys {
  Key SkinName;  // the skin picture in Skins/SkinN; the panel's label reads it with this capacity
  Key Alpha;     // opacity, 1 to 255
  Key peak;      // "1": the face is shown
  Key Left;      // position in twips
  Key Top;
  std::array<Key, 3> fingerColor;  // second, minute and hour hand colour (faces 1 and 2)
  Key font;                        // the digit strip in Skins/Skin3/font (face 3)
};

constexpr FaceKeys face(int n) {
  constexpr std::string_view sections[] = {"Skin1", "Skin2", "Skin3"};
  const std::string_view s = sections[n - 1];
  return {{s, "SkinName", 20}, {s, "Alpha", 20}, {s, "peak", 20}, {s, "Left", 20}, {s, "Top", 20},
          {{{s, "fingerColor1", 20}, {s, "fingerColor2", 20}, {s, "fingerColor3", 20}}}, {s, "font", 20}};
}

// A face window reads its own skin name with a larger capacity than the panel.
inline constexpr int kFaceSkinNameCapacity = 30;

// Section Mp3, the song player's. It reads the section as "Mp3" and writes it
// as "mp3": section names match without regard to case.
inline constexpr Key kMp3Auto{"Mp3", "auto", 20};
inline constexpr Key kMp3File{"Mp3", "File", 2000};
inline constexpr Key kMp3Drive{"Mp3", "Drive", 20};
inline constexpr Key kMp3Dir{"Mp3", "Dir", 2000};
inline constexpr Key kMp3ListIndex{"Mp3", "ListIndex", 20};

// The hand colours (0x00BBGGRR) of a face and of the panel's colour boxes
// before save.ini is applied: violet second, blue minute and red hour hand.
inline constexpr std::array<quint32, 3> kHandColoursBeforeLoad = {0x00FF80FF, 0x00FF0000, 0x000000FF};

// The file names the delivered settings choose; the asset generator draws
// files of these names.
inline constexpr std::array<std::string_view, 3> kDeliveredSkinNames = {"经典白瓷.bmp", "小猫咪.bmp", "蓝色海岛.bmp"};
inline constexpr std::string_view kDeliveredDigitStrip = "液晶绿.bmp";

// save.ini in `folder`: the caller passes the data folder (platform::dataFolder).
QString pathIn(const QString& folder);

struct Entry {
  Key key;
  std::string value;  // UTF-8
};

// The delivered save.ini: every key with its first value, in the order the
// file holds them. Only the analog face is shown at first, near the top right
// of a 1280 x 800 screen, with the other faces in a column below it.
const std::vector<Entry>& deliveredSaveIni();

// The delivered value of a key; empty for a key the file does not hold.
std::string deliveredValue(const Key& key);

// Reading and writing one described key through a window's CIniFile.
QString read(CIniFile& ini, const Key& key);
QString read(CIniFile& ini, const Key& key, int capacity);
bool write(CIniFile& ini, const Key& key, const QString& value);

}  // namespace langyu::clock::saveini
