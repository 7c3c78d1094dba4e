#pragma once
// What every page of the control panel works with: save.ini, which each change
// handler writes at once, and the host's services (dialogs, players, paths).

#include <QString>

#include "host/HostServices.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"

namespace langyu::clock {

struct PanelContext {
  CIniFile& ini;
  HostServices& services;

  // A key of save.ini, read with its capacity or written at once.
  QString read(const saveini::Key& key) const { return saveini::read(ini, key); }
  void write(const saveini::Key& key, const QString& value) const { saveini::write(ini, key, value); }
};

}  // namespace langyu::clock
