// Ending through a termination signal, in a child process (a signal ends the
// event loops of the whole process): a dialog open at that moment returns,
// one opened afterwards returns at once, and main()'s exec() returns 0, also
// when the signal came before exec() started.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <csignal>

namespace langyu::app {
namespace {

TEST(TerminationSignals, EveryEventLoopEndsAndTheProgramExitsWithZero) {
  const struct {
    const char* mode;
    int signal;
  } cases[] = {
      {"--signal-in-dialog", SIGTERM},
      {"--signal-in-dialog", SIGHUP},
      {"--signal-in-dialog", SIGINT},
      {"--signal-before-exec", SIGTERM},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.mode) + " " + std::to_string(c.signal);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(c.mode), QString::number(c.signal)});
    ASSERT_TRUE(child.waitForFinished(30000)) << name;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << name;
    EXPECT_EQ(child.exitCode(), 0) << name;
    EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()),
              QStringLiteral("dialog ended\nnext dialog ended\nexec 0\n"))
        << name;
  }
}

}  // namespace
}  // namespace langyu::app
