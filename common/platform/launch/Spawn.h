#pragma once
// Starting a program as a separate process, never through a shell.
//
// spawnProcess() uses posix_spawn with the program's full path and an argument
// vector: nothing in the arguments is interpreted. The new process gets its own
// process group (a Ctrl+C meant for the starting program does not reach it),
// default signal dispositions, an empty signal mask, and none of our file
// descriptors above 2 (the lock files of the single-instance guard stay ours).
// Every started process is reaped by a small waiting thread, so none is left as
// a zombie and the caller never waits.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace langyu::platform {

// The program file `name` stands for: a name holding a slash as it is (when
// something exists there), a bare name searched along $PATH (executable files
// only). Nothing when it is not found.
std::optional<std::string> findProgram(const std::string& name);

// Variables to set (with a value) or to remove (without) in the new process's
// environment; everything else is inherited.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct SpawnOutcome {
  pid_t pid = -1;
  int error = 0;  // errno when the start failed
  bool started() const { return pid > 0; }
};

// Starts `path` with `argv` (argv[0] included). `onExit`, when given, runs on
// the reaping thread with the wait status once the process has ended.
SpawnOutcome spawnProcess(const std::string& path, const std::vector<std::string>& argv,
                          const EnvironmentChanges& environment = {},
                          std::function<void(int waitStatus)> onExit = {});

// Why a start failed, for a message box: "找不到程序：<program>" and the like.
std::string spawnErrorText(int error, const std::string& program);

}  // namespace langyu::platform
