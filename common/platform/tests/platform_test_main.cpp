// The platform tests run inside a QGuiApplication (the audio player needs an
// event loop). The same program also serves as a helper process for tests
// that need a second process:
//   --hold-guard <folder> <name>          take the guard, print "held" or "busy", then wait to be killed
//   --append-log <path> <word> <count>    append <count> lines to a request log
//   --capture-desktop <png>               capture the desktop of $DISPLAY into a PNG file
//   --print-environment <name>            print the variable as the test environment left it
//   --fake-logind <bus address> <answer>  own logind's name on that bus, answer CanPowerOff with
//                                         <answer> and every other question with an error
//   --ask-logind <question>               ask logind on the system bus; print "answer <text>" or
//                                         "(failed)", or "(answered within the call)"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/session/InstanceGuard.h"
#include "platform/session/LogindBus.h"
#include "platform/RequestLog.h"
#include "platform/x11/ScreenCapture.h"

namespace {

int holdGuard(const std::string& folder, const std::string& name) {
  auto guard = langyu::platform::InstanceGuard::tryAcquireIn(folder, name);
  std::printf("%s\n", guard.held() ? "held" : "busy");
  std::fflush(stdout);
  for (;;) ::pause();
}

int appendLog(const std::string& path, const std::string& word, int count) {
  const langyu::platform::RequestLog log(path);
  const std::string details(100, static_cast<char>('a' + ::getpid() % 26));
  for (int i = 0; i < count; ++i) {
    if (!log.append(word, details)) return 1;
  }
  return 0;
}

int captureDesktop(int argc, char** argv, const std::string& out) {
  QGuiApplication app(argc, argv);
  const QImage image = langyu::platform::captureDesktop();
  return !image.isNull() && image.save(QString::fromStdString(out)) ? 0 : 1;
}

int printEnvironment(const char* name) {
  const char* value = std::getenv(name);
  std::printf("%s\n", value ? value : "(unset)");
  return 0;
}

// Stands in for logind's manager object.
class FakeLogindManager final : public QDBusVirtualObject {
 public:
  explicit FakeLogindManager(QString powerOffAnswer) : powerOffAnswer_(std::move(powerOffAnswer)) {}

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != QLatin1String("org.freedesktop.login1.Manager")) return false;
    connection.send(message.member() == QLatin1String("CanPowerOff")
                        ? message.createReply(powerOffAnswer_)
                        : message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("not here")));
    return true;
  }

 private:
  QString powerOffAnswer_;
};

int fakeLogind(int argc, char** argv, const QString& address, const QString& powerOffAnswer) {
  QCoreApplication app(argc, argv);
  QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-logind"));
  FakeLogindManager manager(powerOffAnswer);
  if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), &manager) ||
      !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}

int askLogind(int argc, char** argv, const QString& question) {
  QCoreApplication app(argc, argv);
  QObject context;
  bool returned = false;
  langyu::platform::SystemLogindBus().ask(question, context, [&](std::optional<QString> answer) {
    if (!returned) {
      std::printf("(answered within the call)\n");
    } else if (answer) {
      std::printf("answer %s\n", qPrintable(*answer));
    } else {
      std::printf("(failed)\n");
    }
    std::fflush(stdout);
    QCoreApplication::quit();
  });
  returned = true;
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--hold-guard" && argc == 4) return holdGuard(argv[2], argv[3]);
  if (mode == "--append-log" && argc == 5) return appendLog(argv[2], argv[3], std::stoi(argv[4]));
  if (mode == "--capture-desktop" && argc == 3) return captureDesktop(1, argv, argv[2]);
  if (mode == "--print-environment" && argc == 3) return printEnvironment(argv[2]);
  if (mode == "--fake-logind" && argc == 4) return fakeLogind(1, argv, argv[2], argv[3]);
  if (mode == "--ask-logind" && argc == 3) return askLogind(1, argv, argv[2]);

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
