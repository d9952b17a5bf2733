// Storage files: a file of named storages and streams, in which a component
// keeps its settings. A file is open in one place at a time (exclusive, also
// against other processes, through a lock file beside it). Changes stay in
// memory until Commit, which writes a whole new file aside and renames it
// over the old one, so a failed save never loses the old settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/Unknown.h"
#include "platform/sys/FileLock.h"

namespace platform {

// Open modes, with the Windows numbers.
enum : uint32_t {
  STGM_READ = 0x0,
  STGM_WRITE = 0x1,
  STGM_READWRITE = 0x2,
  STGM_SHARE_EXCLUSIVE = 0x10,
  STGM_CREATE = 0x1000,
};

// A stream's bytes with a read and write position.
class CStorageReader;

class CStorageStream {
 public:
  void Write(const void* bytes, size_t count);
  // Copies up to count bytes; the number copied.
  size_t Read(void* bytes, size_t count);
  void Rewind() { m_nPosition = 0; }
  const std::vector<uint8_t>& Bytes() const { return m_bytes; }

 private:
  friend class CStorageFile;
  std::vector<uint8_t> m_bytes;
  size_t m_nPosition = 0;
};

class CStorage {
 public:
  // Creating replaces an element of that name; the result is owned by this
  // storage and lives as long as it does. STG_E_FILENOTFOUND when an opened
  // element is missing (or of the other kind); E_INVALIDARG for an empty name.
  HRESULT CreateStorage(const std::string& name, CStorage** out);
  HRESULT OpenStorage(const std::string& name, CStorage** out);
  HRESULT CreateStream(const std::string& name, CStorageStream** out);
  HRESULT OpenStream(const std::string& name, CStorageStream** out);
  std::vector<std::string> ElementNames() const;

 private:
  friend class CStorageFile;
  std::map<std::string, std::unique_ptr<CStorage>> m_storages;
  std::map<std::string, std::unique_ptr<CStorageStream>> m_streams;
};

class CStorageFile {
 public:
  // mode must be exclusive. Open: STG_E_FILENOTFOUND when missing,
  // STG_E_DOCFILECORRUPT when it is no storage file. Create (STGM_CREATE):
  // an empty file that replaces the old one at Commit. STG_E_SHAREVIOLATION
  // while the file is open elsewhere.
  static HRESULT Open(const std::filesystem::path& path, uint32_t mode, std::unique_ptr<CStorageFile>& out);
  static HRESULT Create(const std::filesystem::path& path, uint32_t mode, std::unique_ptr<CStorageFile>& out);

  CStorage& Root() { return m_root; }
  // S_OK, or STG_E_ACCESSDENIED (read-only) or STG_E_WRITEFAULT, the old
  // file then unchanged.
  HRESULT Commit();

 private:
  static HRESULT Lock(const std::filesystem::path& path, uint32_t mode, std::unique_ptr<CStorageFile>& out);
  static void WriteStorage(const CStorage& storage, std::vector<uint8_t>& out);
  static bool ReadStorage(CStorageReader& in, CStorage& storage, int depth);

  std::filesystem::path m_path;
  bool m_bWritable = false;
  CFileLock m_lock;
  CStorage m_root;
};

}  // namespace platform
