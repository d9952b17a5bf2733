/*
 * Reads the /proc/self/exe link, which Linux points at the running executable; a failed read
 * leaves both paths empty.
 */
#include "platform/sys/ProgramFolder.h"

#include <system_error>

namespace platform {

std::filesystem::path GetProgramFile() {
  std::error_code error;
  std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : file;
}

std::filesystem::path GetProgramFolder() { return GetProgramFile().parent_path(); }

}  // namespace platform
