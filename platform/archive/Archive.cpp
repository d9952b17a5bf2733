/*
 * Writes and reads object graphs as a flat byte vector in which each class and object is spelled
 * out once and afterwards named by its index. Storing appends to m_bytes and looks pointers up in
 * m_storeMap; loading moves m_position through m_bytes and looks indexes up in m_loadArray. Both
 * sides must hand out indexes in the same order, the class before its first object and an object
 * before its contents, or later references would point at the wrong entry. Failures leave as
 * exceptions through Fail or CNotSupportedException.
 */
#include "platform/archive/Archive.h"

#include <atomic>
#include <cstring>
#include <memory>

#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"

namespace platform {

namespace {

constexpr uint16_t wNullTag = 0x0000;
constexpr uint16_t wNewClassTag = 0xFFFF;
constexpr uint16_t wClassTag = 0x8000;
constexpr uint32_t dwBigClassTag = 0x80000000u;
constexpr uint16_t wBigObjectTag = 0x7FFF;
// The longest class name a reader accepts.
constexpr uint16_t kMaxClassName = 63;

}  // namespace

CArchive::CArchive() : m_mode(store) {}

CArchive::CArchive(std::vector<uint8_t> bytes, std::string fileName)
    : m_mode(load), m_fileName(std::move(fileName)), m_bytes(std::move(bytes)) {}

CArchive::CArchive(const std::filesystem::path& file, Mode mode)
    : m_mode(mode), m_fileName(file.string()) {
  if (mode == load)
    m_bytes = ReadFileBytes(file);
  else
    m_file = file;
}

void CArchive::KeepPositions() {
  static std::atomic<uint64_t> lastId{0};
  CheckStoring();
  // The counter is shared by all archives and raised before use, so the first number is 1 and 0
  // stays free to mean none.
  m_nPositionsId = ++lastId;
}

void CArchive::CutBackTo(size_t size, uint32_t mapCount) {
  CheckStoring();
  // Indexes start at 1, so a mapCount of 0 was never a valid position. The caller must pass a size
  // and mapCount recorded at the same moment; only their ranges are checked here.
  if (size > m_bytes.size() || mapCount == 0 || mapCount > m_nMapCount)
    Fail(CArchiveException::genericException, "Cutting the archive back past its start");
  m_bytes.resize(size);
  // Entries from mapCount up have lost their bytes. If they stayed in the map, the next write
  // would refer to a class or object that the archive no longer contains.
  m_storeMap.ForgetFrom(mapCount);
  m_nMapCount = mapCount;
}

void CArchive::Close() {
  // Does nothing for a loading or in-memory archive.
  if (IsStoring() && !m_file.empty()) ReplaceFileBytes(m_file, m_bytes);
}

void CArchive::Fail(int cause, const std::string& what) const {
  std::string message = what;
  if (!m_fileName.empty()) message += " in " + m_fileName;
  throw CArchiveException(cause, m_fileName, message + ".");
}

void CArchive::CheckStoring() const {
  if (!IsStoring()) Fail(CArchiveException::readOnly, "Writing to an archive opened for loading");
}

void CArchive::CheckLoading() const {
  if (!IsLoading())
    Fail(CArchiveException::writeOnly, "Reading from an archive opened for storing");
}

void CArchive::Write(const void* data, size_t size) {
  CheckStoring();
  const auto* bytes = static_cast<const uint8_t*>(data);
  m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void CArchive::EnsureAvailable(uint64_t count, size_t elementSize) const {
  // Cannot wrap below zero, since Read moves m_position only after this check has passed.
  uint64_t remaining = m_bytes.size() - m_position;
  // Dividing avoids the overflow that count * elementSize could cause. With 10 bytes left and
  // elements of 4, 10 / 4 gives 2, so a count of 3 fails.
  if (elementSize != 0 && count > remaining / elementSize)
    Fail(CArchiveException::endOfFile, "Unexpected end of the archive");
}

void CArchive::Read(void* data, size_t size) {
  CheckLoading();
  EnsureAvailable(size, 1);
  // An empty buffer may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (size) std::memcpy(data, m_bytes.data() + m_position, size);
  m_position += size;
}

// A length of 254 takes one byte, while 300 is written as FF 2C 01. Length 0xFFFE already takes
// the double word, because as a word it would be read as the tag for two-byte characters.
CArchive& CArchive::operator<<(const std::string& text) {
  size_t length = text.size();
  if (length < 0xFF) {
    *this << static_cast<uint8_t>(length);
  } else if (length < 0xFFFE) {
    *this << uint8_t{0xFF} << static_cast<uint16_t>(length);
  } else {
    if (length >= 0xFFFFFFFFu) Fail(CArchiveException::genericException, "Text too long");
    *this << uint8_t{0xFF} << uint16_t{0xFFFF} << static_cast<uint32_t>(length);
  }
  Write(text.data(), length);
  return *this;
}

CArchive& CArchive::operator>>(std::string& text) {
  uint8_t byteLength;
  *this >> byteLength;
  uint32_t length = byteLength;
  if (byteLength == 0xFF) {
    uint16_t wordLength;
    *this >> wordLength;
    length = wordLength;
    // 0xFFFE tags two-byte characters, which this program never writes.
    if (wordLength == 0xFFFE) Fail(CArchiveException::genericException, "Unsupported text form");
    if (wordLength == 0xFFFF) {
      *this >> length;
      if (length == 0xFFFFFFFFu) Fail(CArchiveException::genericException, "Text too long");
    }
  }
  // Comes before the allocation, so a corrupt length raises endOfFile instead of claiming up to 4
  // GB.
  EnsureAvailable(length, 1);
  std::string raw(length, '\0');
  Read(raw.data(), length);
  text = EnsureUtf8(raw);
  return *this;
}

// 65534 fits the word; 65535 would look like the marker, so it is written as the marker followed
// by the double word.
void CArchive::WriteCount(uint32_t count) {
  if (count < 0xFFFF) {
    *this << static_cast<uint16_t>(count);
  } else {
    *this << uint16_t{0xFFFF} << count;
  }
}

uint32_t CArchive::ReadCount() {
  uint16_t word;
  *this >> word;
  if (word != 0xFFFF) return word;
  uint32_t count;
  *this >> count;
  return count;
}

uint32_t CArchive::NextIndex() {
  if (m_nMapCount >= kMaxMapCount) Fail(CArchiveException::badIndex, "Too many objects");
  return m_nMapCount++;
}

void CArchive::WriteClass(const CRuntimeClass* runtimeClass) {
  CheckStoring();
  if (runtimeClass->m_wSchema == kNoSchema)
    throw CNotSupportedException(std::string("Class ") + runtimeClass->m_lpszClassName +
                                 " cannot be written to an archive.");
  // Find answers 0 for a pointer not yet written, which is unambiguous because index 0 belongs to
  // the null object.
  if (const uint32_t index = m_storeMap.Find(runtimeClass)) {
    // Index 0x7FFF must take the long form: combined with wClassTag it would give 0xFFFF, the tag
    // of a new class.
    if (index < wBigObjectTag)
      *this << static_cast<uint16_t>(wClassTag | index);
    else
      *this << wBigObjectTag << (dwBigClassTag | index);
    return;
  }
  size_t length = std::strlen(runtimeClass->m_lpszClassName);
  *this << wNewClassTag << static_cast<uint16_t>(runtimeClass->m_wSchema)
        << static_cast<uint16_t>(length);
  Write(runtimeClass->m_lpszClassName, length);
  m_storeMap.Add(runtimeClass, NextIndex());
}

bool CArchive::WriteObjectTag(const CObject* object) {
  CheckStoring();
  if (!object) {
    *this << wNullTag;
    return false;
  }
  if (const uint32_t index = m_storeMap.Find(object)) {
    if (index < wBigObjectTag)
      *this << static_cast<uint16_t>(index);
    else
      *this << wBigObjectTag << index;
    return false;
  }
  // For the first object of a new class, the class takes index 1 and the object 2. A second object
  // of that class then writes only 0x8001 before its record and takes index 3.
  WriteClass(object->GetRuntimeClass());
  // Indexed before its record is written, so an object that refers back to itself, directly or
  // through others, writes an index instead of recursing without end.
  m_storeMap.Add(object, NextIndex());
  return true;
}

void CArchive::WriteObject(const CObject* object) {
  // Serialize works in both directions and so is not const.
  if (WriteObjectTag(object)) const_cast<CObject*>(object)->Serialize(*this);
}

const CRuntimeClass* CArchive::LoadNewClass(uint32_t& schema) {
  uint16_t storedSchema, length;
  *this >> storedSchema >> length;
  if (length > kMaxClassName) Fail(CArchiveException::badClass, "Class name too long");
  std::string name(length, '\0');
  Read(name.data(), length);
  const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name);
  if (!runtimeClass || runtimeClass->m_wSchema == kNoSchema)
    Fail(CArchiveException::badClass, "Unknown class \"" + EnsureUtf8(name) + "\"");
  bool versionable = (runtimeClass->m_wSchema & VERSIONABLE_SCHEMA) != 0;
  // A versionable class accepts any stored schema and can tell old records apart through
  // GetObjectSchema; other classes need an exact match.
  if (!versionable && runtimeClass->m_wSchema != storedSchema)
    Fail(CArchiveException::badSchema, "Unexpected schema of class \"" + name + "\"");
  schema = storedSchema;
  return runtimeClass;
}

CArchive::SClassTag CArchive::ReadClassTag(const CRuntimeClass* requested) {
  CheckLoading();
  uint16_t word;
  *this >> word;
  uint32_t tag;
  if (word == wBigObjectTag)
    *this >> tag;
  else
    tag = (uint32_t(word & wClassTag) << 16) | (word & ~wClassTag);
  if (!(tag & dwBigClassTag)) return SClassTag{nullptr, 0, tag};

  SClassTag result;
  if (word == wNewClassTag) {
    result.m_pClass = LoadNewClass(result.m_nSchema);
    // The result is not needed: m_nMapCount and the size of m_loadArray both start at 1 and grow
    // together, so push_back lands on this index. The call still enforces the limit.
    NextIndex();
    m_loadArray.push_back(SLoaded{result.m_pClass, result.m_nSchema, nullptr});
  } else {
    uint32_t index = tag & ~dwBigClassTag;
    // An entry without a class is an object, so a class tag pointing at it is corrupt.
    if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].m_pClass)
      Fail(CArchiveException::badIndex, "Bad class index");
    result.m_pClass = m_loadArray[index].m_pClass;
    result.m_nSchema = m_loadArray[index].m_nSchema;
  }
  if (requested && !result.m_pClass->IsDerivedFrom(requested))
    Fail(CArchiveException::badClass,
         std::string("Unexpected class \"") + result.m_pClass->m_lpszClassName + "\"");
  return result;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requested) {
  SClassTag tag = ReadClassTag(requested);
  if (!tag.m_pClass) Fail(CArchiveException::badIndex, "Object found where a class was expected");
  m_nObjectSchema = tag.m_nSchema;
  return tag.m_pClass;
}

void CArchive::SerializeClass(const CRuntimeClass* runtimeClass) {
  if (IsStoring())
    WriteClass(runtimeClass);
  else
    ReadClass(runtimeClass);
}

CArchive::SObjectTag CArchive::ReadObjectTag(const CRuntimeClass* requested) {
  SClassTag tag = ReadClassTag(requested);
  if (!tag.m_pClass) {
    uint32_t index = tag.m_nObjectIndex;
    // Index 0 passes and yields the null object held by the first entry. Any other entry without
    // an object is a class.
    if (index >= m_loadArray.size() || (index != 0 && !m_loadArray[index].m_pObject))
      Fail(CArchiveException::badIndex, "Bad object index");
    CObject* object = m_loadArray[index].m_pObject;
    if (object && requested && !object->IsKindOf(requested))
      Fail(CArchiveException::badClass, "Object of an unexpected class");
    return SObjectTag{object, false, 0};
  }
  NextIndex();
  CObject* object = tag.m_pClass->CreateObject();
  if (!object)
    Fail(CArchiveException::badClass,
         std::string("Class \"") + tag.m_pClass->m_lpszClassName + "\" cannot be made");
  // Must happen before the record is read, so that references to this object from inside its own
  // record resolve.
  m_loadArray.push_back(SLoaded{nullptr, 0, object});
  return SObjectTag{object, true, tag.m_nSchema};
}

CObject* CArchive::ReadObject(const CRuntimeClass* requested) {
  if (m_depth >= kMaxObjectDepth)
    Fail(CArchiveException::genericException, "Objects nested too deeply");
  SObjectTag tag = ReadObjectTag(requested);
  // Null or an object read earlier: there is no record to read, and this call passes on no new
  // ownership.
  if (!tag.m_bNew) return tag.m_pObject;
  // Deletes the object if Serialize throws; release hands it to the caller only after a full read.
  std::unique_ptr<CObject> object(tag.m_pObject);
  // Nested objects set their own schema, so the outer one is put back once this object is read.
  uint32_t savedSchema = m_nObjectSchema;
  m_nObjectSchema = tag.m_nSchema;
  // Lowers the depth on an exception too, so the count always matches the reads in progress.
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(++d) {}
    ~DepthGuard() { --depth; }
  } guard(m_depth);
  object->Serialize(*this);
  m_nObjectSchema = savedSchema;
  return object.release();
}

uint32_t CArchive::GetObjectSchema() {
  uint32_t schema = m_nObjectSchema;
  m_nObjectSchema = 0xFFFFFFFFu;
  return schema;
}

}  // namespace platform
