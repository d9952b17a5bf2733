/*
 * Rebuilds a record's statistics from the columns of the stored type, each starting at integer 0,
 * after dropping its old statistics and filters; other columns are skipped.
 */
#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/formulas/ColumnQueries.h"
#include "engine/database/stats/StatRecord.h"

void SetStatColumns(CTavrixStatRecord& record, const CTavrixColumnArray& columns) {
  record.RemoveAllStats();
  record.RemoveAllFilters();
  for (int column = 0; column < columns.GetSize(); ++column) {
    if (columns.GetColumnType(column) == CTavrixColumnArray::kStatColumn) {
      record.AddStat(columns.GetStatsField(column), columns.GetSQLType(column), platform::COleVariant(int32_t{0}));
    }
  }
}
