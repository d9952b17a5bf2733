/*
 * Turns a list of named fields, each with a value and an aggregate kind, into a SELECT on the
 * record's table, and reads result rows back into the same fields. The order of the list matters:
 * it sets the order of the columns, and reading falls back on a field's place when its name is not
 * found. GetArray ties the steps together by running the query under the record's key filter and
 * handing over one filled record per row.
 */
#include "engine/database/stats/DBStatRecord.h"

#include <stdexcept>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/stats/StatRecArray.h"
#include "engine/foundation/app/ExceptionMessage.h"

using platform::COleVariant;

namespace {

// The aggregate function of each kind from SUM to COUNT.
constexpr const char* kFunctions[] = {"", "SUM", "MIN", "MAX", "AVG", "FIRST", "LAST", "COUNT"};

// A value as a 32-bit integer; 0 when it is none.
int32_t AsLong(const COleVariant& value) {
  // The conversion changes the variant in place, so it works on a copy and the field keeps its own
  // type.
  COleVariant number = value;
  return number.TryChangeType(platform::VT_I4) ? number.GetI4() : 0;
}

}  // namespace

ITavrixDBStatRecord::SStatsField& ITavrixDBStatRecord::SStatsField::operator=(const SStatsField& other) {
  m_sName = other.m_sName;
  m_vValue = other.m_vValue;
  m_eKind = other.m_eKind;
  return *this;
}

bool ITavrixDBStatRecord::SStatsField::operator==(const SStatsField& other) const {
  return m_sName == other.m_sName && m_vValue == other.m_vValue && m_eKind == other.m_eKind;
}

// The kind of the left field decides how the two are combined; the right one's kind and name are
// ignored. Values that do not convert count as 0, and the result is stored as a 32-bit integer
// whatever type the field held before.
ITavrixDBStatRecord::SStatsField& ITavrixDBStatRecord::SStatsField::operator+=(const SStatsField& other) {
  const int64_t own = AsLong(m_vValue);
  const int64_t theirs = AsLong(other.m_vValue);
  int64_t result = own;
  switch (m_eKind) {
    case SQL_NONE:
    case SQL_SUM:
    case SQL_COUNT:
      result = own + theirs;
      break;
    case SQL_MIN:
      result = std::min(own, theirs);
      break;
    case SQL_MAX:
      result = std::max(own, theirs);
      break;
    case SQL_AVG:
      // Integer division drops the fraction: 4 and 7 give 5.
      result = (own + theirs) / 2;
      break;
    case SQL_FIRST:
      result = theirs;
      break;
    default:
      break;
  }
  m_vValue = COleVariant(static_cast<int32_t>(result));
  return *this;
}

void ITavrixDBStatRecord::Reset() {
  // Names and kinds stay, so the record can still build its query and take another row.
  for (SStatsField& field : m_aFields) field.m_vValue = COleVariant(int32_t{0});
}

platform::CDaoDatabase* ITavrixDBStatRecord::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

int ITavrixDBStatRecord::GetFields(CTavrixDBRecordset& recordset) {
  Reset();
  // The grouped query gives its aggregates other names (a SUM none at all);
  // its columns follow the fields in order, so a field without a column of
  // its name reads the column at its place.
  for (size_t index = 0; index < m_aFields.size(); ++index) {
    SStatsField& field = m_aFields[index];
    // A MIN field G comes back from the grouped query as MING, so the lookup by name misses and
    // the value is read at the field's index.
    field.m_vValue = recordset.FieldExists(field.m_sName) ? recordset.GetFieldValue(field.m_sName)
                                                          : recordset.GetFieldValue(static_cast<int>(index));
  }
  return 1;
}

int ITavrixDBStatRecord::SetFields(CTavrixDBRecordset& recordset) const {
  // Fields are written by name alone, with no fallback on their place. Starting and finishing the
  // edit is left to the caller.
  for (const SStatsField& field : m_aFields) recordset.SetFieldValue(field.m_sName, field.m_vValue);
  return 1;
}

// With the fields TMID (SQL_NONE), G (SQL_SUM) and A (SQL_MAX) on a table T, the grouped text is
// "SELECT [TMID], SUM([G]), MAX([A]) as MAXA FROM T", and the plain one "SELECT [TMID], [G], [A]
// FROM T". No WHERE or GROUP BY is added here.
std::string ITavrixDBStatRecord::SelectText(bool grouped) const {
  if (m_aFields.empty()) throw std::invalid_argument("a statistics record needs a field before its query");
  std::string text = "SELECT ";
  for (size_t index = 0; index < m_aFields.size(); ++index) {
    const SStatsField& field = m_aFields[index];
    const std::string column = "[" + field.m_sName + "]";
    if (index > 0) text += ", ";
    // This test also keeps the index into kFunctions within its bounds; a new aggregate kind needs
    // its entry there and a new upper limit here.
    if (!grouped || field.m_eKind <= SQL_NONE || field.m_eKind > SQL_COUNT) {
      text += column;
      continue;
    }
    const std::string function = kFunctions[field.m_eKind];
    text += function + "(" + column + ")";
    // The alias joins function and name; a SUM has none.
    if (field.m_eKind != SQL_SUM) text += " as " + function + field.m_sName;
  }
  return text + " FROM " + GetTableName();
}

std::string ITavrixDBStatRecord::GetBasicFormatString() const { return SelectText(false); }
std::string ITavrixDBStatRecord::GetGroupFormatString() const { return SelectText(true); }

void ITavrixDBStatRecord::AddField(const std::string& name, eSQLAggregate kind, const COleVariant& value) {
  m_aFields.emplace_back(name, kind, value);
}

// The match is exact, including case, and the first of several equal names wins. The -1 for an
// unknown name is accepted by the lookups by index, which answer it with an empty name or 0.
int ITavrixDBStatRecord::GetStatIndex(const std::string& name) const {
  for (int index = 0; index < GetNumOfStats(); ++index) {
    if (m_aFields[index].m_sName == name) return index;
  }
  return -1;
}

std::string ITavrixDBStatRecord::GetStatName(int index) const {
  return index >= 0 && index < GetNumOfStats() ? m_aFields[index].m_sName : std::string();
}

COleVariant ITavrixDBStatRecord::GetStatValue(int index) const {
  return index >= 0 && index < GetNumOfStats() ? m_aFields[index].m_vValue : COleVariant(int32_t{0});
}

// An unknown name yields 0, just like a field that holds 0; GetStatIndex tells the two apart.
COleVariant ITavrixDBStatRecord::GetStatValue(const std::string& name) const { return GetStatValue(GetStatIndex(name)); }

int ITavrixDBStatRecord::HasNonZeroNums() const {
  for (const SStatsField& field : m_aFields) {
    COleVariant number = field.m_vValue;
    // Comparing as a double lets 0.5 count as non-zero, which an integer conversion could lose.
    // Values that are no number are passed over.
    if (number.TryChangeType(platform::VT_R8) && number.GetR8() != 0.0) return 1;
  }
  return 0;
}

int ITavrixDBStatRecord::GetArray(ITavrixDBStatRecArray& records) {
  try {
    const std::string query = GetFormatString();
    CTavrixDBRecordset& recordset = GetRS();
    // The recordset may still be open from an earlier call, and the filter has to be in place
    // before the open that applies it.
    if (recordset.IsOpen()) recordset.Close();
    recordset.m_strFilter = GetSuperKeyFilter();
    recordset.Open(platform::dbOpenForwardOnly, query, 0);
    // Rows are read into a clone, so this record keeps its own values.
    const std::unique_ptr<ITavrixDBStatRecord> row(Clone());
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      row->GetFields(recordset);
      records.Add(row.get());
    }
    return 1;
  } catch (const platform::CException& error) {
    // Records added before the error stay in the array, so a result of 0 does not mean that it is
    // empty.
    ShowExceptionMessage(error);
    return 0;
  }
}
