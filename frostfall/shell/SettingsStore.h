#pragma once
// The saver's settings in the registry store: HKEY_CURRENT_USER
// "SOFTWARE\Kelvar\Frostfall", one string value per setting holding a
// decimal integer.
//
// The options, their names, defaults and ranges are those of frostOptions().
//
// load(): when the key cannot be opened, flakes, largest size, wind, colour
// and the two window percentages go back to their defaults (crystals, growth
// and restart keep what they hold); otherwise each value that exists and
// begins with a number (blanks, a sign, digits up to the first other
// character) replaces its setting, and then 0 crystals, 0 growth and a 0
// restart period become their defaults (10, 10 and 60). The type a value is stored with is
// not looked at: a double word is read by its bytes, as text. Values read
// from a 40-byte buffer, so a text of 40 bytes or more counts as missing.
// Either way everything is clamped last.
//
// save(): clamps, then writes every option in the table's order, creating
// the key when needed; when a write fails the others are still tried, and the
// first failure tells the caller why. Failures are not reported to the user.

#include <optional>
#include <string>
#include <string_view>

#include "outcome/Outcome.h"
#include "registry/HiveLocations.h"
#include "sim/FrostSettings.h"

namespace langyu::frostfall {

inline constexpr std::string_view kSettingsKey = "SOFTWARE\\Kelvar\\Frostfall";

class SettingsStore {
 public:
  SettingsStore();  // hives where the environment puts them
  explicit SettingsStore(registry::HiveLocations locations);

  void load(FrostSettings& settings) const;
  Outcome<void> save(const FrostSettings& settings) const;

 private:
  registry::HiveLocations locations_;
};

}  // namespace langyu::frostfall
