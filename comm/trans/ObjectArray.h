// Lists of the transaction model in an archive: as object records (a count,
// then each element with its class tag, one new-class record per class),
// and in the clipboard's byte form (a 32-bit count, then each element's own
// record without tags).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/archive/Archive.h"
#include "platform/error/Exception.h"

namespace comm_trans {

template <class T>
void WriteObjectArray(platform::CArchive& archive, const std::vector<std::unique_ptr<T>>& list) {
  archive.WriteCount(static_cast<uint32_t>(list.size()));
  for (const auto& element : list) archive.WriteObject(element.get());
}

// Each element is made from its record; one written before is copied, so
// that every list owns its elements; null elements are skipped.
template <class T>
std::vector<std::unique_ptr<T>> ReadObjectArray(platform::CArchive& archive) {
  const uint32_t count = archive.ReadCount();
  archive.EnsureAvailable(count, sizeof(uint16_t));
  std::vector<std::unique_ptr<T>> list;
  for (uint32_t i = 0; i < count; ++i) {
    const platform::CArchive::SObjectTag tag = archive.ReadObjectTag(VX_RUNTIME_CLASS(T));
    if (tag.m_pObject == nullptr) continue;
    if (!tag.m_bNew) {
      list.push_back(std::make_unique<T>(*static_cast<const T*>(tag.m_pObject)));
      continue;
    }
    std::unique_ptr<T> element(static_cast<T*>(tag.m_pObject));
    archive.SetObjectSchema(tag.m_nSchema);
    element->Serialize(archive);
    list.push_back(std::move(element));
  }
  return list;
}

template <class T>
std::vector<uint8_t> ToClipboardBytes(const std::vector<const T*>& objects) {
  platform::CArchive archive;
  archive << static_cast<uint32_t>(objects.size());
  for (const T* object : objects) const_cast<T*>(object)->Serialize(archive);
  return archive.GetBytes();
}

// The objects of a clipboard block, each read into one scratch object and
// copied; false, and nothing given, when the block does not hold them all.
template <class T>
bool FromClipboardBytes(const std::vector<uint8_t>& bytes, std::vector<T>& objects) {
  try {
    platform::CArchive archive(bytes);
    uint32_t count = 0;
    archive >> count;
    archive.EnsureAvailable(count, sizeof(uint32_t));  // each record starts with its version
    std::vector<T> read;
    T scratch;
    for (uint32_t i = 0; i < count; ++i) {
      scratch.Serialize(archive);
      read.push_back(scratch);
    }
    objects = std::move(read);
    return true;
  } catch (const platform::CArchiveException&) {
    return false;
  }
}

}  // namespace comm_trans
