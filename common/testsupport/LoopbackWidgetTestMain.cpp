// main() of widget tests that talk to loopback servers: the offscreen
// platform inside the application Clock makes, and web requests straight to
// the servers the tests start, never through a proxy.
#include <gtest/gtest.h>

#include <QNetworkProxy>

#include "app/SuiteApplication.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  langyu::app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  QNetworkProxyFactory::setUseSystemConfiguration(false);
  QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  return RUN_ALL_TESTS();
}
