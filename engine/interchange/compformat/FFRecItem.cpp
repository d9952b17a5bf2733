/*
 * Loads one record layout of a format definition, works out how many bytes it takes and writes its
 * closing bytes. Construction sorts the item by its path and then reads its keys; the section and
 * the fields are linked afterwards, and lengths count just the fields linked so far. For the entry
 * mode, SetEntryModeFlag first collects flags by running one query per row of the parent section's
 * record set, and SetEntryMode then folds them into a single value.
 */
#include "engine/interchange/compformat/FFRecItem.h"

#include <stdexcept>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/compformat/FFFieldItem.h"
#include "engine/interchange/compformat/FFSecItem.h"

namespace {

// ignoreCase decides how a definition's word is compared: "rosters" finds ROSTERS, but
// "home_teams" does not find HOME_TEAMS.
struct STableType {
  const char* word;
  eTableType type;
  bool ignoreCase;
};
constexpr STableType kTableTypes[] = {
    {"NO", eTableNo, false},          {"ROSTERS", eTableRosters, true},       {"SEASON", eTableSeason, true},
    {"VISITOR_TEAMS", eTableVisitorTeams, false}, {"HOME_TEAMS", eTableHomeTeams, false},
    {"COMPETITIONS", eTableCompetitions, true},   {"PERIODS", eTablePeriods, true},
    {"PERIODTOTALS", eTablePeriodTotals, true},
};

}  // namespace

CTavrixFFRecItem::CTavrixFFRecItem(int32_t itemNum, const platform::StringArray& path, const std::string& fileName,
                                   const std::string& season) {
  if (path.size() < 4) throw std::invalid_argument("a record path needs four words");
  m_eItemType = path[2] == "REC_STYLE" ? eItemRecStyle : path[2] == "STA" ? eItemStaRec : eItemNone;
  // Indexes 1 and 3 pick the order numbers out of the path. Place takes the file name and must run
  // before InitItem, which reads the keys without being given a file.
  Place(itemNum, path, {1, 3}, fileName, season, "ITEM %4.4d");
  InitItem();
}

CTavrixFFRecItem::CTavrixFFRecItem(const CTavrixFFRecItem& other) : CTavrixFFItem(other) { *this = other; }

CTavrixFFRecItem& CTavrixFFRecItem::operator=(const CTavrixFFRecItem& other) {
  CopyNumbers(other);
  m_nHeaderLen = other.m_nHeaderLen;
  m_nTailLen = other.m_nTailLen;
  m_nStaNum = other.m_nStaNum;
  m_nRecNum = other.m_nRecNum;
  m_nDsEntryMode = other.m_nDsEntryMode;
  m_header = other.m_header;
  return *this;
}

CTavrixFFRecItem::~CTavrixFFRecItem() = default;

void CTavrixFFRecItem::InitItem() {
  m_nRecNum = ReadInt("nRecNum");
  ReadFrameKeys(m_nStaNum, m_nHeaderLen, m_nTailLen, m_header, m_tail);
  m_nDsEntryMode = ReadInt("nDsEntryMode");
  m_sDsTabel = ReadText("sDsTabel");
  const std::string custom = ReadText("eCustom");
  if (!custom.empty()) SetCustom(custom);
  const std::string table = ReadText("eTableType");
  // The words are distinct, so at most one entry matches; an unknown word leaves m_eTableType as
  // it was.
  for (const STableType& known : kTableTypes) {
    if (known.ignoreCase ? platform::EqualsNoCase(table, known.word) : table == known.word) m_eTableType = known.type;
  }
}

void CTavrixFFRecItem::CloseDB() {
  for (auto& recordSet : m_aRecordSets) recordSet->Close();
  m_aRecordSets.clear();
}

// Header and tail count once, the fields once per record: ends of 1 + 1, fields of 2 and 3 bytes
// and 4 records give 2 + 5 * 4 = 22. Widening the first operand keeps the sums in 64 bits.
int64_t CTavrixFFRecItem::CountLength64() const {
  int64_t length = int64_t{m_nHeaderLen} + m_nTailLen;
  if (m_eItemType == eItemRecStyle) {
    int64_t fields = 0;
    for (const CTavrixFFFieldItem* field : m_aFields) fields += field->CountLength();
    length += fields * m_nRecNum;
  } else if (m_eItemType == eItemStaRec) {
    length += m_nCompFieldLen;
  }
  return length;
}

int CTavrixFFRecItem::ExpTailWrite(CByteArray& bytes) const {
  if (m_eItemType != eItemRecStyle && m_eItemType != eItemStaRec) return 0;
  m_tail.WriteTail(bytes, m_nTailLen, ' ');
  return 1;
}

CTavrixFFFieldItem* CTavrixFFRecItem::GetFieldItemPtr(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_aFields.size())
    throw std::invalid_argument("no field at this index");
  return m_aFields[static_cast<size_t>(index)];
}

// Each call with a section appends the record again, so a second call would make the section count
// it twice.
void CTavrixFFRecItem::SetParent(CTavrixFFItem* item, CTavrixFFSecItem* section) {
  m_pItem = item;
  m_pSection = section;
  if (section) section->AddChild(this);
}

int CTavrixFFRecItem::SetEntryModeFlag(int n) {
  if (GetEntryMode() != 0) {
    // A flag is a string of one byte with the value 0 or 1, not an empty string or the digit.
    m_aPlayed.emplace_back(1, '\0');
    return 1;
  }
  CTavrixRecordSet* section = m_pSection ? m_pSection->GetRecordSet() : nullptr;
  if (!section || !section->IsOpen() || (section->IsBOF() && section->IsEOF())) return 1;
  // The loop moves the section's own record set, because the criteria of each query take their
  // values from its current row. It ends at EOF, so a caller that needs a row must move again.
  for (section->MoveFirst(); !section->IsEOF(); section->MoveNext()) {
    CTavrixRecordSet played(m_sSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
    played.ResetAll();
    RecordData data;
    RemoveRecordData(data);
    SaveField(n, data);
    SaveTable(n, data);
    SaveWhereCriteria(n, 0, data, section);
    BuildRecordSet(data, played);
    m_aPlayed.emplace_back(1, played.GetFieldValueAsInt(std::string("PLAYED")) != 0 ? '\1' : '\0');
  }
  return 1;
}

int CTavrixFFRecItem::SetEntryMode() {
  bool anyPlayed = false;
  // With no flags at all anyPlayed stays false and the mode becomes 1.
  for (const std::string& flag : m_aPlayed) anyPlayed = anyPlayed || flag == std::string(1, '\1');
  CTavrixFFItem::SetEntryMode(anyPlayed ? 0 : 1);
  return 1;
}

// Returns the first match: for "TEAMS", the list ROSTERS, VISITOR_TEAMS gives 1.
int CTavrixFFRecItem::GetDsTableIndex(const std::string& table) const {
  for (size_t i = 0; i < m_aDsTables.size(); ++i) {
    const std::string& entry = m_aDsTables[i];
    if (entry == table || (table == "TEAMS" && (entry == "HOME_TEAMS" || entry == "VISITOR_TEAMS")))
      return static_cast<int>(i);
  }
  return -1;
}
