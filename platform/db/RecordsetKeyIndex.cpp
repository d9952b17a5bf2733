/*
 * Sorts rows into buckets by the numbers in chosen fields, with one FieldSet for each field list
 * asked for. Lookup builds a set on first use; from then on Remove and Add must be told of each
 * change of cells, and all three rely on KeyOf to place a row.
 */
#include "platform/db/RecordsetKeyIndex.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

void InsertSorted(std::vector<size_t>& rows, size_t row) {
  // Rows mostly arrive in order: appending is the common case.
  if (rows.empty() || rows.back() < row) {
    rows.push_back(row);
    return;
  }
  const auto at = std::lower_bound(rows.begin(), rows.end(), row);
  // Inserting 5 into 3, 7, 9 puts it before 7; a row already listed is not added twice.
  if (at == rows.end() || *at != row) rows.insert(at, row);
}

void EraseSorted(std::vector<size_t>& rows, size_t row) {
  const auto at = std::lower_bound(rows.begin(), rows.end(), row);
  if (at != rows.end() && *at == row) rows.erase(at);
}

}  // namespace

// Hashes the bits of each double, so equal keys must have equal bits. KeyOf and Lookup see to that
// by turning -0 into 0.
size_t RecordsetKeyIndex::KeyHash::operator()(const std::vector<double>& key) const {
  size_t hash = key.size();
  for (const double value : key) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    hash ^= std::hash<uint64_t>()(bits) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  }
  return hash;
}

RecordsetKeyIndex::KeyKind RecordsetKeyIndex::KeyOf(const FieldSet& set, const std::vector<DbValue>& cells,
                                                    std::vector<double>& key) {
  key.clear();
  KeyKind kind = KeyKind::Number;
  for (const int field : set.fields) {
    const DbValue& cell = cells[static_cast<size_t>(field)];
    // Null wins over Odd, even when an odd field came first. `key` is complete only for Number.
    if (cell.IsNull()) return KeyKind::Null;
    if (!cell.IsNumber() || std::isnan(cell.AsReal())) {
      kind = KeyKind::Odd;
      continue;
    }
    // -0 and 0 compare equal, so they share a bucket.
    key.push_back(cell.AsReal() + 0.0);
  }
  return kind;
}

void RecordsetKeyIndex::Insert(FieldSet& set, size_t row, const std::vector<DbValue>& cells) {
  std::vector<double> key;
  switch (KeyOf(set, cells, key)) {
    case KeyKind::Number: InsertSorted(set.buckets[key], row); break;
    case KeyKind::Odd: InsertSorted(set.odd, row); break;
    case KeyKind::Null: break;
  }
}

RecordsetKeyIndex::Candidates RecordsetKeyIndex::Lookup(const std::vector<int>& fields,
                                                        const std::vector<double>& values, size_t rowCount,
                                                        const RowCells& cells) {
  FieldSet* set = nullptr;
  for (const std::unique_ptr<FieldSet>& each : m_sets) {
    // The lists are compared in order, so the same fields in another order would get a second
    // index.
    if (each->fields == fields) set = each.get();
  }
  if (!set) {
    m_sets.push_back(std::make_unique<FieldSet>());
    set = m_sets.back().get();
    set->fields = fields;
    for (size_t row = 0; row < rowCount; ++row) Insert(*set, row, cells(row));
  }
  std::vector<double> key(values);
  for (double& value : key) value += 0.0;
  const auto bucket = set->buckets.find(key);
  // The pointers lead into the index itself, so a later Add, Remove or Clear can change or end
  // what they show.
  return Candidates{bucket == set->buckets.end() ? nullptr : &bucket->second, &set->odd};
}

// `cells` must be the values the row was added with: KeyOf finds the bucket from them, and new
// values would leave the row behind in its old one.
void RecordsetKeyIndex::Remove(size_t row, const std::vector<DbValue>& cells) {
  std::vector<double> key;
  for (const std::unique_ptr<FieldSet>& set : m_sets) {
    switch (KeyOf(*set, cells, key)) {
      case KeyKind::Number: {
        const auto bucket = set->buckets.find(key);
        if (bucket != set->buckets.end()) EraseSorted(bucket->second, row);
        break;
      }
      case KeyKind::Odd: EraseSorted(set->odd, row); break;
      case KeyKind::Null: break;
    }
  }
}

void RecordsetKeyIndex::Add(size_t row, const std::vector<DbValue>& cells) {
  for (const std::unique_ptr<FieldSet>& set : m_sets) Insert(*set, row, cells);
}

}  // namespace platform
