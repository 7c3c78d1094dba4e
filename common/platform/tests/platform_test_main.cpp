// The platform tests run inside a QGuiApplication (the audio player needs an
// event loop). The same program also serves as a helper process for tests
// that need a second process:
//   --hold-guard <folder> <name>          take the guard, print "held" or "busy", then wait to be killed
//   --append-log <path> <word> <count>    append <count> lines to a request log
//   --capture-desktop <png>               capture the desktop of $DISPLAY into a PNG file
//   --print-environment <name>            print the variable as the test environment left it

#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/InstanceGuard.h"
#include "platform/RequestLog.h"
#include "platform/ScreenCapture.h"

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

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--hold-guard" && argc == 4) return holdGuard(argv[2], argv[3]);
  if (mode == "--append-log" && argc == 5) return appendLog(argv[2], argv[3], std::stoi(argv[4]));
  if (mode == "--capture-desktop" && argc == 3) return captureDesktop(1, argv, argv[2]);
  if (mode == "--print-environment" && argc == 3) return printEnvironment(argv[2]);

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
