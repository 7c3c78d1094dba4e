#pragma once
// What the kill tests of the file writers share: a writer process killed at
// a chosen instant, and the files a kill may leave beside the target.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace langyu::testing {

// Runs write(0), write(1), ... in a child process and kills it with SIGKILL
// after `delay`. False when no child could be started.
inline bool killWriterAfter(std::chrono::microseconds delay, const std::function<void(int)>& write) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    for (int n = 0;; ++n) write(n);
  }
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return true;
}

// The names in `folder` other than `expected`.
inline std::vector<std::string> strayFiles(const std::filesystem::path& folder, const std::set<std::string>& expected) {
  std::vector<std::string> stray;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!expected.contains(name)) stray.push_back(name);
  }
  return stray;
}

}  // namespace langyu::testing
