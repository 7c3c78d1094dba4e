// The dialog's tests run on the off-screen platform inside the application
// Frostfall's dialog mode makes.
#include <gtest/gtest.h>

#include "app/SuiteApplication.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("Frostfall"));
  return RUN_ALL_TESTS();
}
