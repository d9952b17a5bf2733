// The query builder and the statistics record made from column definitions.
// They live with the column definitions because those build on both.
#pragma once

class CTavrixColumnArray;
class CTavrixRecordSet;
class CTavrixStatRecord;

// A fresh definition of the builder selecting the columns' fields by their
// types.
void SelectColumns(CTavrixRecordSet& query, const CTavrixColumnArray& columns);
// Whether a stored or calculated column of the array reads non-zero on the
// query's current row.
int HasNonZeroStats(CTavrixRecordSet& query, const CTavrixColumnArray& columns);
// Drops every statistic field and filter of the record, then adds a field
// (value 0, the column's aggregate) for every stored-statistic column.
void SetStatColumns(CTavrixStatRecord& record, const CTavrixColumnArray& columns);
