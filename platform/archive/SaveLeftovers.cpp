/*
 * Names the work files of a save and clears away those whose writer is gone. The clean-up
 * recognises a file by its name alone, then asks whether its writer still works: by process id for
 * a temporary file, by lock for a compaction copy. The two marks below serve both the naming and
 * the recognition, so they must stay in step.
 */
#include "platform/archive/SaveLeftovers.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/sys/FileLock.h"

namespace platform {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::string_view kCompactionSuffix = ".compact";

bool IsNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that wrote a temporary file ".<name>.tmp<pid>-<n>", or 0 when
// the name is not one.
pid_t TemporaryFileOwner(std::string_view name) {
  // The last mark counts, since the file's own name may contain one: ".a.tmp.tmp12-3" gives
  // process 12. A mark before position 2 would leave no name after the dot.
  const size_t mark = name.rfind(kTemporaryMark);
  if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 2) return 0;
  const std::string_view numbers = name.substr(mark + kTemporaryMark.size());
  const size_t dash = numbers.find('-');
  if (dash == std::string_view::npos || !IsNumber(numbers.substr(0, dash)) || !IsNumber(numbers.substr(dash + 1)))
    return 0;
  pid_t pid = 0;
  // A number too large for pid_t is an error here and gives 0.
  const auto [end, error] = std::from_chars(numbers.data(), numbers.data() + dash, pid);
  return error == std::errc() && end == numbers.data() + dash ? pid : 0;
}

// Signal 0 only tests for the process; EPERM means that it exists but belongs to another user.
bool IsAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

bool IsCompactionCopy(std::string_view name) {
  return name.size() > kCompactionSuffix.size() && name.ends_with(kCompactionSuffix);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.parent_path() / ("." + file.filename().string() + std::string(kTemporaryMark) +
                               std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

std::filesystem::path CompactionPathFor(const std::filesystem::path& file) {
  return file.string() + std::string(kCompactionSuffix);
}

void RemoveSaveLeftovers(const std::filesystem::path& folder) {
  // Listed first and removed afterwards, so the folder does not change under the iterator.
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored)) files.push_back(it->path());
  }
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    if (const pid_t owner = TemporaryFileOwner(name); owner > 0) {
      if (!IsAlive(owner)) std::filesystem::remove(file, error);
    } else if (IsCompactionCopy(name)) {
      CFileLock lock;  // held while the copy is removed, so no compaction starts on it
      if (lock.AcquireExisting(file) == CFileLock::EResult::Acquired) std::filesystem::remove(file, error);
    }
  }
}

}  // namespace platform
