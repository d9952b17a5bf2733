// An owning array of statistics records.
#pragma once

#include <memory>
#include <vector>

#include "engine/database/stats/DBStatRecord.h"

class ITavrixDBStatRecArray {
 public:
  ITavrixDBStatRecArray() = default;
  ITavrixDBStatRecArray(const ITavrixDBStatRecArray&) = delete;
  ITavrixDBStatRecArray& operator=(const ITavrixDBStatRecArray&) = delete;
  virtual ~ITavrixDBStatRecArray() = default;

  virtual void RemoveAll() { m_aRecords.clear(); }
  // True when no record holds a non-zero value (an empty array too).
  virtual int IsAllZero() const;
  // New entries are null.
  virtual void SetSize(int size) { m_aRecords.resize(static_cast<size_t>(size < 0 ? 0 : size)); }
  virtual int GetSize() const { return static_cast<int>(m_aRecords.size()); }
  virtual int GetUpperBound() const { return GetSize() - 1; }
  // Stores a clone of the record (the caller keeps its own); the new index.
  virtual int Add(const ITavrixDBStatRecord* record);

  ITavrixDBStatRecord* GetAt(int index) const { return m_aRecords.at(static_cast<size_t>(index)).get(); }

 private:
  std::vector<std::unique_ptr<ITavrixDBStatRecord>> m_aRecords;
};
