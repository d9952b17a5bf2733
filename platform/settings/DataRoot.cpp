/*
 * Picks the data folder from the environment, with the password database as the fallback for the
 * home folder.
 */
#include "platform/settings/DataRoot.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

std::filesystem::path GetDataRoot() {
  if (const char* root = std::getenv("CORVALEN_HOME"); root && *root) return root;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : "";
  }
  // With no home folder found, this is the relative path "Corvalen".
  return std::filesystem::path(home) / "Corvalen";
}

}  // namespace platform
