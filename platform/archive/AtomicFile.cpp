#include "platform/archive/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/archive/Durability.h"
#include "platform/archive/SaveLeftovers.h"
#include "platform/error/Exception.h"

namespace platform {

namespace {

// Closes the descriptor when it goes out of scope; errno survives the close.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd < 0) return;
    int saved = errno;
    ::close(m_fd);
    errno = saved;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return m_fd; }
  // Closes now, reporting the close's own failure (a late write error).
  bool Close() {
    int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t written = ::write(fd, bytes + done, size - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// Copies the rest of the source descriptor into the target one.
bool CopyAll(int from, int to) {
  uint8_t buffer[1 << 16];
  for (;;) {
    ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    if (!WriteAll(to, buffer, static_cast<size_t>(got))) return false;
  }
}

// Makes the rename durable; a folder that cannot be synced is not an error.
void SyncFolder(const std::filesystem::path& folder) {
  Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (dir.Get() >= 0 && WritesWaitForDisk()) ::fsync(dir.Get());
}

// Writes the file through a temporary file beside it: `write` fills the
// temporary file's descriptor and answers false (errno set) when it failed.
template <typename Writer>
void ReplaceFile(const std::filesystem::path& file, const Writer& write) {
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = TemporaryPathFor(file);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) CFileException::ThrowErrno(errno, file.string());
  Descriptor out(fd);
  if (!write(fd) || (WritesWaitForDisk() && ::fsync(fd) != 0) || !out.Close() ||
      ::rename(temporary.c_str(), file.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    CFileException::ThrowErrno(error, file.string());
  }
  SyncFolder(file.parent_path());
}

}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& file) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) CFileException::ThrowErrno(errno, file.string());
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      CFileException::ThrowErrno(errno, file.string());
    }
    if (got == 0) return bytes;
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
}

void ReplaceFileBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  ReplaceFile(file, [&bytes](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
}

void ReplaceFileWithCopy(const std::filesystem::path& source, const std::filesystem::path& file) {
  Descriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  if (from.Get() < 0) CFileException::ThrowErrno(errno, source.string());
  ReplaceFile(file, [&from](int fd) { return CopyAll(from.Get(), fd); });
}

bool IsReadOnlyFile(const std::filesystem::path& file) {
  struct stat status {};
  if (file.empty() || ::stat(file.c_str(), &status) != 0) return true;
  return (status.st_mode & S_IWUSR) == 0;
}

bool SyncToDisk(const std::filesystem::path& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  return fd.Get() >= 0 && (!WritesWaitForDisk() || ::fsync(fd.Get()) == 0);
}

}  // namespace platform
