// The columns, tables, joins, order and equations of the item queries. Only
// checked names (IsSqlName) and known tables reach a record set.
#include <stdexcept>

#include "engine/interchange/compformat/FFItem.h"
#include "platform/db/DaoTypes.h"
#include "platform/ui/Prompt.h"

namespace {

// The position of a word is the number handed to the record set as its aggregate, in the same
// place as the SQL_NONE constant, so the order of these entries is part of their meaning.
// "SQL_MAX", for example, gives 3.
constexpr const char* kAggregateWords[] = {"SQL_NONE", "SQL_SUM",   "SQL_MIN",  "SQL_MAX",
                                           "SQL_AVG",  "SQL_FIRST", "SQL_LAST", "SQL_COUNT"};

// The aggregate a word selects, -1 for any other text.
int32_t Aggregate(const std::string& word) {
  // The bound is the number of entries in kAggregateWords and has to change together with the
  // table.
  for (int32_t i = 0; i < 8; ++i)
    if (word == kAggregateWords[i]) return i;
  // Callers treat -1 differently: AddField(int) leaves the column out, the RecordData overload
  // stops with a message, and the single-column overload falls back to SQL_NONE.
  return -1;
}

// These two names need TEAMS: AddTable adds TEAMS beside them, while SaveTable and the export
// driver put TEAMS in their place.
bool IsSideTeams(const std::string& name) { return name == "HOME_TEAMS" || name == "VISITOR_TEAMS"; }

}  // namespace

int CTavrixFFItem::AddField(int n) {
  const std::string value = ReadText(KeyName("ADDFIELD", n, false));
  if (value.empty() || !m_pRecordSet) return 0;
  platform::StringArray parts, columns, words;
  ParseString(parts, value, ',');
  // Export catches this exception and ends with result 0, so the caller's bytes stay as they were.
  if (parts.size() > 2) throw std::invalid_argument("ADDFIELD holds more than two parts");
  ParseString(columns, parts[0], ' ');
  if (parts.size() == 2) ParseString(words, parts[1], ' ');
  for (size_t i = 0; i < columns.size(); ++i) {
    // Words pair with columns by position, and a column without a word gets SQL_NONE. With
    // "SEASON.PERIODNUM PERIODS.PERIODNUM,SQL_MAX" the first column gets 3 and the second
    // SQL_NONE.
    const int32_t aggregate = i < words.size() ? Aggregate(words[i]) : SQL_NONE;
    // An unknown word or an unchecked name drops this column alone; the others are still added and
    // the result stays 1.
    if (aggregate < 0 || !IsSqlName(columns[i])) continue;
    m_pRecordSet->AddField(columns[i], aggregate);
  }
  return 1;
}

int CTavrixFFItem::SaveField(int n, RecordData& data) {
  // Other item types have nothing to save here, which counts as success, not as a missing key.
  if (m_eItemType != eItemRecStyle && m_eItemType != eItemStaRec && m_eItemType != eItemStaField) return 1;
  const std::string value = ReadText(KeyName("ADDFIELD", n, true));
  if (value.empty()) return 0;
  platform::StringArray parts;
  ParseString(parts, value, ',');
  if (parts.size() > 2) return 0;
  platform::StringArray columns;
  ParseString(columns, parts[0], ' ');
  if (parts.size() == 1) {
    for (const std::string& column : columns) {
      // Without aggregate words the columns are appended to what `data` already holds, each with
      // its own "SQL_NONE" so that both lists keep the same length. Names are stored as read;
      // AddField checks them later.
      data.m_aField.push_back(column);
      data.m_aAggregate.push_back("SQL_NONE");
    }
    return 1;
  }
  // With aggregate words the column list is assigned, so columns saved earlier in `data` are
  // replaced.
  data.m_aField = columns;
  ParseString(data.m_aAggregate, parts[1], ' ');
  // The lists are already stored when this fails, so `data` keeps the unequal lengths and AddField
  // refuses it again.
  if (data.m_aField.size() != data.m_aAggregate.size()) {
    platform::ShowMessage("ID and aggregate type numbers don't match");
    return 0;
  }
  return 1;
}

int CTavrixFFItem::AddField(const RecordData& data, CTavrixRecordSet& recordSet) {
  if (data.m_aField.size() != data.m_aAggregate.size()) {
    platform::ShowMessage("The field ID and aggregate number don't match!");
    return 0;
  }
  for (size_t i = 0; i < data.m_aField.size(); ++i) {
    // The loop stops at the first unknown word, but columns added before it stay in the record
    // set.
    const int32_t aggregate = Aggregate(data.m_aAggregate[i]);
    if (aggregate < 0) {
      platform::ShowMessage("Illegal aggregate type.");
      return 0;
    }
    if (IsSqlName(data.m_aField[i])) recordSet.AddField(data.m_aField[i], aggregate);
  }
  return 1;
}

int CTavrixFFItem::AddField(const std::string& column, const std::string& aggregate, CTavrixRecordSet& recordSet) {
  const int32_t selected = Aggregate(aggregate);
  // A refused name adds nothing, yet the result is still 1.
  if (IsSqlName(column)) recordSet.AddField(column, selected < 0 ? SQL_NONE : selected);
  return 1;
}

int CTavrixFFItem::AddTable(int n) {
  const std::string value = ReadText(KeyName("ADDTABLE", n, false));
  if (value.empty() || !m_pRecordSet) return 0;
  platform::StringArray names;
  ParseString(names, value, ' ');
  for (const std::string& name : names) {
    if (!IsKnownTable(name)) continue;
    m_pRecordSet->AddTable(DBPath(), name);
    // Only active players.
    if (name == "ROSTERS") m_pRecordSet->AddWhereCriteria("PLRACTIVE", "=", std::string("Yes"));
  }
  return 1;
}

int CTavrixFFItem::AddTable(const std::string& tables, CTavrixRecordSet& recordSet) {
  platform::StringArray names;
  ParseString(names, tables, ' ');
  for (const std::string& name : names) {
    if (IsSideTeams(name)) {
      // A side name needs TEAMS in the query as well, so both are added, without asking
      // IsKnownTable.
      recordSet.AddTable(DBPath(), "TEAMS");
      recordSet.AddTable(DBPath(), name);
    } else if (IsKnownTable(name)) {
      recordSet.AddTable(DBPath(), name);
      if (name == "ROSTERS") recordSet.AddWhereCriteria("PLRACTIVE", "=", std::string("Yes"));
    }
  }
  return 1;
}

int CTavrixFFItem::SaveTable(int n, RecordData& data) {
  const std::string value = ReadText(KeyName("ADDTABLE", n, true));
  if (value.empty()) return 0;
  ParseString(data.m_aTable, value, ' ');
  // The renaming comes before the paths are collected, so that IsKnownTable is asked about TEAMS
  // and not about the side name.
  for (std::string& name : data.m_aTable)
    if (IsSideTeams(name)) name = "TEAMS";
  // A path is stored for known tables only. An unknown name therefore leaves fewer paths than
  // tables, which AddTable refuses.
  for (const std::string& name : data.m_aTable)
    if (IsKnownTable(name)) data.m_aDBPath.push_back(DBPath());
  return 1;
}

int CTavrixFFItem::AddTable(const RecordData& data, CTavrixRecordSet& recordSet) {
  // Exactly one table with one path is accepted; further tables come in through AddTableJoin.
  if (data.m_aTable.size() != 1 || data.m_aDBPath.size() != 1) {
    platform::ShowMessage("The numbers for table and path are not equal or more than one table!");
    return 0;
  }
  if (IsKnownTable(data.m_aTable[0])) recordSet.AddTable(data.m_aDBPath[0], data.m_aTable[0]);
  return 1;
}

int CTavrixFFItem::SaveTableJoin(int n, RecordData& data) {
  const std::string value = ReadText(KeyName("ADDTABLEJOIN", n, true));
  platform::StringArray parts, columns, tables;
  if (value.empty() || ParseString(parts, value, ',') != 2) return 0;
  if (ParseString(columns, parts[0], ' ') != 2 || ParseString(tables, parts[1], ' ') != 2) return 0;
  // The key lists columns first and tables second, while the record set takes table and column in
  // turn: "c1 c2,t1 t2" is stored as t1, c1, t2, c2.
  data.m_aJoin.insert(data.m_aJoin.end(), {tables[0], columns[0], tables[1], columns[1]});
  return 1;
}

int CTavrixFFItem::AddTableJoin(const RecordData& data, CTavrixRecordSet& recordSet) {
  const platform::StringArray& join = data.m_aJoin;
  // A join is optional, so anything but one stored group of four is passed over with result 1. Two
  // saved joins make eight entries and add none.
  if (join.size() != 4 || !IsKnownTable(join[0])) return 1;
  for (const std::string& name : join)
    if (!IsSqlName(name)) return 1;
  recordSet.AddTable(DBPath(), join[0], join[1], join[2], join[3]);
  return 1;
}

int CTavrixFFItem::AddOrderByField(int n) {
  const std::string value = ReadText(KeyName("ADDORDERBYFIELD", n, false));
  if (value.empty() || !m_pRecordSet) return 0;
  platform::StringArray names;
  ParseString(names, value, ',');
  for (const std::string& name : names) {
    if (!IsSqlName(name)) continue;
    // The sort column is also added as a field, ahead of the ordering that names it.
    m_pRecordSet->AddField(name);
    m_pRecordSet->AddOrderByField(name, 1);
  }
  return 1;
}

int CTavrixFFItem::SaveEquation(int n, RecordData& data) {
  const std::string key = KeyName("ADDEQUATION", n, false);
  const std::string value = ReadText(key);
  if (value.empty()) {
    platform::ShowMessage("Unable to find the item: " + key);
    return 0;
  }
  data.m_aEquation.push_back(value);
  return 1;
}

int CTavrixFFItem::AddWhereCriteria(const RecordData& data, CTavrixRecordSet& recordSet) {
  // The criteria are finished text by now, such as "SEASON.PERIODNUM=3", put together from checked
  // operands by SaveWhereCriteria.
  for (const std::string& criterion : data.m_aWhere) recordSet.AddWhereCriteria(criterion, 1);
  return 1;
}

int CTavrixFFItem::BuildRecordSet(int index, CTavrixRecordSet& recordSet) {
  if (index < 0 || static_cast<size_t>(index) >= m_aRecordData.size()) return 0;
  const RecordData& data = m_aRecordData[static_cast<size_t>(index)];
  // The results of these steps are not looked at: a refused step leaves its part out of the query
  // and the building goes on.
  AddField(data, recordSet);
  AddTable(data, recordSet);
  AddWhereCriteria(data, recordSet);
  AddTableJoin(data, recordSet);
  // Equations pair with their names by position, so unequal counts leave out all of them.
  if (data.m_aEquation.size() == data.m_aEquationName.size()) {
    for (size_t i = 0; i < data.m_aEquation.size(); ++i)
      recordSet.AddField(data.m_aEquationName[i], SQL_NONE, data.m_aEquation[i]);
  }
  if (GetTableType() == eTableRosters) recordSet.AddOrderByField("NUMBER", 1);
  // Opening comes last because it runs the query built from everything added above.
  recordSet.OpenBuildString(platform::dbOpenSnapshot, 0);
  return 1;
}

void CTavrixFFItem::BuildRecordSet(const RecordData& data, CTavrixRecordSet& recordSet) {
  AddField(data, recordSet);
  AddTable(data, recordSet);
  AddWhereCriteria(data, recordSet);
  // This overload adds no joins, equations or order, and its forward-only set can be read just
  // once from the front, which suits WriteRecord, as it takes values from the first row only.
  recordSet.OpenBuildString(platform::dbOpenSnapshot, platform::dbForwardOnly);
}
