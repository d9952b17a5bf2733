#include "platform/archive/Durability.h"

#include <cstdlib>
#include <cstring>

namespace platform {

// Read at each call (a file replace or a connection's opening), so a test of
// durability can clear the variable for itself.
bool WritesWaitForDisk() {
  const char* unsynced = std::getenv("VX_UNSYNCED_WRITES");
  return !(unsynced && std::strcmp(unsynced, "1") == 0);
}

}  // namespace platform
