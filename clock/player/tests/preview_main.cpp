// Opens the song player and the weather page on a program folder, as the
// control panel's menu commands do, for looking at them on a display:
//   clock_player_preview <program folder> [songs|weather]
#include <QStringList>

#include "app/SuiteApplication.h"
#include "player/PlayerWindows.h"

int main(int argc, char** argv) {
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  const QStringList args = QApplication::arguments();
  if (args.size() < 2) return 2;
  const QString which = args.value(2);
  langyu::clock::PlayerWindows windows(args[1], langyu::TestSwitches::fromEnvironment());
  if (which != QStringLiteral("weather")) windows.openSongPlayer();
  if (which != QStringLiteral("songs")) windows.openWeather();
  return app.exec();
}
