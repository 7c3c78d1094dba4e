// lumora-settings-try [PROGRAM_FOLDER]: the settings windows on their own, for
// developers (not part of the program folder). Without an argument they work
// on the program folder beside the build (build/dist).

#include <QDir>

#include "app/SuiteApplication.h"
#include "config/SettingsMode.h"

int main(int argc, char** argv) {
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("Lumora"));
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LANGYU_DIST_DIR);
  return langyu::lumora::runSettingsMode(QDir(folder).absolutePath());
}
