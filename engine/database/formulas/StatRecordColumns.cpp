// The statistics record's members that read column definitions. They live
// with the column definitions because those build on the record.
#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/stats/StatRecord.h"

CTavrixStatRecord::CTavrixStatRecord(const CTavrixColumnArray& columns) : CTavrixStatRecord() { *this = columns; }

CTavrixStatRecord& CTavrixStatRecord::operator=(const CTavrixColumnArray& columns) {
  m_aStats.clear();
  RemoveAllFilters();
  for (int column = 0; column < columns.GetSize(); ++column) {
    if (columns.GetColumnType(column) == CTavrixColumnArray::kStatColumn) {
      AddStat(columns.GetStatsField(column), columns.GetSQLType(column), COleVariant(int32_t{0}));
    }
  }
  return *this;
}
