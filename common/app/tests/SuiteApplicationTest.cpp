// The application objects of the start-up helper: what each form sets.
#include <gtest/gtest.h>

#include <QLocale>
#include <QProcess>

#include "app/SuiteApplication.h"

namespace langyu::app {
namespace {

// The application under test is the one main() made before RUN_ALL_TESTS(), so a null cast means
// main() made another form; ASSERT_NE stops there, as the next check reads through the pointer.
TEST(SuiteApplication, NamesTheProgramAndFindsQtsChineseTexts) {
  const auto* app = dynamic_cast<SuiteApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  EXPECT_TRUE(app->hasChineseStandardTexts());
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("朗屿时钟"));
  EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
}

TEST(SuiteCoreApplication, AProcessWithoutWindowsGetsItsNameAndTheChineseLocale) {
  QProcess child;
  // Starts this same test binary again; its main() gives the child a different name from the
  // parent's, so the line read back shows what the child itself set.
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--core-application")});
  ASSERT_TRUE(child.waitForFinished(30000));
  EXPECT_EQ(child.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()), QStringLiteral("霜雪 zh_CN\n"));
}

}  // namespace
}  // namespace langyu::app
