#pragma once
// Ends the program through its event loop when the session ends it: SIGTERM
// at logout, SIGHUP when its terminal goes away, SIGINT on Ctrl+C. Every
// running event loop returns (an open dialog, message box or menu included),
// the main one with exit status 0, and main()'s objects are destroyed as
// after "退出": a playing song is stopped, helper processes are told to end.
//
// The signal handler only writes a byte to a pipe; the event loop reads it
// between two handlers, so a settings write in progress always runs to its
// end (and is atomic anyway).

#include <memory>

class QSocketNotifier;

namespace langyu::app {

class TerminationSignals {
 public:
  // Installs the handlers; one object per process (SuiteApplication makes it).
  TerminationSignals();
  // Restores the default actions.
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace langyu::app
