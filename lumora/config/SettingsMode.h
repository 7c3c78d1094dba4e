#pragma once
// Lumora's settings mode: the main settings window (Form2) with its
// companions, the user settings dialog (Form3), the folder chooser (Form4)
// and the about window (Form5), created together and living until Form2
// closes. Needs the application object (SuiteApplication) to exist.

#include <functional>

#include <QString>

class QWidget;

namespace langyu::lumora {

// Shows the settings windows for the program folder `programFolder` (which
// holds the default picture folder "pics" and the windows' pictures; scr.ini
// lives in its data folder, platform::dataFolder)
// and returns the exit code once Form2 has closed. `showPreview` runs the
// preview show for 预览 (nothing happens without one).
int runSettingsMode(const QString& programFolder, std::function<void(QWidget* owner)> showPreview = {});

}  // namespace langyu::lumora
