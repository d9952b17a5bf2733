// An ordered set of player ids, in player-slot order. A slot holding id 0 is
// empty; a set may be made with empty slots that are filled one by one.
#pragma once

#include <vector>

#include "engine/foundation/types/PlrID.h"
#include "platform/archive/Archive.h"

class TPlrIDArray : public platform::CObject {
  VX_DECLARE_SERIAL(TPlrIDArray)

 public:
  // `size` empty ids.
  explicit TPlrIDArray(int size = 0);
  TPlrIDArray(const TPlrIDArray&) = default;
  // Makes this set an exact copy of the other.
  virtual TPlrIDArray& operator=(const TPlrIDArray& other);

  // The count (a word, or 0xFFFF and a 32-bit count), then each id as 32 bits.
  void Serialize(platform::CArchive& archive) override;

  virtual int GetSize() const { return static_cast<int>(m_array.size()); }
  virtual int GetUpperBound() const { return GetSize() - 1; }
  // GetAt, SetAt and the writable [] raise std::invalid_argument outside the
  // set; the read-only [] gives an empty id there.
  virtual TPlrID GetAt(int index) const;
  void SetAt(int index, const TPlrID& id);
  TPlrID& operator[](int index);
  TPlrID operator[](int index) const;
  // Appends; returns the new element's index.
  virtual int Add(const TPlrID& id);
  virtual void RemoveAll() { m_array.clear(); }
  // Cuts the set to `size` ids or fills it up with empty ids.
  virtual void SetSize(int size);
  // Empties every slot, keeping the size.
  virtual void ZeroPlayers();

  virtual bool Member(const TPlrID& id) const;
  // The index of the first element equal to the id, -1 when none.
  int GetIndex(const TPlrID& id) const;
  // No element / every element is a valid id (both true for an empty set).
  virtual bool IsEmpty() const;
  virtual bool IsFull() const;

  // Removes every element equal to the id.
  virtual void RemovePlr(const TPlrID& id);
  // The first element equal to the old id takes the new one: 1, or 0 when absent.
  virtual int ReplacePlayer(const TPlrID& newId, const TPlrID& oldId);

  // The other set, then each id of this set that it lacks.
  virtual TPlrIDArray Union(const TPlrIDArray& other) const;
  // The elements of this set that are (not) in the other, in this set's order.
  virtual TPlrIDArray Difference(const TPlrIDArray& other) const;
  virtual TPlrIDArray Intersection(const TPlrIDArray& other) const;
  // Each valid id of the other set stands at the same index in this one.
  virtual bool IsSimilar(const TPlrIDArray& other) const;
  virtual TPlrIDArray operator+(const TPlrIDArray& other) const { return Union(other); }
  virtual TPlrIDArray operator-(const TPlrIDArray& other) const { return Difference(other); }

  // Same size and the same ids in the same order.
  virtual bool operator==(const TPlrIDArray& other) const { return m_array == other.m_array; }
  virtual bool operator!=(const TPlrIDArray& other) const { return !(*this == other); }

  // The team of the first valid id (TPlrID::GetTeam); id 0 when there is none.
  TTmID GetTeam() const;

 private:
  size_t CheckedIndex(int index) const;

  std::vector<TPlrID> m_array;
};
