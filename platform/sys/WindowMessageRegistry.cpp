/*
 * Keeps one table for the whole process that turns names into numbers and numbers back into names.
 * A map ordered without regard to case finds the number, and a vector indexed by the number's
 * offset finds the name. Both change together under one mutex and nothing is ever removed, so a
 * number that was given out keeps its meaning.
 */
#include "platform/sys/WindowMessageRegistry.h"

#include <map>
#include <mutex>
#include <vector>

#include "platform/text/Text.h"

namespace platform {

namespace {

struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const { return CompareNoCase(a, b) < 0; }
};

struct SRegistry {
  std::mutex mutex;
  std::map<std::string, uint32_t, NoCaseLess> numbers;
  std::vector<std::string> names;  // by number - kFirstRegisteredMessage
};

SRegistry& Registry() {
  static SRegistry registry;
  return registry;
}

}  // namespace

uint32_t CWindowMessageRegistry::RegisterWindowMessage(const std::string& name) {
  SRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  const auto found = registry.numbers.find(name);
  if (found != registry.numbers.end()) return found->second;
  // The count of names gives the next number: with two names stored it is 0xC002, whose name then
  // goes to index 2.
  const uint32_t next = kFirstRegisteredMessage + static_cast<uint32_t>(registry.names.size());
  // After 16384 names the next number would be 0x10000; returning here leaves both containers as
  // they were.
  if (next > kLastRegisteredMessage) return 0;
  registry.numbers.emplace(name, next);
  registry.names.push_back(name);
  return next;
}

uint32_t CWindowMessageRegistry::FindWindowMessage(const std::string& name) {
  SRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  const auto found = registry.numbers.find(name);
  return found == registry.numbers.end() ? 0 : found->second;
}

std::string CWindowMessageRegistry::GetWindowMessageName(uint32_t message) {
  SRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  if (message < kFirstRegisteredMessage || message - kFirstRegisteredMessage >= registry.names.size())
    return {};
  return registry.names[message - kFirstRegisteredMessage];
}

}  // namespace platform
