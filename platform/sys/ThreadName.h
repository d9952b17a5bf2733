// Thread names. The kernel keeps at most 15 bytes of a name (shown in
// /proc/self/task/<id>/comm): a longer name is cut there, on a character
// boundary; callers keep the full name for their own texts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sys/HResult.h"

namespace platform {

inline constexpr size_t kMaxThreadNameCharacters = 260;

// E_POINTER for a null name, E_INVALIDARG for one longer than 260 characters, else S_OK.
HRESULT CheckThreadName(const char* name);
// Names the thread (-1: the calling thread); S_OK, or the error of CheckThreadName.
HRESULT SetDebuggerThreadName(int32_t threadId, const char* name);

}  // namespace platform
