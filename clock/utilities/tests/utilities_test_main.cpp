// Widget tests of the utility windows run on the offscreen platform inside
// the application Clock makes. The page viewer's web engine shares OpenGL
// contexts and, for root as in CI, runs without its sandbox.
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/SuiteApplication.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  ::testing::InitGoogleTest(&argc, argv);
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  return RUN_ALL_TESTS();
}
