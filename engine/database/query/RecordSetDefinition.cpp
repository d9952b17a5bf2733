// Building a query definition: select fields, tables and joins, criteria,
// grouping and order.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

// Runs one add operation; an error (out of memory, an invalid argument) is
// shown to the user and fails it, keeping what was added before.
template <typename Add>
int Guarded(Add add) {
  // Only these two exception types become a message and a 0; anything else the operation throws
  // still reaches the caller.
  try {
    return add();
  } catch (const std::bad_alloc&) {
    ShowExceptionMessage(platform::CMemoryException());
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  return 0;
}

bool Contains(const std::vector<std::string>& items, const std::string& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// The decimal numbers of a comma-separated id list, written anew; anything
// else in the list is left out.
std::string IdList(const std::string& ids) {
  platform::StringArray numbers;
  for (const std::string& piece : platform::Split(ids, ',')) {
    const std::string id = platform::Trim(piece);
    // Ten digits are enough for 4294967295, the largest unsigned 32-bit number, and keep strtoull
    // far from overflow. The lambda takes an unsigned char because isdigit is undefined for
    // negative char values.
    if (id.empty() || id.size() > 10 ||
        !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
      continue;
    }
    // For example "7, 012,x,4294967296" becomes "7,12": leading zeros go, x is not a number, and
    // the last one is just above the limit.
    const uint64_t value = std::strtoull(id.c_str(), nullptr, 10);
    if (value <= UINT32_MAX) numbers.push_back(std::to_string(value));
  }
  return platform::Join(numbers, ",");
}

}  // namespace

int CTavrixRecordSet::AddField(const std::string& name, int32_t aggregate, const std::string& expression,
                               const std::string& format, uint32_t formatOption, const std::string& table) {
  if (name.empty()) return 0;
  return Guarded([&] {
    SRSField field;
    field.m_strName = name;
    // The alias is fixed here from name, aggregate and table: SEASON.GOALS with SQL_SUM and no
    // table is read back as sumGOALS.
    field.m_strAlias = BuildAggrName(name, aggregate, table);
    field.m_nAggregate = aggregate;
    field.m_strExpression = expression;
    field.m_strFormat = format;
    field.m_nFormatOption = formatOption;
    field.m_strTable = table;
    return AddField(field);
  });
}

int CTavrixRecordSet::AddField(const SRSField& field) {
  return Guarded([&] {
    // The aggregate takes no part in the comparison: GOALS added with SQL_SUM and again with
    // SQL_MAX stays a sum, and the second call still gives 1.
    if (!FindField(field.m_strName, field.m_strTable)) m_aFields.push_back(field);
    return 1;
  });
}

// The alias is written into the caller's own elements before each copy is taken. A failed element
// does not stop the ones after it; it only turns the result to 0.
int CTavrixRecordSet::AddFieldArray(std::vector<SRSField>* fields) {
  if (!fields) return 0;
  int result = 1;
  for (SRSField& field : *fields) {
    field.m_strAlias = BuildAggrName(field.m_strName, field.m_nAggregate, {});
    if (!AddField(field)) result = 0;
  }
  return result;
}

// Erasing moves every later field down by one, so select-field indices taken before the call go
// stale. A field that is not selected also counts as removed.
int CTavrixRecordSet::RemoveField(const std::string& name, const std::string& table) {
  const int index = GetFieldNumFromString(name, table);
  if (index >= 0) m_aFields.erase(m_aFields.begin() + index);
  return 1;
}

int CTavrixRecordSet::AddTable(const std::string& database, const std::string& table, const std::string& joinField1,
                               const std::string& joinTable, const std::string& joinField2, const std::string& alias) {
  return Guarded([&] {
    std::string entry = platform::JetExternalTable(database, table);
    if (!alias.empty()) entry += " AS " + alias;
    // The alias is part of the entry, so TEAMS AS HTM and TEAMS AS VTM count as two tables. A
    // repeated entry succeeds, but the join given with it is ignored.
    if (Contains(m_aTables, entry)) return 1;
    if (!m_aTables.empty()) {
      const char* missing = joinField1.empty() ? "Needs a JoinField1"
                            : joinTable.empty() ? "Needs a JoinTableName"
                            : joinField2.empty() ? "Needs a JoinField2"
                                                 : nullptr;
      // The join table must end one of the tables already added.
      if (!missing && std::none_of(m_aTables.begin(), m_aTables.end(), [&](const std::string& added) {
            // An entry ends in its alias when it has one, so a later join must name an aliased
            // table by the alias, not by the table name.
            return platform::EndsWith(added, joinTable);
          })) {
        missing = "Needs a JoinField1";
      }
      if (missing) {
        platform::ShowMessage(missing, {}, platform::MB_OK);
        return 0;
      }
    }
    m_aTables.push_back(entry);
    // The first table stores a join too, often just a placeholder such as "SEASON.=.", because
    // GetSQLString reads the joins from index 1; without it the second table's condition would be
    // lost. With an alias the result is, for example, HTM.TMID=COMPETITIONS.H_TMID.
    m_aJoins.push_back((alias.empty() ? table : alias) + "." + joinField1 + "=" + joinTable + "." + joinField2);
    return 1;
  });
}

void CTavrixRecordSet::AddTableJoin(const std::string& table1, const std::string& field1, const std::string& table2,
                                    const std::string& field2) {
  m_aJoins.push_back(table1 + "." + field1 + "=" + table2 + "." + field2);
}

int CTavrixRecordSet::AddTableSubQuery(const std::string& sql) {
  // Blanks go first so that a semicolon before them is found; left inside the parentheses it would
  // end the statement too early.
  std::string text = platform::TrimRight(sql);
  while (!text.empty() && text.back() == ';') text.pop_back();
  const std::string entry = " (" + text + ") ";
  if (!Contains(m_aTables, entry)) m_aTables.push_back(entry);
  return 1;
}

// The join names SEASON, so that table has to be added before this call unless the competitions
// are the first table.
int CTavrixRecordSet::AddTableComp() {
  return AddTable(m_strDatabasePath, "COMPETITIONS", "COMPID", "SEASON", "COMPID");
}

int CTavrixRecordSet::AddTableCompPeriod() {
  return AddTable(m_strDatabasePath, "COMPETITIONS", "COMPID", "PERIODTOTALS", "COMPID");
}

int CTavrixRecordSet::AddTableSeasonPlayed() {
  const int result = AddTable(m_strDatabasePath, "SEASONPLAYED", "PLRID", "SEASON", "PLRID");
  if (result) {
    // Player, period and game must all match; on the player alone, each SEASON row would pair with
    // every SEASONPLAYED row of that player.
    AddTableJoin("SEASONPLAYED", "PERIODNUM", "SEASON", "PERIODNUM");
    AddTableJoin("SEASONPLAYED", "COMPID", "SEASON", "COMPID");
  }
  return result;
}

// SEASON has to be added first: the competitions join to it, and both TEAMS joins hang on the
// competitions. Once one table fails, the later ones are not tried.
int CTavrixRecordSet::AddTableOpponents(uint32_t teamId) {
  int tablesAdded = AddTableComp();
  if (tablesAdded) tablesAdded = AddTable(m_strDatabasePath, "TEAMS", "TMID", "COMPETITIONS", "H_TMID", "HTM");
  if (tablesAdded) tablesAdded = AddTable(m_strDatabasePath, "TEAMS", "TMID", "COMPETITIONS", "V_TMID", "VTM");

  static constexpr const char* kTeamFields[] = {"TMID", "TEAMSHORT", "ABBREV"};
  int fieldsAdded = 1;
  for (const char* team : {"HTM", "VTM"}) {
    for (const char* field : kTeamFields) {
      if (!AddField(field, SQL_FIRST, {}, {}, 0, team)) fieldsAdded = 0;
    }
  }
  if (!tablesAdded) return 0;

  // The opponent is the visitor when the given team played at home.
  static constexpr const char* kOpponentFields[] = {"OPPTMID", "OPPTEAMSHORT", "OPPABBREV"};
  // The expressions refer to the team fields by the aliases they were selected under above. For
  // team 1 the first reads IIf(FIRST(COMPETITIONS.H_TMID) = 1, fstTMIDVTM, fstTMIDHTM), so the
  // aggregate and table used here must stay the same as in the loop that adds those fields.
  for (size_t i = 0; i < std::size(kOpponentFields); ++i) {
    const std::string expression =
        platform::Format("IIf(FIRST(COMPETITIONS.H_TMID) = %d, %s, %s)", static_cast<int32_t>(teamId),
                         BuildAggrName(kTeamFields[i], SQL_FIRST, "VTM").c_str(),
                         BuildAggrName(kTeamFields[i], SQL_FIRST, "HTM").c_str());
    if (!AddField(kOpponentFields[i], SQL_NONE, expression)) return 0;
  }
  return fieldsAdded;
}

// Criteria and links are parallel lists: the link at an index belongs to the criterion at the same
// index, so they may only grow together.
int CTavrixRecordSet::AddCriterion(std::vector<std::string>& criteria, std::vector<uint8_t>& links,
                                   std::string criterion, uint8_t link) {
  return Guarded([&] {
    criteria.push_back(std::move(criterion));
    links.push_back(link);
    return 1;
  });
}

int CTavrixRecordSet::AddWhereCriteria(const std::string& field, const std::string& op, const std::string& value,
                                       uint8_t link, int16_t parentheses) {
  if (field.empty() || op.empty() || value.empty()) return 0;
  // A group spans several calls: A=1 with -1, then B=2 with link 0 and 1, gives "(A=1 OR B=2)".
  // The caller has to balance the counts, as nothing here checks them.
  const std::string opening(parentheses < 0 ? static_cast<size_t>(-parentheses) : 0, '(');
  const std::string closing(parentheses > 0 ? static_cast<size_t>(parentheses) : 0, ')');
  return AddCriterion(m_aCriteria, m_aCriteriaLinks, opening + field + op + value + closing, link);
}

int CTavrixRecordSet::AddWhereCriteria(const std::string& field, const std::string& op, uint32_t value, uint8_t link,
                                       int16_t parentheses) {
  return AddWhereCriteria(field, op, std::to_string(value), link, parentheses);
}

int CTavrixRecordSet::AddWhereCriteria(const std::string& criterion, uint8_t link) {
  return AddCriterion(m_aCriteria, m_aCriteriaLinks, criterion, link);
}

void CTavrixRecordSet::AddCompIDArrayWhere(const std::string& compIds, uint8_t link) {
  AddCriterion(m_aCriteria, m_aCriteriaLinks, "SEASON.COMPID IN (" + IdList(compIds) + ")", link);
}

// Duplicates are found by text alone, so PLRID and SEASON.PLRID are two different entries.
int CTavrixRecordSet::AddGroupByField(const std::string& field, const std::string& table) {
  return Guarded([&] {
    const std::string entry = table.empty() ? field : table + "." + field;
    if (!Contains(m_aGroupBy, entry)) m_aGroupBy.push_back(entry);
    return 1;
  });
}

// The criterion is written out at once, so the field must be selected before this call and later
// changes to it have no effect. GOALS selected with SQL_SUM, ">" and "5" give SUM(GOALS)>5. A
// field selected with a table is found only by its alias, such as fstTMIDHTM.
int CTavrixRecordSet::AddHavingCriteria(const std::string& field, const std::string& op, const std::string& value,
                                        uint8_t link) {
  // The field named so, or else the field read back under that name.
  const SRSField* selected = FindField(field, {});
  for (size_t i = 0; !selected && i < m_aFields.size(); ++i) {
    if (m_aFields[i].m_strAlias == field) selected = &m_aFields[i];
  }
  if (!selected) return 0;
  return AddCriterion(m_aHaving, m_aHavingLinks, SelectItem(*selected, false) + op + value, link);
}

int CTavrixRecordSet::AddHavingCriteria(const std::string& field, const std::string& op, uint32_t value,
                                        uint8_t link) {
  return AddHavingCriteria(field, op, std::to_string(value), link);
}

// The name is only stored here and looked up among the select fields when the SQL is built, so the
// field may be added afterwards. Names and directions are parallel lists.
int CTavrixRecordSet::AddOrderByField(const std::string& name, uint8_t ascending) {
  return Guarded([&] {
    if (!Contains(m_aOrderBy, name)) {
      m_aOrderBy.push_back(name);
      m_aOrderByAscending.push_back(ascending);
    }
    return 1;
  });
}

void CTavrixRecordSet::SetPredicate(const std::string& predicate) { m_strPredicate = predicate; }

void CTavrixRecordSet::SetMakeTable(const std::string& table, const std::string& database) {
  m_strTargetTable = table;
  m_strTargetDatabase = database;
}

// The criteria, having and order lists must be emptied together with their links and directions,
// or later entries would pick up old ones.
void CTavrixRecordSet::ResetAll() {
  m_aFields.clear();
  m_aTables.clear();
  m_aJoins.clear();
  m_aCriteria.clear();
  m_aCriteriaLinks.clear();
  m_aGroupBy.clear();
  m_aHaving.clear();
  m_aHavingLinks.clear();
  m_aOrderBy.clear();
  m_aOrderByAscending.clear();
  m_strPredicate.clear();
}
