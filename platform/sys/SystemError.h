// The system's own text for an error code (an errno value).
#pragma once

#include <string>

namespace platform {

// The message in the user's language, at most 1000 characters; empty when the
// system knows no such code.
std::string GetSystemErrorText(int errorCode);

}  // namespace platform
