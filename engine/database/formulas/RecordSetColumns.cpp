/*
 * Translates column types into query fields and checks a fetched row for non-zero statistics. Both
 * functions walk the columns in order and let GetColumnType decide what a column contributes.
 */
#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/formulas/ColumnQueries.h"
#include "engine/database/query/RecordSet.h"

void SelectColumns(CTavrixRecordSet& query, const CTavrixColumnArray& columns) {
  query.ResetAll();
  for (int column = 0; column < columns.GetSize(); ++column) {
    const std::string field = columns.GetStatsField(column);
    switch (columns.GetColumnType(column)) {
      case CTavrixColumnArray::kTimeColumn:
      case CTavrixColumnArray::kStatColumn:
      case CTavrixColumnArray::kCalculatedColumn:
        query.AddField(field, columns.GetSQLType(column), columns.GetFormula(column));
        break;
      case CTavrixColumnArray::kStartedColumn:
        query.AddField(field, SQL_FIRST);
        // A started column adds two fields and a text column none, so field positions need not
        // equal column indexes; HasNonZeroStats therefore reads by field name.
        query.AddField("STARTED", SQL_SUM);
        break;
      case CTavrixColumnArray::kJerseyColumn:
      case CTavrixColumnArray::kNameColumn:
      case CTavrixColumnArray::kColumnType65536:
      case CTavrixColumnArray::kColumnType131072:
        query.AddField(field, SQL_FIRST);
        break;
      // Only text columns get here, and they add no field.
      default:
        break;
    }
  }
}

int HasNonZeroStats(CTavrixRecordSet& query, const CTavrixColumnArray& columns) {
  for (int column = 0; column < columns.GetSize(); ++column) {
    const int type = columns.GetColumnType(column);
    // A column typed as time does not count, but a stat column that also has the time bit does.
    if ((type == CTavrixColumnArray::kStatColumn || type == CTavrixColumnArray::kCalculatedColumn) &&
        query.GetFieldValueAsInt(columns.GetStatsField(column)) != 0) {
      return 1;
    }
  }
  return 0;
}
