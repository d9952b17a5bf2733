// The query builder's members that read column definitions. They live with
// the column definitions because those build on the builder.
#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/query/RecordSet.h"

CTavrixRecordSet& CTavrixRecordSet::operator=(const CTavrixColumnArray& columns) {
  ResetAll();
  for (int column = 0; column < columns.GetSize(); ++column) {
    const std::string field = columns.GetStatsField(column);
    switch (columns.GetColumnType(column)) {
      case CTavrixColumnArray::kTimeColumn:
      case CTavrixColumnArray::kStatColumn:
      case CTavrixColumnArray::kCalculatedColumn:
        AddField(field, columns.GetSQLType(column), columns.GetFormula(column));
        break;
      case CTavrixColumnArray::kStartedColumn:
        AddField(field, SQL_FIRST);
        AddField("STARTED", SQL_SUM);
        break;
      case CTavrixColumnArray::kJerseyColumn:
      case CTavrixColumnArray::kNameColumn:
      case CTavrixColumnArray::kColumnType65536:
      case CTavrixColumnArray::kColumnType131072:
        AddField(field, SQL_FIRST);
        break;
      default:
        break;
    }
  }
  return *this;
}

int CTavrixRecordSet::HasNonZeroStats(const CTavrixColumnArray& columns) {
  for (int column = 0; column < columns.GetSize(); ++column) {
    const int type = columns.GetColumnType(column);
    if ((type == CTavrixColumnArray::kStatColumn || type == CTavrixColumnArray::kCalculatedColumn) &&
        GetFieldValueAsInt(columns.GetStatsField(column)) != 0) {
      return 1;
    }
  }
  return 0;
}
