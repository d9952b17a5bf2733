/*
 * Moves files and folders into the user's trash folder under names that are free there.
 * MoveToTrash makes the path absolute, creates the trash folders if needed, and builds the info
 * text. ClaimName then reserves a name by writing that text to a new info file, and only after
 * that does MoveItem move the item to the same name under files/. If the move fails, the info file
 * is removed again. Failures travel upwards in errno, so it is saved around clean-up calls.
 */
#include "engine/foundation/files/Trash.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

#include "platform/text/Text.h"

namespace fs = std::filesystem;

namespace {

// Percent-encodes every byte but the unreserved ones and "/", as the
// trash specification asks of the Path key.
std::string EscapePath(const std::string& path) {
  std::string escaped;
  // The bytes must be unsigned: a negative char would be widened with its sign, and "%02X" would
  // print eight digits instead of two.
  for (unsigned char c : path) {
    const bool unreserved =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
        std::string_view("/-_.~").find(static_cast<char>(c)) != std::string_view::npos;
    if (unreserved) {
      escaped += static_cast<char>(c);
    } else {
      escaped += platform::Format("%%%02X", c);
    }
  }
  return escaped;
}

std::string LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    // An interrupted write is repeated, and a short one goes on from the first byte not yet
    // written.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Claims a free name in the trash by creating its info file exclusively, as
// the trash specification requires; returns the name, or "" with errno set.
std::string ClaimName(const fs::path& trash, const fs::path& item, const std::string& info) {
  const std::string stem = item.stem().string();
  const std::string extension = item.extension().string();
  for (int attempt = 1; attempt < 10000; ++attempt) {
    // The first try keeps the item's own name; later ones put the number before the extension:
    // "a.pbp", then "a.2.pbp", "a.3.pbp".
    const std::string name =
        attempt == 1 ? item.filename().string()
                     : platform::Format("%s.%d%s", stem.c_str(), attempt, extension.c_str());
    std::error_code ec;
    // An item can stand in files/ without an info file, so both places must be free.
    // symlink_status makes a dangling link count as taken.
    if (fs::exists(fs::symlink_status(trash / "files" / name, ec))) continue;
    const fs::path infoPath = trash / "info" / (name + ".trashinfo");
    // O_EXCL makes check and creation one step, so two processes can't claim the same name; the
    // loser gets EEXIST and tries the next number.
    const int fd = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    const bool written = WriteAll(fd, info);
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
      ::unlink(infoPath.c_str());
      errno = savedErrno;
      return {};
    }
    return name;
  }
  errno = EEXIST;
  return {};
}

// Moves the item; across file systems it is copied and the original removed.
bool MoveItem(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  if (ec != std::errc::cross_device_link) {
    errno = ec.value();
    return false;
  }
  // copy_symlinks copies links as links, so what they point to is not pulled into the trash.
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  if (!ec) fs::remove_all(from, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove_all(to, ignored);
    errno = ec.value();
    return false;
  }
  return true;
}

}  // namespace

fs::path CTavrixTrash::GetTrashFolder() {
  // Only an absolute value is used; an empty or relative one falls back to the folder under HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    return fs::path(data) / "Trash";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : "") / ".local" / "share" / "Trash";
}

bool CTavrixTrash::MoveToTrash(const fs::path& item) {
  std::error_code ec;
  fs::path absolute = fs::absolute(item, ec).lexically_normal();
  // "/a/b/" has an empty filename, which would leave ClaimName no name to work with, so it becomes
  // "/a/b".
  if (absolute.has_parent_path() && absolute.filename().empty()) absolute = absolute.parent_path();
  if (ec || !fs::exists(fs::symlink_status(absolute, ec))) {
    errno = ENOENT;
    return false;
  }
  const fs::path trash = GetTrashFolder();
  // This has to be asked before the loop below, which creates the trash folder along with its
  // parts.
  const bool created = !fs::exists(trash, ec);
  for (const char* part : {"files", "info"}) {
    fs::create_directories(trash / part, ec);
    if (ec) {
      errno = ec.value();
      return false;
    }
  }
  // A new trash is the user's alone.
  if (created) fs::permissions(trash, fs::perms::owner_all, ec);

  const std::string info = "[Trash Info]\nPath=" + EscapePath(absolute.string()) +
                           "\nDeletionDate=" + LocalTimeNow() + "\n";
  const std::string name = ClaimName(trash, absolute, info);
  if (name.empty()) return false;
  if (!MoveItem(absolute, trash / "files" / name)) {
    const int savedErrno = errno;
    ::unlink((trash / "info" / (name + ".trashinfo")).c_str());
    errno = savedErrno;
    return false;
  }
  return true;
}
