#include "comm/port/CommFileTemp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace comm {
namespace {

// Makes the folder (0700) when missing; true when it is the user's own and
// no link, so nobody else can choose where the port reads and writes.
bool OwnFolder(const std::filesystem::path& folder) {
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::filesystem::path SystemTempFolder() {
  for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "/tmp";
}

std::filesystem::path PrivateFolder(const std::string& name, const std::string& subFolder) {
  if (!IsPlainName(name) || !IsPlainName(subFolder)) return {};
  const std::filesystem::path base = SystemTempFolder() / name;
  const std::filesystem::path folder = base / subFolder;
  return OwnFolder(base) && OwnFolder(folder) ? folder : std::filesystem::path();
}

}  // namespace comm
