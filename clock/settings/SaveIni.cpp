/*
 * Keeps one table of keys with their delivered values and passes the same keys on to CIniFile for
 * reading and writing. The table is built on first use and afterwards only read. The two sides are
 * not joined: read() does not fall back on the table, so a key missing from the file reads as
 * empty, and a caller who wants the delivered value asks deliveredValue().
 */
#include "settings/SaveIni.h"

#include <algorithm>
#include <cstdint>

#include "pixels/ColorRef.h"
#include "settings/CIniFile.h"
#include "settings/Twips.h"

namespace langyu::clock::saveini {
namespace {

// A colour as save.ini stores it: 0x00BBGGRR in decimal.
std::string colour(int r, int g, int b) {
  // For example, 220, 38, 38 is 0x2626DC and is stored as "2500316".
  return std::to_string(pixels::colorRef(r, g, b));
}

// The positions in the table below are written in pixels and converted here, because the file
// holds them in twips.
std::string twips(int pixels) { return std::to_string(pixels * kTwipsPerPixel); }

std::vector<Entry> makeDelivered() {
  // Faces are numbered from 1 but the delivered skin names from 0, so face(1) goes with
  // kDeliveredSkinNames[0].
  const FaceKeys analog = face(1), cartoon = face(2), digital = face(3);
  // The digital face has a digit strip under its font key where the other two have three finger
  // colours.
  return {
      {kAutoAlphaValue, "0"},
      {kAutoAlpha, "100"},
      {kAutoAlphaTimer, "5000"},
      {kSoundValue, "1"},
      {kSoundSex, "1"},
      {kSoundFile, ""},
      {kTray, "0"},
      {kMinimize, "0"},
      {kEnabled, "1"},
      {kMenuStyle, "0"},
      {kDblClick, "0"},
      {kAuto, "0"},
      {kRnd, "1"},
      {kFront, "0"},

      {analog.SkinName, std::string(kDeliveredSkinNames[0])},
      {analog.Alpha, "255"},
      {analog.peak, "1"},
      {analog.Left, twips(1111)},
      {analog.Top, twips(40)},
      {analog.fingerColor[0], colour(220, 38, 38)},
      {analog.fingerColor[1], colour(28, 42, 68)},
      {analog.fingerColor[2], colour(20, 24, 30)},

      {cartoon.SkinName, std::string(kDeliveredSkinNames[1])},
      {cartoon.Alpha, "255"},
      {cartoon.peak, "0"},
      {cartoon.Left, twips(1111)},
      {cartoon.Top, twips(189)},
      {cartoon.fingerColor[0], colour(230, 60, 90)},
      {cartoon.fingerColor[1], colour(150, 80, 24)},
      {cartoon.fingerColor[2], colour(96, 48, 14)},

      {digital.SkinName, std::string(kDeliveredSkinNames[2])},
      {digital.Alpha, "255"},
      {digital.peak, "0"},
      {digital.Left, twips(1096)},
      {digital.Top, twips(345)},
      {digital.font, std::string(kDeliveredDigitStrip)},

      {kMp3Auto, "0"},
      {kMp3File, ""},
      {kMp3Drive, ""},
      {kMp3Dir, ""},
      {kMp3ListIndex, "-1"},
  };
}

}  // namespace

QString pathIn(const QString& folder) { return folder + QStringLiteral("/save.ini"); }

const std::vector<Entry>& deliveredSaveIni() {
  // A local static is built once, on the first call, even with several threads, and the returned
  // reference stays valid until the program ends.
  static const std::vector<Entry> entries = makeDelivered();
  return entries;
}

std::string deliveredValue(const Key& key) {
  const auto& entries = deliveredSaveIni();
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
  // An unknown key gives an empty text, just like a key delivered empty such as kMp3File, so the
  // result does not show whether the key is in the table.
  return found == entries.end() ? std::string() : found->value;
}

QString read(CIniFile& ini, const Key& key) { return read(ini, key, key.capacity); }

QString read(CIniFile& ini, const Key& key, int capacity) {
  // The capacity counts one byte more than can be returned: with 20, at most 19 bytes in code page
  // 936 come back.
  return ini.ReadString(key.sectionText(), key.nameText(), capacity);
}

bool write(CIniFile& ini, const Key& key, const QString& value) {
  return ini.WriteString(key.sectionText(), key.nameText(), value);
}

}  // namespace langyu::clock::saveini
