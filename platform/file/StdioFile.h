// A text file written or read through the C library's buffered streams, for
// reports and pages. Every write, flush and close is checked: a failure (a
// full disk, a removed medium) raises CFileException instead of leaving a
// silently cut file. Texts are written byte for byte, with no line-end
// translation.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class CStdioFile {
 public:
  CStdioFile() = default;
  // Writes to a stream the caller opened; the caller keeps it: closing this
  // object flushes the stream but leaves it open.
  explicit CStdioFile(FILE* stream);
  CStdioFile(const CStdioFile&) = delete;
  CStdioFile& operator=(const CStdioFile&) = delete;
  // Closes a file still open without raising (use Close to learn of errors).
  ~CStdioFile();

  // Creates the file, or truncates an existing one, for writing. 0 when it
  // cannot be opened (nothing is raised); any file open before is closed first.
  int Create(const std::string& path);
  // Opens an existing file for reading; 0 when it cannot be opened.
  int OpenRead(const std::string& path);

  bool IsOpen() const { return m_pStream != nullptr; }
  const std::string& GetFilePath() const { return m_strFilePath; }

  void WriteString(std::string_view text);
  // The next line without its line end ("\n" or "\r\n"); false at the end of
  // the file.
  bool ReadString(std::string& line);
  void Flush();
  // Flushes and closes (a caller's stream is only flushed). Raises when data
  // could not be written; the object is closed either way.
  void Close();
  // Closes without raising, dropping any error.
  void Abort();

 private:
  [[noreturn]] void Fail(int error);

  FILE* m_pStream = nullptr;
  bool m_bOwnsStream = false;
  std::string m_strFilePath;
};

}  // namespace platform
