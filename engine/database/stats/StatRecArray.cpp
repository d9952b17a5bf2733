/*
 * Stores clones and accepts null entries, which IsAllZero skips, so an array of nulls alone counts
 * as zero.
 */
#include "engine/database/stats/StatRecArray.h"

int ITavrixDBStatRecArray::IsAllZero() const {
  for (const std::unique_ptr<ITavrixDBStatRecord>& record : m_aRecords) {
    if (record && record->HasNonZeroNums()) return 0;
  }
  return 1;
}

int ITavrixDBStatRecArray::Add(const ITavrixDBStatRecord* record) {
  m_aRecords.emplace_back(record ? record->Clone() : nullptr);
  return GetUpperBound();
}
