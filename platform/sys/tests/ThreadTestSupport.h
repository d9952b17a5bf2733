// Helpers of the thread tests: a time-out no healthy test reaches, a thread's
// exit code, and the name the kernel shows for a thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sys/Thread.h"
#include "tests/support/TempFolder.h"

namespace platform {

inline constexpr uint32_t kGenerousMs = 5000;

inline uint32_t ExitCode(const Handle& thread) {
  return static_cast<ThreadObject*>(thread.get())->GetExitCode();
}

inline std::string KernelName(uint32_t threadId) {
  std::string comm =
      testing_support::ReadFile("/proc/self/task/" + std::to_string(threadId) + "/comm");
  if (!comm.empty() && comm.back() == '\n') comm.pop_back();
  return comm;
}

}  // namespace platform
