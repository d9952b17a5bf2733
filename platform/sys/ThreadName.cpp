/*
 * Checks a thread name and hands its start to the kernel by writing to the thread's comm file
 * under /proc.
 */
#include "platform/sys/ThreadName.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/sys/Thread.h"
#include "platform/text/Text.h"

namespace platform {
namespace {

// The kernel's buffer is 16 bytes, the last of them the terminating zero.
constexpr size_t kKernelNameBytes = 15;

}  // namespace

HRESULT CheckThreadName(const char* name) {
  if (name == nullptr) return E_POINTER;
  if (CharacterCount(name) > kMaxThreadNameCharacters) return E_INVALIDARG;
  return S_OK;
}

HRESULT SetDebuggerThreadName(int32_t threadId, const char* name) {
  // An invalid name is refused before the thread is looked at; past this point the result is S_OK
  // even when nothing was written.
  const HRESULT check = CheckThreadName(name);
  if (check != S_OK) return check;
  const uint32_t id = threadId == -1 ? GetCurrentThreadId() : static_cast<uint32_t>(threadId);
  const std::string comm = "/proc/self/task/" + std::to_string(id) + "/comm";
  const std::string shortName = FirstBytes(name, kKernelNameBytes);
  // Like the debugger's naming, this is advisory: a thread that is gone stays unnamed.
  const int fd = open(comm.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd >= 0) {
    [[maybe_unused]] ssize_t written = write(fd, shortName.data(), shortName.size());
    close(fd);
  }
  return S_OK;
}

}  // namespace platform
