/*
 * Wraps a C stream that the object either opened itself or borrowed from a caller, with
 * m_bOwnsStream deciding whether closing it also calls fclose. Create and OpenRead first let go of
 * the previous stream; reads, writes and flushes then work on m_pStream and hand errors to Fail,
 * which detaches the stream before raising.
 */
#include "platform/file/StdioFile.h"

#include <cerrno>
#include <cstdlib>

#include "platform/error/Exception.h"

namespace platform {

CStdioFile::CStdioFile(FILE* stream) : m_pStream(stream) {}

CStdioFile::~CStdioFile() { Abort(); }

int CStdioFile::Create(const std::string& path) {
  Abort();
  // "e": the descriptor is not inherited by programs the process starts.
  m_pStream = std::fopen(path.c_str(), "wbe");
  if (!m_pStream) return 0;
  m_bOwnsStream = true;
  m_strFilePath = path;
  return 1;
}

int CStdioFile::OpenRead(const std::string& path) {
  Abort();
  m_pStream = std::fopen(path.c_str(), "rbe");
  if (!m_pStream) return 0;
  m_bOwnsStream = true;
  m_strFilePath = path;
  return 1;
}

void CStdioFile::Fail(int error) {
  const std::string path = m_strFilePath;
  Abort();
  // An error number of 0 would name no failure, so EIO stands in for it.
  CFileException::ThrowErrno(error ? error : EIO, path);
}

void CStdioFile::WriteString(std::string_view text) {
  if (!m_pStream) Fail(EBADF);
  if (text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), m_pStream) != text.size()) Fail(errno);
}

bool CStdioFile::ReadString(std::string& line) {
  if (!m_pStream) Fail(EBADF);
  line.clear();
  char* buffer = nullptr;
  size_t capacity = 0;
  const ssize_t length = ::getline(&buffer, &capacity, m_pStream);
  // Saved at once because free may change errno before it is examined.
  const int error = errno;
  if (length > 0) line.assign(buffer, static_cast<size_t>(length));
  std::free(buffer);
  if (length < 0) {
    // getline answers -1 both at the end of the file and on an error; only the stream's error flag
    // tells them apart.
    if (std::ferror(m_pStream)) Fail(error);
    return false;
  }
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

void CStdioFile::Flush() {
  if (!m_pStream) Fail(EBADF);
  if (std::fflush(m_pStream) != 0) Fail(errno);
}

void CStdioFile::Close() {
  if (!m_pStream) return;
  FILE* stream = m_pStream;
  const bool owned = m_bOwnsStream;
  // Cleared before anything can raise, so the object counts as closed even when the flush fails.
  m_pStream = nullptr;
  m_bOwnsStream = false;
  int failed = std::fflush(stream) != 0 || std::ferror(stream);
  int error = failed ? errno : 0;
  // A close error is reported only if the flush succeeded, so the first failure wins.
  if (owned && std::fclose(stream) != 0 && !failed) {
    failed = 1;
    error = errno;
  }
  if (failed) CFileException::ThrowErrno(error ? error : EIO, m_strFilePath);
}

void CStdioFile::Abort() {
  if (!m_pStream) return;
  if (m_bOwnsStream) std::fclose(m_pStream);
  m_pStream = nullptr;
  m_bOwnsStream = false;
}

}  // namespace platform
