// The statistics record's SQL texts and its reading and writing of rows.
#include <algorithm>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/stats/StatRecord.h"
#include "platform/text/Text.h"

using platform::COleVariant;

namespace {

// Both tables are indexed by the aggregate kind, so their order must follow the enum and each
// other. Each alias made here is the column name GetStatFields builds from the table below;
// changing one without the other breaks the reading of grouped results.
constexpr const char* kSelectPatterns[] = {
    "[%s] as no%s",          "SUM([%s]) as SUM%s",     "MIN([%s]) as MIN%s",   "MAX([%s]) as MAX%s",
    "AVG([%s]) as AVG%s",    "FIRST([%s]) as FIRST%s", "LAST([%s]) as LAST%s", "COUNT([%s]) as COUNT%s",
};
// A grouped query names a plain field "no<name>".
constexpr const char* kColumnPatterns[] = {"no%s", "Sum%s", "Min%s", "Max%s", "Avg%s", "FIRST%s", "LAST%s", "COUNT%s"};

// Must be asked before a kind is used as an index into the pattern tables; outside this range the
// index would leave the array.
bool HasKindPattern(eSQLAggregate kind) { return kind >= SQL_NONE && kind <= SQL_COUNT; }

// A filter value as SQL text: integers in decimal, text as it is.
std::string ValueText(const COleVariant& value) {
  switch (value.vt) {
    case platform::VT_I2:
    case platform::VT_BOOL:
      return std::to_string(value.GetI2());
    case platform::VT_I4:
      return std::to_string(value.GetI4());
    case platform::VT_UI4:
      return std::to_string(value.GetUI4());
    case platform::VT_UI1:
      return std::to_string(value.GetUI1());
    case platform::VT_R4:
    case platform::VT_R8:
      return platform::Format("%g", value.GetR8());
    case platform::VT_BSTR:
      return value.GetText();
    default:
      return {};
  }
}

// The value converted to the type of `model`; false when it cannot be.
bool InTypeOf(const COleVariant& model, COleVariant& value) { return value.TryChangeType(model.vt); }

// Steps through the rows of the criterion (every row without one).
bool First(CTavrixDBRecordset& recordset, const std::string& criterion) {
  // FindFirst and FindNext work as a pair, so the same criterion has to be passed to both for one
  // pass over the rows.
  if (!criterion.empty()) return recordset.FindFirst(criterion);
  recordset.MoveFirst();
  return !recordset.IsEOF();
}

bool Next(CTavrixDBRecordset& recordset, const std::string& criterion) {
  if (!criterion.empty()) return recordset.FindNext(criterion);
  recordset.MoveNext();
  return !recordset.IsEOF();
}

}  // namespace

std::string CTavrixStatRecord::GetQueryString() const {
  const bool grouped = !m_aGroupBy.empty();
  std::string query = "SELECT ";
  for (const SFields& filter : m_aFilters) {
    // A grouped query may select only grouped or aggregated columns, so the filter columns are
    // wrapped in FIRST. Filter P and a summed A give "SELECT FIRST([P]) AS fstP, SUM([A]) as
    // SUMA". The filters come first with a trailing comma, which relies on a field following;
    // GetRecord turns away a record without fields.
    query += grouped ? "FIRST([" + filter.m_sName + "]) AS fst" + filter.m_sName + ", " : "[" + filter.m_sName + "], ";
  }
  for (size_t index = 0; index < m_aStats.size(); ++index) {
    const CStatsField& field = m_aStats[index];
    if (index > 0) query += ", ";
    if (!grouped) {
      // Without groups the kind does not appear in the SQL. The plain rows come back and
      // GetStatFields does the aggregation itself.
      query += "[" + field.m_sName + "]";
    } else if (HasKindPattern(field.m_eKind)) {
      query += platform::Format(kSelectPatterns[field.m_eKind], field.m_sName.c_str(), field.m_sName.c_str());
    }
  }
  return query + " FROM " + platform::Join(m_aTables, ", ");
}

std::string CTavrixStatRecord::FilterConditions(const char* prefix) const {
  std::string text;
  for (const SFields& filter : m_aFilters) {
    // The first filter without a name ends the text, so any filters after it are left out as well.
    if (filter.m_sName.empty()) break;
    if (!text.empty()) text += " AND ";
    text += "[" + std::string(prefix) + filter.m_sName + "] = " + ValueText(filter.m_vValue);
  }
  return text;
}

std::string CTavrixStatRecord::GetFilterString() const { return FilterConditions(""); }

std::string CTavrixStatRecord::GetFindFilterString() const {
  // The prefix must match the alias GetQueryString gives a filter column, because the rows of a
  // grouped result no longer carry the plain name.
  return FilterConditions(m_aGroupBy.empty() ? "" : "fst");
}

std::string CTavrixStatRecord::GetTableJoinString() const {
  std::string text;
  for (size_t join = 1; join < m_aJoins.size(); ++join) {
    if (!text.empty()) text += " AND ";
    text += m_aJoins[join];
  }
  // The trailing AND lets GetRecord put the filter text straight behind the joins.
  if (!text.empty() && !m_aFilters.empty()) text += " AND ";
  return text;
}

std::string CTavrixStatRecord::GetGroupByString() const {
  if (m_aGroupBy.empty()) return {};
  std::string text = "GROUP BY ";
  for (size_t group = 0; group < m_aGroupBy.size(); ++group) {
    if (group > 0) text += ", ";
    text += "[" + m_aGroupBy[group] + "]";
  }
  return text;
}

std::string CTavrixStatRecord::GetBasicFilter() const {
  // The %lu stays in the text as a placeholder, to be filled in by a later format call.
  return "[PERIODNUM]=" + std::to_string(GTavrixActiveCompClient::GetOpenPeriod()) + " and PLRID=%lu";
}

int CTavrixStatRecord::GetRecord(int query, int requery) {
  if (m_aStats.empty()) return 0;
  // Only SEASON rows can come from the open game's recordset, so another main table is queried
  // even when `query` is 0.
  if (m_sTable != "SEASON" || query) {
    CTavrixDBSeasonRecordset recordset;
    std::string sql = GetQueryString();
    const std::string where = GetTableJoinString() + " " + GetFilterString();
    // Without a condition the GROUP BY follows the FROM: an empty WHERE is
    // not valid SQL.
    if (platform::Trim(where).empty()) {
      sql += " " + GetGroupByString();
    } else {
      // The recordset puts its filter behind WHERE, so the grouping can ride along at the end of
      // it. It has to be set before Open, which builds the statement.
      recordset.m_strFilter = where + " " + GetGroupByString();
    }
    recordset.Open(platform::dbOpenDynaset, sql, 0);
    const int result = GetStatFields(recordset);
    recordset.Close();
    return result;
  }
  if (requery) GTavrixActiveCompClient::RequeryActiveRecordsets();
  // This recordset belongs to the open game, so it is not closed here as the local one above is.
  return GetStatFields(GTavrixActiveCompClient::GetActiveRecordset(std::string()));
}

// Makes one pass over the matching rows and aggregates each field by its kind. The same loop
// serves plain rows, read under the field's name, and grouped rows, read under the aggregate's
// alias. ClearStats runs first, so even an empty recordset leaves the fields at 0.
int CTavrixStatRecord::GetStatFields(CTavrixDBRecordset& recordset) {
  ClearStats();
  if (recordset.IsEmpty()) return 0;
  // The column each field reads: its own name, or its aggregate's alias.
  std::vector<std::string> columns;
  columns.reserve(m_aStats.size());
  for (const CStatsField& field : m_aStats) {
    // The field's own name wins when the recordset has it. Otherwise a summed A is read from
    // "SumA". A kind without a pattern also keeps its own name, as there is no alias to build.
    const bool own = recordset.FieldExists(field.m_sName) || !HasKindPattern(field.m_eKind);
    columns.push_back(own ? field.m_sName : platform::Format(kColumnPatterns[field.m_eKind], field.m_sName.c_str()));
  }
  std::vector<double> sums(m_aStats.size(), 0.0);
  int rows = 0;
  int count = 0;
  bool seen = false;
  const std::string search = GetFindFilterString();
  for (bool found = First(recordset, search); found; found = Next(recordset, search)) {
    ++rows;
    for (size_t index = 0; index < m_aStats.size(); ++index) {
      CStatsField& field = m_aStats[index];
      COleVariant value = recordset.GetFieldValue(columns[index]);
      const double number = NumberOf(value);
      // Once set it stays set, and the fraction is dropped first, so 0.5 does not count as
      // positive. With one field, rows holding 0, 3 and 0 return 2: the second row and the one
      // after it.
      if (static_cast<int64_t>(number) > 0) seen = true;
      switch (field.m_eKind) {
        case SQL_NONE:
          // The value is replaced until a row with a positive value has been counted, and that
          // row's value is still taken. With this as the only field, rows 0, 3, 5 leave 3.
          if (count == 0) field.m_vValue = value;
          break;
        case SQL_SUM:
          // The field starts as a 32-bit 0 from ClearStats and AddValues keeps the first type, so
          // the total stays a 32-bit integer.
          field.m_vValue = AddValues(field.m_vValue, value);
          break;
        case SQL_MIN:
          // The first row is taken whatever its value, since the cleared 0 would otherwise beat
          // any positive minimum.
          if ((rows == 1 || number < NumberOf(field.m_vValue)) && InTypeOf(field.m_vValue, value)) field.m_vValue = value;
          break;
        case SQL_MAX:
          if ((IsNumeric(field.m_vValue) || field.m_vValue.vt == platform::VT_BOOL) &&
              number > NumberOf(field.m_vValue) && InTypeOf(field.m_vValue, value)) {
            field.m_vValue = value;
          }
          break;
        case SQL_AVG:
          sums[index] += number;
          break;
        case SQL_FIRST:
          if (rows == 1) field.m_vValue = value;
          break;
        case SQL_LAST:
          field.m_vValue = value;
          break;
        case SQL_COUNT:
          // The alias of a grouped query holds the count; a plain row counts once.
          field.m_vValue = AddValues(field.m_vValue, columns[index] == field.m_sName
                                                         ? COleVariant(int32_t{value.vt != platform::VT_NULL})
                                                         : value);
          break;
        default:
          break;
      }
    }
    if (seen) ++count;
  }
  for (size_t index = 0; index < m_aStats.size(); ++index) {
    CStatsField& field = m_aStats[index];
    // The mean has to wait until the number of rows is known. Without a matching row the field
    // keeps its 0, and nothing is divided by zero.
    if (field.m_eKind != SQL_AVG || rows == 0) continue;
    COleVariant mean(sums[index] / rows);
    if (InTypeOf(field.m_vValue, mean)) field.m_vValue = mean;
  }
  return count;
}

int CTavrixStatRecord::SetStatFields(CTavrixDBRecordset& recordset, int withFilters) const {
  // Shared by filters and fields. A column size of 0 or less means no cutting; with size 3,
  // "ABCDE" is stored as "ABC". Beginning and finishing the edit of the row is left to the caller.
  const auto store = [&recordset](const std::string& name, const COleVariant& value) {
    if (value.vt != platform::VT_BSTR) {
      recordset.SetFieldValue(name, value);
      return;
    }
    platform::CDaoFieldInfo info;
    recordset.GetFieldInfo(name, info);
    const std::string& text = value.GetText();
    recordset.SetFieldValue(name, info.m_lSize > 0 ? text.substr(0, static_cast<size_t>(info.m_lSize)) : text);
  };
  if (withFilters) {
    for (const SFields& filter : m_aFilters) store(filter.m_sName, filter.m_vValue);
  }
  // Fields go in after the filters, so a field with a filter's name has the last word.
  for (const CStatsField& field : m_aStats) store(field.m_sName, field.m_vValue);
  return 1;
}
