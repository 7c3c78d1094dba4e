// The window tests run on the off-screen platform inside the application
// Tocsin makes.
#include <gtest/gtest.h>

#include "app/SuiteApplication.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("Tocsin"));
  return RUN_ALL_TESTS();
}
