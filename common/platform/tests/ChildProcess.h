#pragma once
// Test helpers: a child process whose standard output the test reads, and a
// look at our own zombies. Waiting is the tests' shared waitUntil.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "testsupport/Wait.h"

namespace langyu::platform::testing {

// This test program's own file, for helper modes (see platform_test_main.cpp).
std::string selfExecutable();

class ChildProcess {
 public:
  // Starts argv[0] (full path) with `environment` added; stdout goes to a pipe
  // the test reads, stderr to /dev/null when `quiet`.
  explicit ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {},
                        bool quiet = false);
  ~ChildProcess();  // kills and reaps the child if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // The next line of output, without its newline; nothing at the deadline or at the end.
  std::optional<std::string> readLine(std::chrono::milliseconds deadline);

  void signal(int number);
  // Waits for the child to end (up to `deadline`); its wait status, or nothing.
  std::optional<int> wait(std::chrono::milliseconds deadline);

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

using langyu::testing::waitUntil;

// Child processes of this process that have ended but were not reaped.
std::vector<pid_t> zombieChildren();

}  // namespace langyu::platform::testing
