// The SQL text of a query definition, and the lookups of its select fields.
#include <array>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/app/TavrixApp.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Text.h"

namespace {

// The words for one aggregate: one names the result column, the other computes it.
struct AggregateWords {
  const char* prefix;    // of the alias
  const char* function;  // applied to the qualified field
};

// The rows are indexed by the eSQLAggregate value, so their order must follow the enum from 0 to
// 7. SQL_EXPRESSION is 8 and lies past the end; check the range before indexing.
constexpr std::array<AggregateWords, 8> kAggregates = {{
    {"no", ""},
    {"sum", "SUM"},
    {"min", "MIN"},
    {"max", "MAX"},
    {"avg", "AVG"},
    {"fst", "FIRST"},
    {"lst", "LAST"},
    {"cnt", "COUNT"},
}};

// SQL_NONE and SQL_EXPRESSION are left out, as neither wraps the field in an SQL function.
bool IsFunction(int32_t aggregate) { return aggregate >= SQL_SUM && aggregate <= SQL_COUNT; }

std::string Qualified(const SRSField& field) {
  return field.m_strTable.empty() ? field.m_strName : field.m_strTable + "." + field.m_strName;
}

}  // namespace

// For example SEASON.GOALS with SQL_SUM and table HTM gives sumGOALSHTM. An aggregate outside the
// table of words, SQL_EXPRESSION included, adds no prefix.
std::string CTavrixRecordSet::BuildAggrName(const std::string& name, int32_t aggregate,
                                            const std::string& table) {
  if (name.empty()) return {};
  const bool known = aggregate >= SQL_NONE && aggregate <= SQL_COUNT;
  const size_t dot = name.rfind('.');
  const std::string bare = dot == std::string::npos ? name : name.substr(dot + 1);
  return (known ? kAggregates[static_cast<size_t>(aggregate)].prefix : "") + bare + table;
}

// The aggregate picks the form: SUM(GOALS) AS sumGOALS, SUM(GOALS)/SUM(SHOTS) AS GPS for
// SQL_EXPRESSION, and (LASTNAME) AS noLASTNAME for SQL_NONE without an expression. With a function
// such as SUM, a stored expression is ignored.
std::string CTavrixRecordSet::SelectItem(const SRSField& field, bool withAlias) {
  std::string item;
  std::string resultName = field.m_strAlias;
  if (IsFunction(field.m_nAggregate)) {
    item = std::string(kAggregates[static_cast<size_t>(field.m_nAggregate)].function) + "(" + Qualified(field) + ")";
  } else if (field.m_nAggregate == SQL_EXPRESSION) {
    item = field.m_strExpression;
    resultName = field.m_strName;
  } else {
    item = field.m_strExpression.empty() ? "(" + Qualified(field) + ")" : field.m_strExpression;
  }
  return withAlias ? item + " AS " + resultName : item;
}

// A field added as a ready SRSField may lack an alias; it is filled in and kept here, which is why
// building the text is not const. Without a predicate, two spaces follow SELECT.
std::string CTavrixRecordSet::GetSelectString() {
  std::string text = "SELECT " + m_strPredicate + " ";
  for (size_t i = 0; i < m_aFields.size(); ++i) {
    SRSField& field = m_aFields[i];
    if (field.m_strAlias.empty()) {
      field.m_strAlias = BuildAggrName(field.m_strName, field.m_nAggregate, field.m_strTable);
    }
    text += (i ? ", " : "") + SelectItem(field, true);
  }
  return text;
}

// The first link is never read, since nothing stands before its criterion. Criteria a, b, c with
// links 1, 0, 1 give "a OR b AND c".
std::string CTavrixRecordSet::LinkCriteria(const std::vector<std::string>& criteria,
                                           const std::vector<uint8_t>& links) {
  std::string text;
  for (size_t i = 0; i < criteria.size(); ++i) {
    if (i) text += links[i] ? " AND " : " OR ";
    text += criteria[i];
  }
  return text;
}

std::string CTavrixRecordSet::GetSQLString() {
  std::string sql = GetSelectString();
  if (!m_strTargetTable.empty()) {
    sql += " INTO " + m_strTargetTable;
    if (!m_strTargetDatabase.empty()) sql += " IN " + platform::QuoteSqlText(m_strTargetDatabase);
  }
  sql += " FROM " + platform::Join(m_aTables, ", ");

  // The first table's join condition is never used.
  const bool joined = m_aJoins.size() > 1;
  if (joined || !m_aCriteria.empty()) {
    sql += " WHERE ";
    for (size_t i = 1; i < m_aJoins.size(); ++i) sql += (i > 1 ? " AND " : "") + m_aJoins[i];
    // AND binds tighter than OR in SQL. Without the parentheses, join AND a OR b would accept rows
    // that meet b but not the join.
    const bool parenthesis = joined && !m_aCriteria.empty();
    if (parenthesis) sql += " AND (";
    sql += LinkCriteria(m_aCriteria, m_aCriteriaLinks);
    if (parenthesis) sql += ")";
  }

  // Having criteria without grouping judge the whole result as one group; an
  // empty " GROUP BY " before them would not be valid SQL.
  if (!m_aGroupBy.empty()) sql += " GROUP BY " + platform::Join(m_aGroupBy, ", ");
  if (!m_aHaving.empty()) sql += " HAVING " + LinkCriteria(m_aHaving, m_aHavingLinks);

  if (!m_aOrderBy.empty()) {
    sql += " ORDER BY ";
    for (size_t i = 0; i < m_aOrderBy.size(); ++i) {
      // The order repeats the computed item rather than its alias, as in SUM(GOALS) DESC. The
      // lookup uses an empty table, so it finds fields selected without one.
      const SRSField* field = FindField(m_aOrderBy[i], {});
      sql += (i ? ", " : "") + (field ? SelectItem(*field, false) : std::string());
      if (!m_aOrderByAscending[i]) sql += " DESC";
    }
  }
  return sql + ";";
}

std::string CTavrixRecordSet::DebugSQLString(int) { return GetSQLString(); }

void CTavrixRecordSet::DebugCopyToClipboard(CTavrixApp& app) { app.DebugCopyToClipboard(GetSQLString()); }

std::string CTavrixRecordSet::GetPrimarySortString() const {
  return m_aOrderBy.empty() ? std::string() : m_aOrderBy.front();
}

// The pointer leads into m_aFields, so adding or removing a field can invalidate it.
const SRSField* CTavrixRecordSet::FindField(const std::string& name, const std::string& table) const {
  const int index = GetFieldNumFromString(name, table);
  return index < 0 ? nullptr : &m_aFields[static_cast<size_t>(index)];
}

// Both parts must match exactly, letter case included. A field selected with a table is not found
// when the table is left empty.
int CTavrixRecordSet::GetFieldNumFromString(const std::string& name, const std::string& table) const {
  for (size_t i = 0; i < m_aFields.size(); ++i) {
    if (m_aFields[i].m_strName == name && m_aFields[i].m_strTable == table) return static_cast<int>(i);
  }
  return -1;
}

std::string CTavrixRecordSet::GetAggrName(int index) const {
  if (index < 0 || index >= GetSelectedFieldsCount()) return {};
  return m_aFields[static_cast<size_t>(index)].m_strAlias;
}

// An unknown name becomes index -1, which the index form answers with an empty string.
std::string CTavrixRecordSet::GetAggrName(const std::string& name) const { return GetAggrName(SelectFieldIndex(name)); }

std::string CTavrixRecordSet::GetAggrFuncAndField(int index) const {
  if (index < 0 || index >= GetSelectedFieldsCount()) return {};
  return SelectItem(m_aFields[static_cast<size_t>(index)], false);
}

std::string CTavrixRecordSet::GetAggrFuncAndField(const std::string& name, const std::string& table) const {
  return GetAggrFuncAndField(GetFieldNumFromString(name, table));
}
