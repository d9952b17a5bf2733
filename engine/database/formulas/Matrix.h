// Result rows, each a copy of a query, under one column header. Exported for
// the sport programs.
#pragma once

#include <memory>
#include <vector>

#include "engine/database/query/RecordSet.h"

class CTavrixColumnArray;

class CTavrixMatrix {
 public:
  CTavrixMatrix() = default;
  virtual ~CTavrixMatrix() = default;

  // Appends a copy of the query (its definition, through its assignment);
  // the new row's index.
  int AddMatrixRow(const CTavrixRecordSet& row);
  // Null for an index outside the rows.
  CTavrixRecordSet* GetMatrixRow(int index);
  int GetRowCount() const { return static_cast<int>(m_aRows.size()); }
  // An index outside the rows is ignored.
  void RemoveRow(int index);
  // The header is not owned.
  void SetMatrixHeader(CTavrixColumnArray* header) { m_pHeader = header; }
  CTavrixColumnArray* GetMatrixHeader() const { return m_pHeader; }
  // No header and no rows.
  void ResetMatrix();

 private:
  bool Contains(int index) const { return index >= 0 && index < GetRowCount(); }

  std::vector<std::unique_ptr<CTavrixRecordSet>> m_aRows;
  CTavrixColumnArray* m_pHeader = nullptr;
};
