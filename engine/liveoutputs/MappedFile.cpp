#include "engine/liveoutputs/MappedFile.h"

#include <map>

std::mutex& MappedFileLock(const std::string& name) {
  // One lock per name for the process's life: the system uses two names.
  static std::mutex registryLock;
  static std::map<std::string, std::mutex> locks;
  std::lock_guard lock(registryLock);
  return locks[name];
}
