/*
 * Keeps player ids in slot order and offers set operations on them. Nothing here enforces
 * uniqueness: Add appends whatever it gets, so duplicates and empty slots can occur, and look-ups
 * go by the first equal element. Union, Difference and Intersection build new sets from Member and
 * Add and leave both operands alone.
 */
#include "engine/foundation/types/PlrIDArray.h"

#include <algorithm>
#include <stdexcept>

VX_IMPLEMENT_SERIAL(TPlrIDArray, platform::CObject, platform::VERSIONABLE_SCHEMA | 8);

TPlrIDArray::TPlrIDArray(int size) { SetSize(size); }

TPlrIDArray& TPlrIDArray::operator=(const TPlrIDArray& other) {
  m_array = other.m_array;
  return *this;
}

void TPlrIDArray::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteCount(static_cast<uint32_t>(m_array.size()));
    for (const TPlrID& id : m_array) archive << id.GetValue();
    return;
  }
  // Loading replaces the contents, so earlier ids must go before the new ones are appended.
  RemoveAll();
  uint32_t count = archive.ReadCount();
  // Checks the count against the bytes left before reserving, so a damaged count raises an archive
  // error instead of a huge allocation.
  archive.EnsureAvailable(count, sizeof(uint32_t));
  m_array.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t value;
    archive >> value;
    m_array.emplace_back(value);
  }
}

size_t TPlrIDArray::CheckedIndex(int index) const {
  // The test is made on the signed index, before the cast would turn -1 into a huge size_t.
  if (index < 0 || index >= GetSize()) throw std::invalid_argument("player index out of range");
  return static_cast<size_t>(index);
}

TPlrID TPlrIDArray::GetAt(int index) const { return m_array[CheckedIndex(index)]; }

void TPlrIDArray::SetAt(int index, const TPlrID& id) { m_array[CheckedIndex(index)] = id; }

TPlrID& TPlrIDArray::operator[](int index) { return m_array[CheckedIndex(index)]; }

TPlrID TPlrIDArray::operator[](int index) const {
  return index < 0 || index >= GetSize() ? TPlrID() : m_array[static_cast<size_t>(index)];
}

int TPlrIDArray::Add(const TPlrID& id) {
  m_array.push_back(id);
  return GetUpperBound();
}

void TPlrIDArray::SetSize(int size) {
  if (size < 0) throw std::invalid_argument("negative player count");
  m_array.resize(static_cast<size_t>(size));
}

void TPlrIDArray::ZeroPlayers() { std::fill(m_array.begin(), m_array.end(), TPlrID()); }

bool TPlrIDArray::Member(const TPlrID& id) const { return GetIndex(id) >= 0; }

int TPlrIDArray::GetIndex(const TPlrID& id) const {
  auto found = std::find(m_array.begin(), m_array.end(), id);
  return found == m_array.end() ? -1 : static_cast<int>(found - m_array.begin());
}

// Looks at the slots, not the size: a set made with five empty ids is empty although GetSize gives
// 5.
bool TPlrIDArray::IsEmpty() const {
  return std::none_of(m_array.begin(), m_array.end(),
                      [](const TPlrID& id) { return id.IsValid(); });
}

bool TPlrIDArray::IsFull() const {
  return std::all_of(m_array.begin(), m_array.end(), [](const TPlrID& id) { return id.IsValid(); });
}

void TPlrIDArray::RemovePlr(const TPlrID& id) { std::erase(m_array, id); }

// Only the first match changes; with duplicates the later ones keep the old id. An oldId of 0
// fills the first empty slot.
int TPlrIDArray::ReplacePlayer(const TPlrID& newId, const TPlrID& oldId) {
  int index = GetIndex(oldId);
  if (index < 0) return 0;
  m_array[static_cast<size_t>(index)] = newId;
  return 1;
}

TPlrIDArray TPlrIDArray::Union(const TPlrIDArray& other) const {
  TPlrIDArray result(other);
  // Membership is tested against the growing result, so a duplicate within this set is added once:
  // {1, 2, 2} united with {3, 1} gives {3, 1, 2}.
  for (const TPlrID& id : m_array)
    if (!result.Member(id)) result.Add(id);
  return result;
}

TPlrIDArray TPlrIDArray::Difference(const TPlrIDArray& other) const {
  TPlrIDArray result;
  for (const TPlrID& id : m_array)
    if (!other.Member(id)) result.Add(id);
  return result;
}

TPlrIDArray TPlrIDArray::Intersection(const TPlrIDArray& other) const {
  TPlrIDArray result;
  for (const TPlrID& id : m_array)
    if (other.Member(id)) result.Add(id);
  return result;
}

bool TPlrIDArray::IsSimilar(const TPlrIDArray& other) const {
  // This size check also keeps m_array[i] in range in the loop below.
  if (GetSize() < other.GetSize()) return false;
  for (size_t i = 0; i < other.m_array.size(); ++i)
    if (other.m_array[i].IsValid() && m_array[i] != other.m_array[i]) return false;
  return true;
}
