/*
 * Keeps named byte strings in one process-wide map keyed by id and type, with each access made
 * under one mutex, so adding, removing and finding may come from different threads. Find copies
 * the bytes out under the lock, so the caller's copy outlives a later Remove or replacement.
 */
#include "engine/interchange/XmlProgramResources.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

std::mutex g_mutex;

// Built on first use, so an Add that runs during another file's static initialisation still finds
// a constructed map. Callers hold g_mutex while they use the reference.
std::map<std::pair<int, std::string>, std::string>& Resources() {
  static std::map<std::pair<int, std::string>, std::string> resources;
  return resources;
}

}  // namespace

void GTavrixProgramResources::Add(int id, const std::string& type, std::string bytes) {
  std::lock_guard lock(g_mutex);
  Resources()[{id, type}] = std::move(bytes);
}

void GTavrixProgramResources::Remove(int id, const std::string& type) {
  std::lock_guard lock(g_mutex);
  Resources().erase({id, type});
}

bool GTavrixProgramResources::Find(int id, const std::string& type, std::string& bytes) {
  std::lock_guard lock(g_mutex);
  const auto found = Resources().find({id, type});
  if (found == Resources().end()) return false;
  bytes = found->second;
  return true;
}
