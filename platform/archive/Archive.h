// The persistent-object archive: little-endian integers, counts, length-
// prefixed strings, and objects written with their class tags, so that a
// reader recreates each object from its registered class.
//
// Object and class tags (16-bit words unless said otherwise):
//   0x0000                        null object
//   0xFFFF, schema, length, name  a class met for the first time
//   0x8000 | index                a class written before (index below 0x7FFF)
//   index                         an object written before (index below 0x7FFF)
//   0x7FFF, 32-bit index          an object written before, large index
//   0x7FFF, 0x80000000 | index    a class written before, large index
// Classes and objects share one index, numbered from 1 in the order they are
// first written. Every read is bounds-checked: a truncated or corrupt archive
// raises CArchiveException (endOfFile, badIndex, badClass or badSchema).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/archive/Object.h"
#include "platform/archive/PointerIndex.h"

namespace platform {

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };

  // A reference nests at most this deep (objects read inside objects being read).
  static constexpr int kMaxObjectDepth = 10000;
  // Classes and objects an archive can index.
  static constexpr uint32_t kMaxMapCount = 0x3FFFFFFE;

  // Storing into memory; GetBytes gives what was written.
  CArchive();
  // Loading from bytes; the file name names the source in errors.
  explicit CArchive(std::vector<uint8_t> bytes, std::string fileName = {});
  // On a file. Loading reads the whole file now (CFileException when it cannot);
  // storing collects the bytes and Close writes them.
  CArchive(const std::filesystem::path& file, Mode mode);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  // Storing in memory, for a writer that keeps the archive of its last save
  // and later writes again from a point inside it: the archive gets a
  // number of its own (never 0), under which the writer records where each
  // part began (the byte count and GetMapCount there).
  void KeepPositions();
  // 0 unless KeepPositions was called.
  uint64_t GetPositionsId() const { return m_nPositionsId; }
  // The next index to give: the classes and objects indexed so far, plus one.
  uint32_t GetMapCount() const { return m_nMapCount; }
  // Storing: cuts the archive back to what it was when it held `size` bytes
  // and GetMapCount answered `mapCount`, so that writing goes on from there
  // exactly as it went on then.
  void CutBackTo(size_t size, uint32_t mapCount);

  bool IsLoading() const { return m_mode == load; }
  bool IsStoring() const { return m_mode == store; }
  const std::string& GetFileName() const { return m_fileName; }
  const std::vector<uint8_t>& GetBytes() const { return m_bytes; }

  // Storing on a file: replaces the file with the bytes written, through a
  // temporary file in the same folder, so a failure leaves the old file whole.
  // An archive destroyed without Close writes nothing.
  void Close();

  void Write(const void* data, size_t size);
  // Raises endOfFile unless all `size` bytes are there.
  void Read(void* data, size_t size);
  // Raises endOfFile unless `count` elements of `elementSize` bytes remain:
  // the check to make before allocating for a count read from the archive.
  void EnsureAvailable(uint64_t count, size_t elementSize) const;

  CArchive& operator<<(uint8_t value) { return Put(value); }
  CArchive& operator<<(uint16_t value) { return Put(value); }
  CArchive& operator<<(int16_t value) { return Put(value); }
  CArchive& operator<<(uint32_t value) { return Put(value); }
  CArchive& operator<<(int32_t value) { return Put(value); }
  CArchive& operator<<(uint64_t value) { return Put(value); }
  CArchive& operator<<(int64_t value) { return Put(value); }
  CArchive& operator<<(double value) { return Put(value); }
  // The length (1 byte below 255; 0xFF and a word below 0xFFFE; 0xFF, 0xFFFF
  // and a double word otherwise), then the UTF-8 bytes.
  CArchive& operator<<(const std::string& text);

  CArchive& operator>>(uint8_t& value) { return Get(value); }
  CArchive& operator>>(uint16_t& value) { return Get(value); }
  CArchive& operator>>(int16_t& value) { return Get(value); }
  CArchive& operator>>(uint32_t& value) { return Get(value); }
  CArchive& operator>>(int32_t& value) { return Get(value); }
  CArchive& operator>>(uint64_t& value) { return Get(value); }
  CArchive& operator>>(int64_t& value) { return Get(value); }
  CArchive& operator>>(double& value) { return Get(value); }
  // Text that is not valid UTF-8 is taken as Windows-1252.
  CArchive& operator>>(std::string& text);

  // A count: a word below 0xFFFF, otherwise 0xFFFF and a double word.
  void WriteCount(uint32_t count);
  uint32_t ReadCount();

  // An object with its tag; a new object's own record follows (its Serialize).
  void WriteObject(const CObject* object);
  // The object of the next tag: a new object of a class derived from
  // `requested` (any class when null), made and read here and owned by the
  // caller; an object read before; or null.
  CObject* ReadObject(const CRuntimeClass* requested);

  // The two steps of WriteObject, for callers that write nested records
  // without recursion: writes the tag and returns true when the object's
  // record must follow (a new object, now indexed).
  bool WriteObjectTag(const CObject* object);
  // The two steps of ReadObject: a new object is made and indexed but not read;
  // the caller owns it and reads its record with the schema given here.
  struct SObjectTag {
    CObject* m_pObject = nullptr;
    bool m_bNew = false;
    uint32_t m_nSchema = 0;
  };
  SObjectTag ReadObjectTag(const CRuntimeClass* requested);

  // A class reference without an object, as each level of a class hierarchy
  // writes for its base. Reading accepts a class derived from `requested` and
  // keeps its stored schema for GetObjectSchema.
  void WriteClass(const CRuntimeClass* runtimeClass);
  const CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr);
  void SerializeClass(const CRuntimeClass* runtimeClass);

  // The stored schema of the object being read (or of the class reference read
  // last); it can be fetched once: the next call gives 0xFFFFFFFF.
  uint32_t GetObjectSchema();
  void SetObjectSchema(uint32_t schema) { m_nObjectSchema = schema; }

 private:
  // One loaded index: a class with its stored schema, or an object.
  struct SLoaded {
    const CRuntimeClass* m_pClass = nullptr;
    uint32_t m_nSchema = 0;
    CObject* m_pObject = nullptr;
  };
  struct SClassTag {
    const CRuntimeClass* m_pClass = nullptr;  // null: an object index follows
    uint32_t m_nSchema = 0;
    uint32_t m_nObjectIndex = 0;
  };

  template <class T>
  CArchive& Put(T value);
  template <class T>
  CArchive& Get(T& value);

  [[noreturn]] void Fail(int cause, const std::string& what) const;
  void CheckStoring() const;
  void CheckLoading() const;
  uint32_t NextIndex();
  SClassTag ReadClassTag(const CRuntimeClass* requested);
  const CRuntimeClass* LoadNewClass(uint32_t& schema);

  Mode m_mode;
  std::string m_fileName;
  std::filesystem::path m_file;  // storing on a file: where Close writes
  std::vector<uint8_t> m_bytes;
  size_t m_position = 0;                                 // loading: the next byte to read
  uint32_t m_nMapCount = 1;                              // index 0 is the null object
  PointerIndex m_storeMap;                               // class or object -> index
  std::vector<SLoaded> m_loadArray{SLoaded{}};
  uint32_t m_nObjectSchema = 0xFFFFFFFFu;
  int m_depth = 0;
  uint64_t m_nPositionsId = 0;
};

// Integers are written low byte first; a double as its 64 bits.
template <class T>
inline CArchive& CArchive::Put(T value) {
  using Bits = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>, int64_t, T>>;
  Bits bits = std::bit_cast<Bits>(value);
  uint8_t bytes[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
  Write(bytes, sizeof bytes);
  return *this;
}

template <class T>
inline CArchive& CArchive::Get(T& value) {
  using Bits = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>, int64_t, T>>;
  uint8_t bytes[sizeof(T)];
  Read(bytes, sizeof bytes);
  Bits bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<Bits>(bits | Bits(bytes[i]) << (8 * i));
  value = std::bit_cast<T>(bits);
  return *this;
}

}  // namespace platform
