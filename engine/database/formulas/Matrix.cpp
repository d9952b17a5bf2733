/*
 * Keeps each row as a separately allocated copy, so a pointer from GetMatrixRow survives adding or
 * removing other rows, while indexes behind a removed row drop by one.
 */
#include "engine/database/formulas/Matrix.h"

int CTavrixMatrix::AddMatrixRow(const CTavrixRecordSet& row) {
  auto copy = std::make_unique<CTavrixRecordSet>();
  *copy = row;
  m_aRows.push_back(std::move(copy));
  return GetRowCount() - 1;
}

CTavrixRecordSet* CTavrixMatrix::GetMatrixRow(int index) {
  return Contains(index) ? m_aRows[index].get() : nullptr;
}

void CTavrixMatrix::RemoveRow(int index) {
  if (Contains(index)) m_aRows.erase(m_aRows.begin() + index);
}

void CTavrixMatrix::ResetMatrix() {
  m_pHeader = nullptr;
  m_aRows.clear();
}
