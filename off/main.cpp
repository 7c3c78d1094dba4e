// OFF: the shut-down dialog. Takes no arguments, keeps no settings; its only
// effects are the log-off, shut-down and restart requests it sends.

#include "PictureBudget.h"
#include "TForm10.h"
#include "app/SuiteApplication.h"
#include "imaging/DecodeBudget.h"
#include "platform/Paths.h"
#include "platform/session/SessionControl.h"
#include "switches/TestSwitches.h"

int main(int argc, char** argv) {
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("OFF"));
  langyu::imaging::DecodeBudget::program().setCapacity(langyu::off::kPictureBudgetBytes);
  const auto session = langyu::platform::makeSessionControl(langyu::TestSwitches::fromEnvironment());
  langyu::off::TForm10 form10(*session, langyu::platform::programFolder(), [] { QCoreApplication::exit(0); });
  form10.show();
  form10.activateWindow();  // opens active, like any newly started program
  return app.exec();
}
