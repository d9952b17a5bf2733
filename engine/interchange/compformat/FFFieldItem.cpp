/*
 * Turns one section of a format definition into a file field that can add its columns to a query
 * and produce its default bytes. The constructor places the item and then loads its keys. On
 * export, ExpFun works through the numbered function keys and collects query parts in the caller's
 * RecordData, mostly through SetExpRS. On import, ImpFun adds the columns to a record set and
 * ImpWrite moves the caller's position on. SetParent links the field to its record, which
 * GetTableType then asks for the table.
 */
#include "engine/interchange/compformat/FFFieldItem.h"

#include <stdexcept>

#include "engine/interchange/compformat/FFRecItem.h"
#include "platform/ui/Prompt.h"

CTavrixFFFieldItem::CTavrixFFFieldItem(int32_t itemNum, const platform::StringArray& path,
                                       const std::string& fileName, const std::string& season) {
  if (path.size() < 6) throw std::invalid_argument("a field path needs six words");
  // Another fifth word leaves the kind at eItemNone. Such an item still loads its keys, but ExpFun
  // passes over it and SetParent does not add it to the record.
  m_eItemType = path[4] == "FIELD" ? eItemField : path[4] == "STA" ? eItemStaField : eItemNone;
  // This must come before InitItem, because the key readers use the file and section names set
  // here. Item number 7 gives the section "Item 0007".
  Place(itemNum, path, {1, 3, 5}, fileName, season, "Item %4.4d");
  InitItem();
}

CTavrixFFFieldItem::CTavrixFFFieldItem(const CTavrixFFFieldItem& other) : CTavrixFFItem(other) { *this = other; }

// The parent pointers of the target stay as they were, so a newly copied field belongs to no
// record until SetParent is called on it.
CTavrixFFFieldItem& CTavrixFFFieldItem::operator=(const CTavrixFFFieldItem& other) {
  CopyNumbers(other);
  m_nDsEntryMode = other.m_nDsEntryMode;
  m_sDsTable = other.m_sDsTable;
  m_sCompDefaultAscii = other.m_sCompDefaultAscii;
  m_sCompDefaultHex = other.m_sCompDefaultHex;
  m_sDsDefaultAscii = other.m_sDsDefaultAscii;
  m_sDsDefaultHex = other.m_sDsDefaultHex;
  m_sSecName = other.m_sSecName;
  m_sFileName = other.m_sFileName;
  m_sSeason = other.m_sSeason;
  m_aDsID = other.m_aDsID;
  return *this;
}

CTavrixFFFieldItem::~CTavrixFFFieldItem() = default;

void CTavrixFFFieldItem::InitItem() {
  m_nCompFieldLen = ReadInt("nCompFieldLen");
  m_nExpFunNum = ReadInt("nExpFunNum");
  m_nImpFunNum = ReadInt("nImpFunNum");
  m_nDsEntryMode = ReadInt("nDsEntryMode");
  m_sDsTable = ReadText("sDsTable");
  m_sSepChar = ReadText("sSepChar");
  const std::string ids = ReadText("sDsID");
  // ParseString makes one empty token of an empty text, and HasDsData would then count a column
  // that was never named.
  if (!ids.empty()) ParseString(m_aDsID, ids, ' ');
  m_sCompDefaultAscii = ReadText("sCompFieldDefaultAscii");
  m_sCompDefaultHex = ReadText("sCompFieldDefaultHex");
  m_sDsDefaultAscii = ReadText("sDsFieldDefaultAscii");
  m_sDsDefaultHex = ReadText("sDsFieldDefaultHex");
  const std::string custom = ReadText("eCustom");
  if (!custom.empty()) SetCustom(custom);
}

void CTavrixFFFieldItem::CloseDB() {
  for (auto& recordSet : m_aRecordSets) recordSet->Close();
  m_aRecordSets.clear();
}

PlayedStructure* CTavrixFFFieldItem::GetPlayedStr(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < m_aPlayed.size() ? m_aPlayed[static_cast<size_t>(index)].get()
                                                                      : nullptr;
}

// Each call appends again, so two calls in a season of two periods leave "H" in the list twice.
// Period counts other than 2 and 4 add nothing.
int CTavrixFFFieldItem::GetGameType() {
  const int32_t periods = SeasonPeriods();
  if (periods == 2) m_aGameTypes.push_back("H");
  if (periods == 4) m_aGameTypes.push_back("Q");
  return 1;
}

std::string CTavrixFFFieldItem::GetDsID(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < m_aDsID.size() ? m_aDsID[static_cast<size_t>(index)]
                                                                   : std::string();
}

eTableType CTavrixFFFieldItem::GetTableType() const { return m_pRecord ? m_pRecord->GetTableType() : eTableNo; }

void CTavrixFFFieldItem::SetParent(CTavrixFFItem* first, CTavrixFFItem* second, CTavrixFFRecItem* record) {
  m_pFirst = first;
  m_pSecond = second;
  m_pRecord = record;
  if (record && (m_eItemType == eItemField || m_eItemType == eItemStaField)) record->AddChild(this);
}

bool CTavrixFFFieldItem::ExpFun(int32_t recNum, RecordData& data, CTavrixRecordSet* section) {
  const bool sta = m_eItemType == eItemStaField;
  // A "STA" field goes on even without a table and columns, since its functions need not read
  // them. For other items having nothing to export counts as success.
  if (!sta && !(m_eItemType == eItemField && HasDsData())) return true;
  if (!sta && m_nExpFunNum <= 0) {
    SetExpRS(0, recNum, data, section);
    return true;
  }
  for (int32_t i = 1; i <= m_nExpFunNum; ++i) {
    const std::string key = platform::Format("EXPFUN%d", i);
    const std::string function = ReadText(key);
    if (function.empty()) {
      // Whatever the functions before the missing one added stays in the data, so the caller gets
      // a partly filled query along with the false.
      platform::ShowMessage("Unable to find the function item: " + key);
      return false;
    }
    if (function == "SETRECORDSET") SetExpRS(i, recNum, data, section);
    else if (sta) ExpFunCustom(function, i, data);
    else ExpFunSQL(function, i, data);
  }
  return true;
}

int CTavrixFFFieldItem::ExpFunSQL(const std::string&, int, RecordData&) { return 1; }

int CTavrixFFFieldItem::ExpFunCustom(const std::string&, int, RecordData&) { return 1; }

int CTavrixFFFieldItem::SetExpRS(int n, int32_t, RecordData& data, CTavrixRecordSet*) {
  if (n > 0) return SaveField(n, data);
  // Only the column names are added here, not m_sDsTable. A field of length 0 takes no room in the
  // file and asks for no column.
  if (m_eItemType != eItemField || m_nCompFieldLen == 0 || !HasDsData()) return 1;
  for (const std::string& column : m_aDsID) {
    data.m_aField.push_back(column);
    // A column added without an aggregate word of its own takes the first
    // word of the query, or none when the query has none yet.
    data.m_aAggregate.push_back(data.m_aAggregate.empty() ? std::string("SQL_NONE") : data.m_aAggregate[0]);
  }
  return 1;
}

int CTavrixFFFieldItem::SetExpRS(int n, CTavrixRecordSet* section) {
  RecordData data;
  SaveField(n, data);
  SaveTable(n, data);
  SaveWhereCriteria(n, 0, data, section);
  // The new query is the last entry, so its index for BuildRecordSet is GetRDSize() - 1.
  m_aRecordData.push_back(std::move(data));
  return 1;
}

int CTavrixFFFieldItem::ExpWriteDefault(CByteArray& bytes) const {
  const size_t size = m_nCompFieldLen > 0 ? static_cast<size_t>(m_nCompFieldLen) : 0;
  if (!m_sCompDefaultAscii.empty()) {
    const std::string cut = m_sCompDefaultAscii.substr(0, size);
    bytes.insert(bytes.end(), cut.begin(), cut.end());
    // The last byte of a short text is 0 and the gap before it is blank: "AB" in a field of 5
    // gives A, B, two blanks and 0. A text that fills the field gets no closing 0.
    if (cut.size() < size) {
      bytes.insert(bytes.end(), size - cut.size() - 1, ' ');
      bytes.push_back(0);
    }
  } else if (!m_sCompDefaultHex.empty()) {
    platform::StringArray numbers;
    ParseString(numbers, m_sCompDefaultHex, ' ');
    size_t written = 0;
    // Numbers beyond the field length are dropped, so written never exceeds size and the
    // subtraction below cannot wrap. "1 2" in a field of 4 gives 1, 2, 0, 0.
    for (; written < numbers.size() && written < size; ++written)
      bytes.push_back(static_cast<uint8_t>(platform::AtoI(numbers[written])));
    bytes.insert(bytes.end(), size - written, 0);
  } else {
    bytes.insert(bytes.end(), size, 0);
  }
  return 1;
}

int CTavrixFFFieldItem::ImpFun(CTavrixRecordSet& recordSet) {
  SetImpRS(recordSet);
  return 1;
}

// Columns that fail IsSqlName are skipped without a message. The 0 for a field without data does
// not reach callers of ImpFun, which returns 1 regardless.
int CTavrixFFFieldItem::SetImpRS(CTavrixRecordSet& recordSet) {
  if (!HasDsData()) return 0;
  for (const std::string& column : m_aDsID)
    if (IsSqlName(column)) recordSet.AddField(column);
  return 1;
}

int CTavrixFFFieldItem::ImpWrite(int32_t& position) const {
  position += m_nCompFieldLen;
  return 1;
}
