// libcurl's process-wide set-up and its address parser, shared by every
// libcurl user of the program.
#pragma once

#include <string>

namespace platform {

// Sets libcurl's global state up once, before the first handle.
void InitCurlOnce();

struct SUrlParts {
  std::string m_sScheme;  // lower case
  std::string m_sHost;    // an IPv6 literal keeps its brackets
  std::string m_sPort;    // the scheme's port when the address names none
};

// False when libcurl cannot parse the address or it lacks one of the parts.
bool ParseUrl(const std::string& address, SUrlParts& parts);

}  // namespace platform
