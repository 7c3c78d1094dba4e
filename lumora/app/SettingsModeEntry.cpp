#include "app/SettingsModeEntry.h"

namespace langyu::lumora {

// PLACEHOLDER until the settings windows join this program: the settings
// mode opens nothing and ends at once. Replace this file's body with the
// settings windows' entry when they are merged.
int runSettingsMode(int& /*argc*/, char** /*argv*/) { return 0; }

}  // namespace langyu::lumora
