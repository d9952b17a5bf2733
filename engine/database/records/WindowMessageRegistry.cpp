/*
 * Numbers names in the order they are first asked for. One lock spans lookup and insertion, so two
 * threads cannot give the same name two numbers.
 */
#include "engine/database/records/WindowMessageRegistry.h"

#include <map>
#include <mutex>

#include "platform/text/Text.h"

namespace {

constexpr uint32_t kFirstMessage = 0xC000;
constexpr uint32_t kLastMessage = 0xFFFF;

struct NoCaseLess {
  // "Refresh" and "REFRESH" are one key and share a number.
  bool operator()(const std::string& a, const std::string& b) const { return platform::CompareNoCase(a, b) < 0; }
};

}  // namespace

uint32_t CTavrixWindowMessageRegistry::RegisterWindowMessage(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, uint32_t, NoCaseLess> numbers;
  std::lock_guard<std::mutex> lock(mutex);
  const auto found = numbers.find(name);
  if (found != numbers.end()) return found->second;
  const uint32_t next = kFirstMessage + static_cast<uint32_t>(numbers.size());
  // Reached after 16384 names (0xC000 + 0x4000 = 0x10000); names already registered are still
  // found above.
  if (next > kLastMessage) return 0;
  numbers.emplace(name, next);
  return next;
}
