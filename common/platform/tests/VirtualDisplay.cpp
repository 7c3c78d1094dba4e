/*
 * Starts an Xvfb server as a child process, takes its display number from the child's output and
 * stops it on destruction. If the program is not found or no number comes, the name stays empty
 * and why_ holds the reason.
 */
#include "VirtualDisplay.h"

#include <signal.h>

#include "platform/Spawn.h"

namespace langyu::platform::testing {

VirtualDisplay::VirtualDisplay(int width, int height) {
  const auto xvfb = findProgram("Xvfb");
  if (!xvfb) {
    why_ = "Xvfb is not installed";
    return;
  }
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{*xvfb, "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
      std::vector<std::string>{}, true);
  const auto number = server_->readLine(std::chrono::seconds(20));
  if (!number || number->empty()) {
    why_ = "Xvfb did not report a display";
    server_.reset();
    return;
  }
  // A reported 99 becomes ":99", the form X clients expect.
  name_ = ":" + *number;
}

VirtualDisplay::~VirtualDisplay() {
  if (!server_) return;
  server_->signal(SIGTERM);
  // SIGKILL follows only if SIGTERM has not ended the server within five seconds.
  if (!server_->wait(std::chrono::seconds(5))) server_->signal(SIGKILL);
}

}  // namespace langyu::platform::testing
