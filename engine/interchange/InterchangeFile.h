// The file an import reads or an export writes. A file to read is read whole
// at opening and then walked byte by byte; its text part (everything before
// the first BEL) is taken as Windows-1252 when it is not valid UTF-8
// throughout, and the bytes after a BEL stay as they are. A file to write is
// gathered in memory and replaces the file at its path atomically when it
// is closed, so an export that fails leaves an older file as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class CTavrixInterchangeFile {
 public:
  // How written text reaches the disk: in Windows-1252 with every LF as
  // CR LF (the text-mode files), or byte for byte.
  enum class eWriteMode { kText, kBinary };

  CTavrixInterchangeFile() = default;
  CTavrixInterchangeFile(const CTavrixInterchangeFile&) = delete;
  CTavrixInterchangeFile& operator=(const CTavrixInterchangeFile&) = delete;

  // Reads the file for reading from its start; 0 when it cannot be read.
  int OpenRead(const std::filesystem::path& path);
  // Opens the file for writing; 0 when its folder cannot take a file there.
  int Create(const std::filesystem::path& path, eWriteMode mode);
  bool IsOpen() const { return m_bOpen; }
  bool IsWriting() const { return m_bOpen && m_bWriting; }

  // Reading: the next byte, false at the end.
  bool ReadByte(char& byte);
  void SeekToBegin() { m_nPosition = 0; }
  size_t GetPosition() const { return m_nPosition; }
  // The bytes from the read position to the end.
  std::string_view GetRemainder() const;

  // Writing: text (UTF-8 in text mode, bytes in binary mode).
  void WriteString(std::string_view text);

  // Ends the use of the file. A file opened for writing then replaces the
  // file at its path; a failed write raises CFileException and leaves the
  // old file. Harmless when nothing is open.
  void Close();
  // Ends the use without writing anything.
  void Abort();

 private:
  bool m_bOpen = false;
  bool m_bWriting = false;
  eWriteMode m_eMode = eWriteMode::kText;
  std::filesystem::path m_path;
  std::string m_sBytes;
  size_t m_nPosition = 0;
};
