// The helper's tests run inside the application it makes, on the off-screen
// platform. With "--core-application" the program instead makes the light
// form, prints its name and locale and ends: a process can hold only one
// application object, so that form is tested in a child process, as are the
// ends through a termination signal ("--signal-in-dialog N", "--signal-before-exec N").
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/SuiteApplication.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--core-application") == 0) {
    langyu::app::SuiteCoreApplication app(argc, argv, QStringLiteral("霜雪"));
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(QLocale().name()));
    return 0;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && (std::strcmp(argv[1], "--signal-in-dialog") == 0 || std::strcmp(argv[1], "--signal-before-exec") == 0)) {
    const bool inDialog = std::strcmp(argv[1], "--signal-in-dialog") == 0;
    const int signal = std::atoi(argv[2]);
    langyu::app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
    QTimer::singleShot(20000, [] {
      std::puts("not ended");
      std::fflush(stdout);
      std::_Exit(3);
    });
    const auto dialogs = [&] {
      QMessageBox box(QMessageBox::Information, QStringLiteral("朗屿时钟"), QStringLiteral("一"));
      box.exec();
      std::puts("dialog ended");
      QMessageBox next(QMessageBox::Information, QStringLiteral("朗屿时钟"), QStringLiteral("二"));
      next.exec();  // opened after the signal: ends at once
      std::puts("next dialog ended");
    };
    if (inDialog) {
      QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [signal] { std::raise(signal); });
        dialogs();
      });
    } else {
      std::raise(signal);  // before any event loop runs
      dialogs();
    }
    const int code = app.exec();
    std::printf("exec %d\n", code);
    return code;
  }
  ::testing::InitGoogleTest(&argc, argv);
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  return RUN_ALL_TESTS();
}
