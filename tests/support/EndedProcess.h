// The id of a process that has ended: a child that exited at once and was
// waited for, so no living process has the id (until the system reuses it).
#pragma once

#include <sys/types.h>

namespace testing_support {

pid_t EndedProcessId();

}  // namespace testing_support
