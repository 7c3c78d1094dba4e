#include "app/SettingsProgram.h"

#include <memory>

#include "app/SuiteApplication.h"
#include "app/Tform6.h"
#include "config/SettingsMode.h"
#include "picshow/ShowRandom.h"
#include "platform/audio/DeferredAudioPlayer.h"
#include "platform/audio/MediaAudioPlayer.h"
#include "platform/Paths.h"
#include "switches/TestSwitches.h"

namespace langyu::lumora {

int runSettingsProgram(int& argc, char** argv) {
  app::SuiteApplication app(argc, argv, QStringLiteral("Lumora"));
  const QString programFolder = QString::fromStdString(platform::programFolder());
  // The sound system and the preview window only when 预览 is first pressed.
  platform::DeferredAudioPlayer player(
      [] { return platform::makeAudioPlayer(TestSwitches::fromEnvironment()); });
  ShowRandom random;  // the process's one generator, from seed 0
  std::unique_ptr<Tform6> preview;
  return runSettingsMode(programFolder, [&](QWidget*) {
    if (!preview) preview = std::make_unique<Tform6>(programFolder, player, random);
    preview->startPreview();
  });
}

}  // namespace langyu::lumora
