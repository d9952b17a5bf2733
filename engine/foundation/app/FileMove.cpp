/*
 * Moves files without replacing an existing target, and creates empty ones.
 */
#include "engine/foundation/app/FileMove.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tavrix_file_move {

namespace fs = std::filesystem;

bool MoveNoReplace(const fs::path& source, const fs::path& target) {
  return renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
}

bool MoveOrCopy(const fs::path& source, const fs::path& target) {
  // A rename fails across file systems; the copy then leaves the source in place. An existing
  // target fails both.
  if (MoveNoReplace(source, target)) return true;
  std::error_code error;
  return fs::copy_file(source, target, fs::copy_options::none, error);
}

bool CreateEmptyFile(const fs::path& file) {
  // Without O_TRUNC or O_EXCL an existing file keeps its content and counts as success.
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  close(fd);
  return true;
}

}  // namespace tavrix_file_move
