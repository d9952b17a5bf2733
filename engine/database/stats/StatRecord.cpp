/*
 * Keeps a record's filters, groups, tables and statistic fields as plain lists in memory, and does
 * the arithmetic on the fields. The SQL texts and the row reading work on these same lists, so
 * what is added here decides what is later selected, matched and stored. Both setting and adding
 * to one field end in StoreStat. Adding to a field, combining two records and totalling rows while
 * reading share AddValues, so the type rules for sums live there alone. Fields are found by exact
 * name through GetStatNumFromString.
 */
#include "engine/database/stats/StatRecord.h"

#include <new>

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"

using platform::COleVariant;

namespace {

// Removes the first entry whose key equals the name; 1 when one was removed.
template <typename Entries, typename Key>
int RemoveFirst(Entries& entries, const std::string& name, Key key) {
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (key(*entry) == name) {
      // The erase invalidates the iterator, so the search must end here. Later duplicates stay:
      // removing A from A, B, A leaves B, A.
      entries.erase(entry);
      return 1;
    }
  }
  return 0;
}

// Appends, saying so when memory runs out; 1 or 0.
template <typename Entries, typename Entry>
int Append(Entries& entries, Entry&& entry) {
  try {
    // If the list cannot grow, push_back leaves it as it was, so a 0 means nothing was added.
    entries.push_back(std::forward<Entry>(entry));
    return 1;
  } catch (const std::bad_alloc&) {
    ShowExceptionMessage(platform::CMemoryException());
    return 0;
  }
}

}  // namespace

bool CTavrixStatRecord::IsNumeric(const COleVariant& value) {
  // Booleans are left out on purpose of the callers: HasNonZeroNums and the comparisons skip them,
  // and AddValues turns one into a 16-bit integer before it asks. A type added here also needs its
  // own case in AddValues.
  switch (value.vt) {
    case platform::VT_I2:
    case platform::VT_I4:
    case platform::VT_R4:
    case platform::VT_R8:
    case platform::VT_UI1:
      return true;
    default:
      return false;
  }
}

double CTavrixStatRecord::NumberOf(const COleVariant& value) {
  // TryChangeType converts in place, so it works on a copy. A result of 0.0 can mean zero or no
  // number, which is why callers that must tell them apart test IsNumeric first.
  COleVariant number = value;
  return number.TryChangeType(platform::VT_R8) ? number.GetR8() : 0.0;
}

CTavrixStatRecord::CStatsField& CTavrixStatRecord::CStatsField::operator=(const CStatsField& other) {
  m_sName = other.m_sName;
  m_vValue = other.m_vValue;
  m_eKind = other.m_eKind;
  return *this;
}

bool CTavrixStatRecord::CStatsField::operator==(const CStatsField& other) const {
  return m_sName == other.m_sName && m_vValue == other.m_vValue && m_eKind == other.m_eKind;
}

CTavrixStatRecord::CTavrixStatRecord() = default;
CTavrixStatRecord::CTavrixStatRecord(const CTavrixStatRecord& other) : ITavrixDBRecord(other) { *this = other; }
CTavrixStatRecord::~CTavrixStatRecord() = default;

// The copy constructor relies on this operator too, so a new member must be copied here or both
// kinds of copy lose it.
CTavrixStatRecord& CTavrixStatRecord::operator=(const CTavrixStatRecord& other) {
  if (this == &other) return *this;
  m_sTable = other.m_sTable;
  m_aTables = other.m_aTables;
  m_aJoins = other.m_aJoins;
  m_aStats = other.m_aStats;
  m_aFilters = other.m_aFilters;
  m_aGroupBy = other.m_aGroupBy;
  return *this;
}

uint32_t CTavrixStatRecord::GetChangeMessage() const { return kChangeStatRecord; }

platform::CDaoDatabase* CTavrixStatRecord::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

int CTavrixStatRecord::AddNewFilter(const std::string& name, const COleVariant& value) {
  // Names are not checked for duplicates: the same name added twice gives two conditions, both of
  // which a row must meet.
  return Append(m_aFilters, SFields{name, value});
}

int CTavrixStatRecord::RemoveFilter(const std::string& name) {
  return RemoveFirst(m_aFilters, name, [](const SFields& filter) { return filter.m_sName; });
}

std::string CTavrixStatRecord::GetFilterName(int index) const {
  return index >= 0 && index < static_cast<int>(m_aFilters.size()) ? m_aFilters[index].m_sName : std::string();
}

COleVariant CTavrixStatRecord::GetFilterValue(int index) const {
  return index >= 0 && index < static_cast<int>(m_aFilters.size()) ? m_aFilters[index].m_vValue : COleVariant("");
}

int CTavrixStatRecord::AddNewGroup(const std::string& name) { return Append(m_aGroupBy, name); }

int CTavrixStatRecord::RemoveGroup(const std::string& name) {
  return RemoveFirst(m_aGroupBy, name, [](const std::string& group) { return group; });
}

std::string CTavrixStatRecord::GetGroupByName(int index) const {
  return index >= 0 && index < static_cast<int>(m_aGroupBy.size()) ? m_aGroupBy[index] : std::string();
}

// Apart from copying a whole record, this is the one place that sets m_sTable, the name GetRecord
// tests to choose between a query and the open game. The joins go with the tables they belonged
// to.
void CTavrixStatRecord::SetTable(const std::string& name) {
  m_aTables = {name};
  m_aJoins.clear();
  m_sTable = name;
}

// m_sTable stays, so GetTable still gives the name last set.
void CTavrixStatRecord::RemoveAllTables() {
  m_aTables.clear();
  m_aJoins.clear();
}

int CTavrixStatRecord::AddTable(const std::string& path, const std::string& table, const std::string& joinField1,
                                const std::string& joinTable, const std::string& joinField2,
                                const std::string& alias) {
  try {
    std::string item = platform::JetExternalTable(path, table);
    if (!alias.empty()) item += " AS " + alias;
    for (const std::string& added : m_aTables) {
      // The whole text is compared, path and alias included, so one table can be added again under
      // another alias. For a repeated entry the join arguments are ignored.
      if (added == item) return 1;
    }
    bool joined = false;
    if (!joinField1.empty() && !joinTable.empty() && !joinField2.empty()) {
      for (const std::string& added : m_aTables) {
        // Entries may start with a path and end with an alias, so only the end is compared. A
        // table added as "B AS x" is therefore joined to by passing "x".
        joined = joined || platform::EndsWith(added, joinTable);
      }
    }
    if (m_aTables.empty() || joined) {
      m_aTables.push_back(item);
      // SQL knows an aliased table only by its alias. Table B as x, with ID, A and ID as the join
      // arguments, gives "x.ID=A.ID".
      m_aJoins.push_back((alias.empty() ? table : alias) + "." + joinField1 + "=" + joinTable + "." + joinField2);
      return 1;
    }
    const char* missing = joinField1.empty()   ? "Needs a JoinField1"
                          : joinTable.empty()  ? "Needs a JoinTableName"
                          : joinField2.empty() ? "Needs a JoinField2"
                                               : "Needs a JoinField1";
    platform::ShowMessage(missing, {}, platform::MB_OK);
    return 0;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  } catch (const std::bad_alloc&) {
    ShowExceptionMessage(platform::CMemoryException());
    return 0;
  }
}

int CTavrixStatRecord::AddStat(const std::string& name, eSQLAggregate kind, const COleVariant& value) {
  return AddStat(CStatsField(name, value, kind));
}

int CTavrixStatRecord::AddStat(const CStatsField& field) {
  CStatsField trimmed = field;
  trimmed.m_sName = platform::Trim(field.m_sName);
  // The check follows the trimming, so " A" is refused when A exists. Names must stay unique
  // because lookups stop at the first match and would never reach a second field.
  if (trimmed.m_sName.empty() || FindStat(trimmed.m_sName)) return 0;
  return Append(m_aStats, std::move(trimmed));
}

CTavrixStatRecord::CStatsField CTavrixStatRecord::GetFieldRec(int index) const {
  // The caller gets a copy, so changing it does not change the record. Out of range it is a
  // nameless field holding 0 with SQL_NONE.
  return index >= 0 && index < GetNumOfStats() ? m_aStats[index] : CStatsField();
}

std::string CTavrixStatRecord::GetStatName(int index) const {
  return index >= 0 && index < GetNumOfStats() ? m_aStats[index].m_sName : std::string();
}

int CTavrixStatRecord::GetStatNumFromString(const std::string& name) const {
  for (int index = 0; index < GetNumOfStats(); ++index) {
    if (m_aStats[index].m_sName == name) return index;
  }
  return -1;
}

CTavrixStatRecord::CStatsField* CTavrixStatRecord::FindStat(const std::string& name) {
  const int index = GetStatNumFromString(name);
  // The pointer goes into the vector, so it must not be kept across anything that adds or removes
  // fields.
  return index < 0 ? nullptr : &m_aStats[index];
}

COleVariant CTavrixStatRecord::GetStatValue(int index) const {
  return index >= 0 && index < GetNumOfStats() ? m_aStats[index].m_vValue : COleVariant(int32_t{0});
}

COleVariant CTavrixStatRecord::GetStatValue(const std::string& name) const {
  // An unknown name gives -1, which the index version treats as out of range.
  return GetStatValue(GetStatNumFromString(name));
}

// Shared end of the four setters, which pass null for an unknown name or index. The new value is
// built in a local and assigned last, so a conversion that throws leaves the field untouched.
int CTavrixStatRecord::StoreStat(CStatsField* field, const COleVariant& value, bool add) {
  if (!field) return 0;
  try {
    COleVariant stored = value;
    if (add) {
      stored = AddValues(field->m_vValue, value);
    } else {
      stored.ChangeType(field->m_vValue.vt);
    }
    field->m_vValue = stored;
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixStatRecord::SetStatValue(int index, const COleVariant& value) {
  return StoreStat(index >= 0 && index < GetNumOfStats() ? &m_aStats[index] : nullptr, value, false);
}

int CTavrixStatRecord::SetStatValue(const std::string& name, const COleVariant& value) {
  return StoreStat(FindStat(name), value, false);
}

int CTavrixStatRecord::AddToValue(int index, const COleVariant& value) {
  return StoreStat(index >= 0 && index < GetNumOfStats() ? &m_aStats[index] : nullptr, value, true);
}

int CTavrixStatRecord::AddToValueByString(const std::string& name, const COleVariant& value) {
  return StoreStat(FindStat(name), value, true);
}

void CTavrixStatRecord::ClearStats() {
  // This resets the type along with the number: whatever a field held, it is a 32-bit integer
  // afterwards, and later sums and SetStatValue convert to that. Names and kinds stay.
  for (CStatsField& field : m_aStats) field.m_vValue = COleVariant(int32_t{0});
}

int CTavrixStatRecord::HasNonZeroNums() const {
  for (const CStatsField& field : m_aStats) {
    if (IsNumeric(field.m_vValue) && NumberOf(field.m_vValue) != 0.0) return 1;
  }
  return 0;
}

COleVariant CTavrixStatRecord::AddValues(const COleVariant& first, const COleVariant& second) {
  if (first.vt == platform::VT_BOOL) {
    COleVariant number = first;
    number.ChangeType(platform::VT_I2);
    // The first value is now a 16-bit integer, so this goes just one level deep.
    return AddValues(number, second);
  }
  if (!IsNumeric(first)) return COleVariant();
  // This must come before the conversion, since a null has no number to convert.
  if (second.vt == platform::VT_EMPTY || second.vt == platform::VT_NULL) return first;
  COleVariant other = second;
  other.ChangeType(first.vt);
  switch (first.vt) {
    case platform::VT_I2:
      return COleVariant(static_cast<int16_t>(first.GetI2() + other.GetI2()));
    case platform::VT_I4:
      // Added as unsigned because signed overflow is undefined in C++. 2147483647 plus 1 gives
      // -2147483648.
      return COleVariant(static_cast<int32_t>(static_cast<uint32_t>(first.GetI4()) + static_cast<uint32_t>(other.GetI4())));
    case platform::VT_R4:
      return COleVariant(first.GetR4() + other.GetR4());
    case platform::VT_R8:
      return COleVariant(first.GetR8() + other.GetR8());
    default:
      // Only a byte gets here, as IsNumeric has turned away the other types. 250 plus 10 is 260,
      // which is stored as 4.
      return COleVariant(static_cast<uint8_t>(first.GetUI1() + other.GetUI1()));
  }
}

// A field found in both keeps its own kind and position. {A=2} with {A=3, B=4} becomes {A=5, B=4}.
// Tables, filters and groups of the other record are not taken over.
CTavrixStatRecord CTavrixStatRecord::operator+=(const CTavrixStatRecord& other) {
  for (const CStatsField& field : other.m_aStats) {
    if (CStatsField* own = FindStat(field.m_sName)) {
      own->m_vValue = AddValues(own->m_vValue, field.m_vValue);
    } else {
      m_aStats.push_back(field);
    }
  }
  return *this;
}

CTavrixStatRecord CTavrixStatRecord::operator+(const CTavrixStatRecord& other) const {
  CTavrixStatRecord sum(*this);
  sum += other;
  return sum;
}

CTavrixStatRecord CTavrixStatRecord::operator|=(const CTavrixStatRecord& other) { return *this += other; }
CTavrixStatRecord CTavrixStatRecord::operator|(const CTavrixStatRecord& other) const { return *this + other; }

// The result takes its main table, filters and kinds from this record, but the order of its fields
// from the other. Groups and joined tables are not carried over. {A=2, B=1} with {A=3, C=4} gives
// {A=5}.
CTavrixStatRecord CTavrixStatRecord::operator&(const CTavrixStatRecord& other) const {
  CTavrixStatRecord both;
  both.SetTable(m_sTable);
  both.m_aFilters = m_aFilters;
  for (const CStatsField& field : other.m_aStats) {
    const int own = GetStatNumFromString(field.m_sName);
    if (own < 0) continue;
    both.m_aStats.emplace_back(m_aStats[own].m_sName, AddValues(m_aStats[own].m_vValue, field.m_vValue),
                               m_aStats[own].m_eKind);
  }
  return both;
}

CTavrixStatRecord CTavrixStatRecord::operator&=(const CTavrixStatRecord& other) { return *this & other; }

bool CTavrixStatRecord::operator==(const CTavrixStatRecord& other) const { return m_aStats == other.m_aStats; }

// Not the opposite of the operator below: fields 1 and 5 are neither below nor above 3, while a
// record without numeric fields is both.
bool CTavrixStatRecord::operator<(int number) const {
  for (const CStatsField& field : m_aStats) {
    if (IsNumeric(field.m_vValue) && NumberOf(field.m_vValue) >= number) return false;
  }
  return true;
}

bool CTavrixStatRecord::operator>(int number) const {
  for (const CStatsField& field : m_aStats) {
    if (IsNumeric(field.m_vValue) && NumberOf(field.m_vValue) <= number) return false;
  }
  return true;
}
