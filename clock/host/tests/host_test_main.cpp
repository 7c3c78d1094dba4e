// Widget tests of the host run on the offscreen platform inside the
// application Clock makes.
#include <gtest/gtest.h>

#include "app/SuiteApplication.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  return RUN_ALL_TESTS();
}
