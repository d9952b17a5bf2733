/*
 * Keeps the whole file in one buffer, m_sBytes, for both directions. OpenRead fills it from the
 * disk and ReadByte and GetRemainder walk it by m_nPosition; Create leaves it empty for
 * WriteString, and only Close brings it to the disk. Both openers start with Abort, so text
 * written but not yet closed is lost when the same object is opened again.
 */
#include "engine/interchange/InterchangeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "platform/archive/AtomicFile.h"
#include "platform/archive/SaveLeftovers.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"

namespace {

constexpr char kBel = 7;

// True when a new file can be made in the file's folder: a probe file is
// made there and removed again.
bool FolderTakesFile(const std::filesystem::path& path) {
  if (path.empty() || path.filename().empty()) return false;
  const std::filesystem::path probe = platform::TemporaryPathFor(path);
  // O_EXCL refuses a name that is already there, so the unlink below can only remove the probe
  // made here.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace

int CTavrixInterchangeFile::OpenRead(const std::filesystem::path& path) {
  Abort();
  std::vector<uint8_t> bytes;
  try {
    bytes = platform::ReadFileBytes(path);
  } catch (const platform::CException&) {
    return 0;
  }
  const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const size_t bel = all.find(kBel);
  // Without a BEL `bel` is npos, and substr then takes the whole file as text.
  m_sBytes = platform::EnsureUtf8(all.substr(0, bel));
  if (bel != std::string_view::npos) m_sBytes.append(all.substr(bel));
  m_path = path;
  m_bOpen = true;
  m_bWriting = false;
  m_nPosition = 0;
  return 1;
}

int CTavrixInterchangeFile::Create(const std::filesystem::path& path, eWriteMode mode) {
  Abort();
  if (!FolderTakesFile(path)) return 0;
  m_path = path;
  m_eMode = mode;
  m_bOpen = true;
  m_bWriting = true;
  return 1;
}

bool CTavrixInterchangeFile::ReadByte(char& byte) {
  if (!m_bOpen || m_bWriting || m_nPosition >= m_sBytes.size()) return false;
  byte = m_sBytes[m_nPosition++];
  return true;
}

std::string_view CTavrixInterchangeFile::GetRemainder() const {
  if (!m_bOpen || m_bWriting || m_nPosition >= m_sBytes.size()) return {};
  return std::string_view(m_sBytes).substr(m_nPosition);
}

void CTavrixInterchangeFile::WriteString(std::string_view text) {
  if (IsWriting()) m_sBytes.append(text);
}

void CTavrixInterchangeFile::Close() {
  if (!IsWriting()) {
    Abort();
    return;
  }
  std::string bytes = m_sBytes;
  if (m_eMode == eWriteMode::kText) {
    // Written text must end its lines in a bare LF: a CR LF passed in would reach the disk as CR
    // CR LF.
    bytes = platform::ToWindows1252FromUtf8(bytes);
    platform::ReplaceAll(bytes, "\n", "\r\n");
  }
  const std::filesystem::path path = m_path;
  // Bytes and path are copied out first because Abort empties the buffer. The object is thus
  // closed even when the replacement raises.
  Abort();
  platform::ReplaceFileBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void CTavrixInterchangeFile::Abort() {
  m_bOpen = false;
  m_bWriting = false;
  m_sBytes.clear();
  m_nPosition = 0;
}
