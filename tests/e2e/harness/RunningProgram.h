#pragma once
// One program of the suite started from a private program folder on a virtual
// display. It is killed when it goes out of scope, if it still runs.

#include <QProcess>

#include <chrono>
#include <string>

namespace langyu::testing {
class VirtualDisplay;
}

namespace langyu::e2e {

class ProgramFolder;
using langyu::testing::VirtualDisplay;

class RunningProgram {
 public:
  RunningProgram(const ProgramFolder& folder, const VirtualDisplay& display, const std::string& program,
                 const QStringList& arguments = {}, const std::string& fakeNow = {});
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  qint64 pid() const { return process_.processId(); }
  bool running() const { return process_.state() != QProcess::NotRunning; }

  // True when the program ended before the deadline.
  bool waitForExit(std::chrono::milliseconds deadline);
  int exitCode() const { return process_.exitCode(); }
  bool crashed() const { return process_.exitStatus() == QProcess::CrashExit; }
  // Everything the program wrote to its standard output and error.
  std::string output();

 private:
  QProcess process_;
  std::string output_;
};

}  // namespace langyu::e2e
