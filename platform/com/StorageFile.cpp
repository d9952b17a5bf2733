/*
 * Keeps a tree of named storages and streams in memory and turns it into one flat file and back.
 * Open takes the lock, reads the whole file and builds the tree through CStorageReader; Commit
 * writes the tree out again and replaces the file. Components work on the tree between the two
 * through pointers the tree owns. WriteStorage and ReadStorage mirror each other, so a change to
 * the layout must be made in both.
 */
#include "platform/com/StorageFile.h"

#include <algorithm>
#include <cstring>

#include "platform/archive/AtomicFile.h"

namespace platform {

namespace {

constexpr char kMagic[] = "VXSTG1\n";
// Leaves out the terminating zero: the array has 8 bytes, the file starts with 7.
constexpr size_t kMagicSize = sizeof kMagic - 1;
// The root is depth 0, so a file may nest storages 32 levels below it. The limit bounds the
// recursion in ReadStorage.
constexpr int kMaxDepth = 32;
enum : uint8_t { kStorageElement = 1, kStreamElement = 2 };

// Lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
void PutNumber(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutText(std::vector<uint8_t>& out, const std::string& text) {
  PutNumber(out, static_cast<uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

// Reads the file's bytes with bounds checked; any fault marks it corrupt.
class CStorageReader {
 public:
  explicit CStorageReader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
  bool Number(uint32_t& value) {
    // m_at never passes the size, so the subtraction can't wrap. Comparing what is left, here and
    // below, also avoids overflow in a sum.
    if (m_bytes.size() - m_at < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(m_bytes[m_at++]) << (8 * i);
    return true;
  }
  bool Byte(uint8_t& value) {
    if (m_at >= m_bytes.size()) return false;
    value = m_bytes[m_at++];
    return true;
  }
  bool Bytes(std::vector<uint8_t>& out) {
    uint32_t size = 0;
    if (!Number(size) || m_bytes.size() - m_at < size) return false;
    out.assign(m_bytes.begin() + static_cast<ptrdiff_t>(m_at), m_bytes.begin() + static_cast<ptrdiff_t>(m_at + size));
    m_at += size;
    return true;
  }
  bool Skip(size_t count) {
    if (m_bytes.size() - m_at < count) return false;
    m_at += count;
    return true;
  }
  bool AtEnd() const { return m_at == m_bytes.size(); }

 private:
  const std::vector<uint8_t>& m_bytes;
  size_t m_at = 0;
};

// Overwrites from the position and grows the stream only as needed: with 10 bytes and position 8,
// writing 4 leaves 12 bytes, the first 8 unchanged.
void CStorageStream::Write(const void* bytes, size_t count) {
  if (m_bytes.size() < m_nPosition + count) m_bytes.resize(m_nPosition + count);
  if (count) std::memcpy(m_bytes.data() + m_nPosition, bytes, count);
  m_nPosition += count;
}

size_t CStorageStream::Read(void* bytes, size_t count) {
  // The inner min keeps the subtraction from wrapping if the position lies past the end. With 10
  // bytes and position 8, asking for 4 copies 2.
  const size_t copied = std::min(count, m_bytes.size() - std::min(m_nPosition, m_bytes.size()));
  if (copied) std::memcpy(bytes, m_bytes.data() + m_nPosition, copied);
  m_nPosition += copied;
  return copied;
}

namespace {

// Makes the element, replacing one of either kind with that name.
template <typename T, typename Other>
HRESULT CreateElement(std::map<std::string, std::unique_ptr<T>>& kept, Other& other, const std::string& name,
                      T** out) {
  if (!out) return E_POINTER;
  if (name.empty()) return E_INVALIDARG;
  // A name lives in only one of the two maps. The replaced element is destroyed, with everything
  // in it, so pointers to it must no longer be used.
  other.erase(name);
  *out = (kept[name] = std::make_unique<T>()).get();
  return S_OK;
}

template <typename T>
HRESULT OpenElement(const std::map<std::string, std::unique_ptr<T>>& kept, const std::string& name, T** out) {
  if (!out) return E_POINTER;
  const auto found = kept.find(name);
  *out = found == kept.end() ? nullptr : found->second.get();
  return *out ? S_OK : STG_E_FILENOTFOUND;
}

}  // namespace

HRESULT CStorage::CreateStorage(const std::string& name, CStorage** out) {
  return CreateElement(m_storages, m_streams, name, out);
}

HRESULT CStorage::OpenStorage(const std::string& name, CStorage** out) { return OpenElement(m_storages, name, out); }

HRESULT CStorage::CreateStream(const std::string& name, CStorageStream** out) {
  return CreateElement(m_streams, m_storages, name, out);
}

HRESULT CStorage::OpenStream(const std::string& name, CStorageStream** out) {
  const HRESULT result = OpenElement(m_streams, name, out);
  // Each open hands out the same stream object, so it starts again at the first byte; earlier
  // holders of the pointer share that position.
  if (SUCCEEDED(result)) (*out)->Rewind();
  return result;
}

std::vector<std::string> CStorage::ElementNames() const {
  std::vector<std::string> names;
  for (const auto& [name, storage] : m_storages) names.push_back(name);
  for (const auto& [name, stream] : m_streams) names.push_back(name);
  // Each map is sorted by itself, but the joined list is not.
  std::sort(names.begin(), names.end());
  return names;
}

// The lock belongs to the new object, so out receives either a locked file or null.
HRESULT CStorageFile::Lock(const std::filesystem::path& path, uint32_t mode, std::unique_ptr<CStorageFile>& out) {
  out.reset();
  if ((mode & STGM_SHARE_EXCLUSIVE) == 0) return STG_E_INVALIDFLAG;
  auto file = std::make_unique<CStorageFile>();
  file->m_path = path;
  // STGM_READ is zero and can't be tested as a bit; a file is read-only when neither write bit is
  // set.
  file->m_bWritable = (mode & (STGM_WRITE | STGM_READWRITE)) != 0;
  std::filesystem::path lockFile = path;
  lockFile += ".lock";
  switch (file->m_lock.Acquire(lockFile)) {
    case CFileLock::EResult::Acquired: break;
    case CFileLock::EResult::HeldElsewhere: return STG_E_SHAREVIOLATION;
    case CFileLock::EResult::Failed: return STG_E_ACCESSDENIED;
  }
  out = std::move(file);
  return S_OK;
}

// Reads and writes no content: an existing file stays as it is until Commit, and the tree starts
// empty.
HRESULT CStorageFile::Create(const std::filesystem::path& path, uint32_t mode, std::unique_ptr<CStorageFile>& out) {
  if ((mode & STGM_CREATE) == 0 || (mode & (STGM_WRITE | STGM_READWRITE)) == 0) return STG_E_INVALIDFLAG;
  return Lock(path, mode, out);
}

HRESULT CStorageFile::Open(const std::filesystem::path& path, uint32_t mode, std::unique_ptr<CStorageFile>& out) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return STG_E_FILENOTFOUND;
  // Locked before reading, so that another user of the lock can't replace the file between this
  // read and a later Commit.
  const HRESULT locked = Lock(path, mode, out);
  if (FAILED(locked)) return locked;
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (...) {
    out.reset();
    return STG_E_ACCESSDENIED;
  }
  CStorageReader in(bytes);
  // The order matters: the size is checked before memcmp reads the bytes, and the mark is skipped
  // before the tree is read. Bytes left over after the tree make the file corrupt.
  const bool valid = bytes.size() >= kMagicSize && std::memcmp(bytes.data(), kMagic, kMagicSize) == 0 &&
                     in.Skip(kMagicSize) && ReadStorage(in, out->m_root, 0) && in.AtEnd();
  if (!valid) {
    // Destroys the half-built tree and the object holding the lock.
    out.reset();
    return STG_E_DOCFILECORRUPT;
  }
  return S_OK;
}

HRESULT CStorageFile::Commit() {
  if (!m_bWritable) return STG_E_ACCESSDENIED;
  std::vector<uint8_t> bytes(kMagic, kMagic + kMagicSize);
  WriteStorage(m_root, bytes);
  try {
    ReplaceFileBytes(m_path, bytes);
  } catch (...) {
    return STG_E_WRITEFAULT;
  }
  return S_OK;
}

// Writes the element count, then storages before streams, each as a kind byte, a name with its
// length, and its content. A stream "A" of 2 bytes takes 1 + 5 + 6 = 12 bytes. The maps' order
// makes equal trees give equal bytes.
void CStorageFile::WriteStorage(const CStorage& storage, std::vector<uint8_t>& out) {
  PutNumber(out, static_cast<uint32_t>(storage.m_storages.size() + storage.m_streams.size()));
  for (const auto& [name, child] : storage.m_storages) {
    out.push_back(kStorageElement);
    PutText(out, name);
    WriteStorage(*child, out);
  }
  for (const auto& [name, stream] : storage.m_streams) {
    out.push_back(kStreamElement);
    PutText(out, name);
    PutNumber(out, static_cast<uint32_t>(stream->Bytes().size()));
    out.insert(out.end(), stream->Bytes().begin(), stream->Bytes().end());
  }
}

// The count is not trusted for any allocation: one that is too large fails when the bytes run out.
bool CStorageFile::ReadStorage(CStorageReader& in, CStorage& storage, int depth) {
  uint32_t count = 0;
  if (depth > kMaxDepth || !in.Number(count)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t kind = 0;
    std::vector<uint8_t> nameBytes;
    if (!in.Byte(kind) || !in.Bytes(nameBytes) || nameBytes.empty()) return false;
    const std::string name(nameBytes.begin(), nameBytes.end());
    if (kind == kStorageElement) {
      CStorage* child = nullptr;
      // Can't fail here, since the name was checked and the out pointer is set. A repeated name
      // replaces the element read earlier.
      storage.CreateStorage(name, &child);
      if (!ReadStorage(in, *child, depth + 1)) return false;
    } else if (kind == kStreamElement) {
      CStorageStream* stream = nullptr;
      storage.CreateStream(name, &stream);
      if (!in.Bytes(stream->m_bytes)) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace platform
