/*
 * Turns the stored double-click setting into a bounded action index and passes it to the host,
 * dropping unusable values silently.
 */
#include "faces/DoubleClickDispatch.h"

#include "faces/FaceHost.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "settings/StoredValue.h"

namespace langyu::faces {

std::optional<int> doubleClickAction(const QString& stored) {
  const auto index = langyu::clock::storedNumber(stored);
  if (!index || *index < 0 || *index > kLastDoubleClickAction) return std::nullopt;
  return index;
}

void dispatchDoubleClick(langyu::clock::CIniFile& settings, const langyu::clock::FaceHost& host) {
  if (const auto action = doubleClickAction(langyu::clock::saveini::read(settings, langyu::clock::saveini::kDblClick))) {
    // runAction must be filled in by now, since calling an empty std::function throws.
    host.runAction(*action);
  }
}

}  // namespace langyu::faces
