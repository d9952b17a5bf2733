/*
 * Forks a child and reaps it before returning its id.
 */
#include "tests/support/EndedProcess.h"

#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

pid_t EndedProcessId() {
  const pid_t child = fork();
  // _exit skips the atexit handlers and stdio buffers inherited from the parent.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

}  // namespace testing_support
