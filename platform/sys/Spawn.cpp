/*
 * Starts a child with posix_spawn, which changes to the folder before running the program, so a
 * relative program path is resolved from there. The child gets this process's environment.
 */
#include "platform/sys/Spawn.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace platform {

bool SpawnDetached(const std::filesystem::path& program, const std::filesystem::path& folder,
                   const std::string& argument) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  pid_t child = -1;
  std::string programText = program.string();
  std::string argumentText = argument;
  char* argv[] = {programText.data(), argumentText.data(), nullptr};
  const bool started = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0 &&
                       posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // waitpid blocks until the child ends, hence a thread of its own; the pid is captured by value
  // because this function may return first.
  if (started) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return started;
}

}  // namespace platform
