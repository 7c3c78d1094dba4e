/*
 * Reads the panel's settings from the ini object in one pass and turns each text into a typed
 * value, touching no control. Numbers go through the range check of storedNumberIn, so a bad one
 * leaves its optional empty. Some texts feed two fields: a stored peak of 2 gives a grey box but
 * leaves the shown flag false, because the flag needs exactly 1.
 */
#include "host/PanelState.h"

#include "host/DoubleClickActions.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "settings/StoredValue.h"

namespace langyu::clock {
namespace {

// An empty optional never equals a number, so text that does not parse gives false.
bool storedIs(const QString& stored, int number) { return storedNumber(stored) == number; }

}  // namespace

std::optional<Qt::CheckState> storedCheckState(const QString& stored) {
  const std::optional<int> value = storedNumberIn(stored, 0, 2);
  if (!value) return std::nullopt;
  return *value == 0 ? Qt::Unchecked : *value == 1 ? Qt::Checked : Qt::PartiallyChecked;
}

PanelState loadPanelState(CIniFile& ini) {
  const auto read = [&ini](const saveini::Key& key) { return saveini::read(ini, key); };
  PanelState state;
  for (int n = 1; n <= 3; ++n) {
    const saveini::FaceKeys keys = saveini::face(n);
    FacePanelState& face = state.faces[n - 1];
    face.alpha = storedNumberIn(read(keys.Alpha), 1, 255);
    face.skinName = read(keys.SkinName);
    const QString peak = read(keys.peak);
    face.shownBox = storedCheckState(peak);
    face.shown = storedIs(peak, 1);
    // No hand colours are read for face 3, so its entries stay empty.
    if (n < 3) {
      for (int hand = 0; hand < 3; ++hand) face.handColours[hand] = storedColour(read(keys.fingerColor[hand]));
    }
  }
  state.digitStrip = read(saveini::face(3).font);

  const QString autoAlphaValue = read(saveini::kAutoAlphaValue);
  state.autoTransparencyBox = storedCheckState(autoAlphaValue);
  state.autoTransparency = storedIs(autoAlphaValue, 1);
  state.autoAlpha = storedNumberIn(read(saveini::kAutoAlpha), 20, 150);
  state.autoAlphaTimer = read(saveini::kAutoAlphaTimer);

  state.chimeBox = storedCheckState(read(saveini::kSoundValue));
  const QString soundSex = read(saveini::kSoundSex);
  // Compared as exact text, not as a number: a 2 with a space before it falls back to 1.
  state.soundOption = soundSex == u"2" ? 2 : soundSex == u"3" ? 3 : 1;
  state.soundFile = read(saveini::kSoundFile);

  state.trayAnimationBox = storedCheckState(read(saveini::kTray));
  const QString minimize = read(saveini::kMinimize);
  state.startHiddenBox = storedCheckState(minimize);
  state.startHidden = storedIs(minimize, 1);
  // Stored 1 gives false, another number such as 0 gives true, and text that is no number leaves
  // the optional empty.
  if (const auto enabled = storedNumber(read(saveini::kEnabled))) state.clickThrough = *enabled != 1;
  state.menuStyle = storedNumberIn(read(saveini::kMenuStyle), 0, kLastMenuStyle);
  // The upper bound follows the item list, so a value that passes is a valid index into it.
  state.doubleClickAction = storedNumberIn(read(saveini::kDblClick), 0, int(doubleClickItems().size()) - 1);
  state.autostartBox = storedCheckState(read(saveini::kAuto));
  state.randomSkins = storedIs(read(saveini::kRnd), 0);
  return state;
}

}  // namespace langyu::clock
