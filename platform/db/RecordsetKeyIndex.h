// The rows of one recordset by the values of a set of fields, so that Find on
// a criterion of equalities between fields and numbers goes straight to the
// rows that can match instead of trying every row. An index of a field set
// is built on its first use and kept up to date as rows change.
//
// A row whose key fields all hold numbers sits in the bucket of those
// numbers (compared as Jet compares them, as doubles); a row with a Null key
// field can never match an equality and sits nowhere; any other row (a text
// or a NaN in a key field) is "odd" and must be tried with the criterion.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/db/DbValue.h"

namespace platform {

class RecordsetKeyIndex {
 public:
  // Rows in ascending order.
  struct Candidates {
    const std::vector<size_t>* matches = nullptr;  // rows that match for sure
    const std::vector<size_t>* odd = nullptr;      // rows to try with the criterion
  };
  using RowCells = std::function<const std::vector<DbValue>&(size_t row)>;

  // The candidates for `values` of `fields` (ascending field numbers),
  // building the field set's index over `rowCount` rows on first use.
  Candidates Lookup(const std::vector<int>& fields, const std::vector<double>& values, size_t rowCount,
                    const RowCells& cells);
  // Around a change of a row's cells: takes it out with its old cells, puts
  // it back with its new ones.
  void Remove(size_t row, const std::vector<DbValue>& cells);
  void Add(size_t row, const std::vector<DbValue>& cells);
  bool Empty() const { return m_sets.empty(); }
  void Clear() { m_sets.clear(); }

 private:
  struct KeyHash {
    size_t operator()(const std::vector<double>& key) const;
  };
  struct FieldSet {
    std::vector<int> fields;
    std::unordered_map<std::vector<double>, std::vector<size_t>, KeyHash> buckets;
    std::vector<size_t> odd;
  };
  enum class KeyKind { Number, Null, Odd };
  static KeyKind KeyOf(const FieldSet& set, const std::vector<DbValue>& cells, std::vector<double>& key);
  static void Insert(FieldSet& set, size_t row, const std::vector<DbValue>& cells);

  std::vector<std::unique_ptr<FieldSet>> m_sets;
};

}  // namespace platform
