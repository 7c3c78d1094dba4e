/*
 * Starts a program from the folder's copy, with that folder's environment and working directory,
 * and collects its output on demand. The constructor throws unless the program starts within ten
 * seconds.
 */
#include "RunningProgram.h"

#include <stdexcept>

#include "ProgramFolder.h"

namespace langyu::e2e {

RunningProgram::RunningProgram(const ProgramFolder& folder, const VirtualDisplay& display, const std::string& program,
                               const QStringList& arguments, const std::string& fakeNow) {
  process_.setProcessEnvironment(folder.environment(display, fakeNow));
  process_.setWorkingDirectory(QString::fromStdString(folder.root().string()));
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(QString::fromStdString(folder.file(program).string()), arguments);
  if (!process_.waitForStarted(10000)) throw std::runtime_error("cannot start " + program);
}

RunningProgram::~RunningProgram() {
  if (running()) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

bool RunningProgram::waitForExit(std::chrono::milliseconds deadline) {
  // waitForFinished() returns false for a process that has already ended, so that case is answered
  // first.
  return !running() || process_.waitForFinished(static_cast<int>(deadline.count()));
}

std::string RunningProgram::output() {
  // Without an event loop, output reaches the buffer only while we wait for it.
  if (running()) process_.waitForReadyRead(20);
  // readAll() empties the buffer, so the text is appended to what earlier calls collected.
  output_ += process_.readAll().toStdString();
  return output_;
}

}  // namespace langyu::e2e
