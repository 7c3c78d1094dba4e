// The helper's tests run inside the application it makes, on the off-screen
// platform. With "--core-application" the program instead makes the light
// form, prints its name and locale and ends: a process can hold only one
// application object, so that form is tested in a child process.
#include <gtest/gtest.h>

#include <QLocale>

#include <cstdio>
#include <cstring>

#include "app/SuiteApplication.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--core-application") == 0) {
    langyu::app::SuiteCoreApplication app(argc, argv, QStringLiteral("霜雪"));
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(QLocale().name()));
    return 0;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  return RUN_ALL_TESTS();
}
