// clock-pages PROGRAM_FOLDER: Clock's page viewer in a process of its own.
// Reads the page to show from its standard input, one a line: "calendar" or
// "worldtime", and on a fake clock the moment the pages start at
// ("calendar 2026-12-15T10:20:00+08:00"); ends when its window closes or its
// input ends.
// Writes "drawn <caption> <ms>" on its standard output when a page has drawn
// itself.

#include <unistd.h>

#include <QDateTime>
#include <QStringList>

#include <cstdio>

#include "app/InputLines.h"
#include "app/SuiteApplication.h"
#include "utilities/Form5.h"
#include "utilities/Pages.h"

using namespace langyu;

int main(int argc, char** argv) {
  // The web engine's sandbox refuses to run for root.
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  // Two small local pages need no GPU process: the engine starts sooner and
  // smaller without it. Qt Quick's software renderer keeps the window a plain
  // raster window, with no GL surface a compositing window manager may leave
  // unshown (black) after the page drew. A user's own settings win.
  if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  if (argc != 2) {
    std::fprintf(stderr, "usage: clock-pages PROGRAM_FOLDER\n");
    return 2;
  }

  Form5 form5(QString::fromLocal8Bit(argv[1]));
  QObject::connect(&form5, &Form5::pageDrawn, [](const QString& caption, double pageMs) {
    std::printf("drawn %s %.1f\n", caption.toUtf8().constData(), pageMs);
    std::fflush(stdout);
  });

  app::InputLines input(STDIN_FILENO, [&form5](const QString& line) {
    const QStringList words = line.simplified().split(QLatin1Char(' '));
    const auto page = clock::pageFromWord(words.value(0));
    if (!page) return;
    std::optional<QDateTime> now;
    if (words.size() > 1) now = QDateTime::fromString(words[1], Qt::ISODate);
    form5.openPage(*page, now && now->isValid() ? now : std::nullopt);
  }, [] { QCoreApplication::quit(); });
  return app.exec();
}
