// A named shared-memory block of a fixed number of elements, shared with the
// interface program (the page-file mapping of a name). Within this process
// every write and read of one block name takes that name's lock, so this
// process never reads half of what it writes; another program's writes are
// its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sys/SharedMemoryBlock.h"

// The mapping's access and protection, with the Windows numbers.
enum : uint32_t {
  FILE_MAP_WRITE = 0x0002,
  FILE_MAP_READ = 0x0004,
  FILE_MAP_ALL_ACCESS = 0xF001F,
  PAGE_READONLY = 0x02,
  PAGE_READWRITE = 0x04,
};
// The page file as the file behind a mapping: the only one this system uses.
inline constexpr intptr_t INVALID_HANDLE_VALUE = -1;

// The process-wide lock of a block name.
std::mutex& MappedFileLock(const std::string& name);

template <typename T, uint32_t kDefaultSize>
class CQLMappedFileT {
  static_assert(sizeof(T) == 1, "a block of bytes");

 public:
  static constexpr size_t kMaxName = 259;

  CQLMappedFileT() = default;
  // Maps an existing block of the name (FILE_MAP_READ: read-only); stays
  // unmapped when there is none.
  CQLMappedFileT(const std::string& name, uint32_t access) : m_nAccess(access) {
    SetName(name);
    Block().OpenExisting((access & (FILE_MAP_WRITE | FILE_MAP_ALL_ACCESS)) == 0);
  }
  virtual ~CQLMappedFileT() { Close(); }
  CQLMappedFileT(const CQLMappedFileT&) = delete;
  CQLMappedFileT& operator=(const CQLMappedFileT&) = delete;

  // Makes the block, or maps the existing one with its content. size: bytes.
  // Only the page file can stand behind it. 1 when mapped.
  int Create(const std::string& name, intptr_t file, uint32_t size, uint32_t protection) {
    Close();
    m_nAccess = FILE_MAP_ALL_ACCESS;
    m_hFile = file;
    m_nSize = size;
    m_nProtection = protection;
    SetName(name);
    if (file != INVALID_HANDLE_VALUE) return 0;
    return Block().Create() ? 1 : 0;
  }

  int Close() {
    m_pBlock.reset();
    m_hFile = INVALID_HANDLE_VALUE;
    return 1;
  }

  void Clear() {
    if (!IsWritable()) return;
    std::lock_guard lock(MappedFileLock(m_szName));
    std::memset(m_pBlock->View(), 0, m_nSize);
  }

  int IsMapped() const { return m_pBlock && m_pBlock->IsMapped() ? 1 : 0; }
  uint32_t GetSize() const { return m_nSize; }

  // Copies count bytes to the start (no terminator added): 1, or 0 when
  // unmapped or too many.
  int Write(const T* bytes, uint32_t count) {
    if (!IsWritable() || count > m_nSize) return 0;
    std::lock_guard lock(MappedFileLock(m_szName));
    std::memcpy(m_pBlock->View(), bytes, count);
    return 1;
  }
  // Clears the block and writes count bytes at its start as one step: no
  // reader of this process sees the block cleared but not yet written. 0
  // (the block left cleared) when there are too many; 0 when unmapped.
  int Replace(const T* bytes, uint32_t count) {
    if (!IsWritable()) return 0;
    std::lock_guard lock(MappedFileLock(m_szName));
    std::memset(m_pBlock->View(), 0, m_nSize);
    if (count > m_nSize) return 0;
    std::memcpy(m_pBlock->View(), bytes, count);
    return 1;
  }
  // The whole block as bytes; empty when unmapped.
  std::basic_string<T> Read() const {
    if (!IsMapped()) return {};
    std::lock_guard lock(MappedFileLock(m_szName));
    return std::basic_string<T>(reinterpret_cast<const T*>(m_pBlock->View()), m_nSize);
  }

 private:
  bool IsWritable() const { return IsMapped() && !m_pBlock->IsReadOnly(); }
  void SetName(const std::string& name) {
    const size_t length = std::min(name.size(), kMaxName);
    std::memcpy(m_szName, name.data(), length);
    m_szName[length] = '\0';
  }
  platform::CSharedMemoryBlock& Block() {
    m_pBlock = std::make_unique<platform::CSharedMemoryBlock>(m_szName, m_nSize);
    return *m_pBlock;
  }

  std::unique_ptr<platform::CSharedMemoryBlock> m_pBlock;  // the view and mapping
  intptr_t m_hFile = INVALID_HANDLE_VALUE;
  uint32_t m_nAccess = FILE_MAP_READ;
  uint32_t m_nProtection = PAGE_READONLY;
  uint32_t m_nSize = kDefaultSize;
  char m_szName[kMaxName + 1] = {};
};
