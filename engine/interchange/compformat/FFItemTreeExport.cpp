// The driver that writes one competition through the item tree.
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/compformat/FFFieldItem.h"
#include "engine/interchange/compformat/FFItemTree.h"
#include "engine/interchange/compformat/FFRecItem.h"
#include "engine/interchange/compformat/FFSecItem.h"
#include "platform/db/DaoTypes.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"

int CTavrixFFItemTree::CheckLayout() const {
  for (CTavrixFFItem* item : m_aItems) {
    const eItemType type = item->GetItemType();
    if (type != eItemSec && type != eItemStaSec) continue;
    const auto& section = *static_cast<const CTavrixFFSecItem*>(item);
    // The writers below go through a section pass by pass and record by record, so sections in any
    // of these three modes are refused before a query is run.
    if (section.IsMixedMode() || section.IsHalfMixedMode() || section.IsReverseMode())
      return Refuse(section, {}, "The section's layout is not one this program writes.");
    // A negative count must not reach the writers: WriteStaSection casts the field length to
    // size_t, where -1 would become an enormous size.
    bool negative = section.GetRepNum() < 0 || section.GetHeaderLen() < 0 || section.GetTailLen() < 0 ||
                    section.GetFieldLen() < 0;
    for (const CTavrixFFRecItem* record : section.GetRecords()) {
      negative = negative || record->GetRecNum() < 0 || record->GetCompHeaderLen() < 0 ||
                 record->GetCompTailLen() < 0 || record->GetCompFieldLen() < 0;
      for (int32_t i = 0; i < record->GetFieldChildNum(); ++i)
        negative = negative || record->GetFieldItemPtr(i)->GetFieldLength() < 0;
    }
    if (negative) return Refuse(section, {}, "The section or one of its items has a negative count.");
  }
  return 1;
}

namespace {

// Records written for any game however few rows it has: a definition may pad
// its tables with empty records up to this many in all.
constexpr int64_t kRecordsForAnyGame = 1000;

// The records a record item writes in one pass of its section.
int64_t RecordsOf(const CTavrixFFRecItem& record) {
  // Has to agree with the count in WriteRecords, or CheckWork would judge a different number of
  // queries from the one that is run.
  return record.GetItemType() == eItemStaRec ? 1 : std::max<int32_t>(record.GetRecNum(), 0);
}

}  // namespace

int64_t CTavrixFFItemTree::CountGameRows(const TCompID& comp) const {
  int64_t rows = 0;
  CTavrixRecordSet recordSet(m_sSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  for (const char* table : {"SEASON", "PERIODS"}) {
    recordSet.Open(platform::dbOpenSnapshot,
                   platform::Format("SELECT COUNT(*) FROM %s WHERE COMPID = %u", table, comp.GetValue()));
    // Column 0 is the COUNT(*) value. The set is closed after each table because the next turn
    // opens it again; a database error passes up to Export.
    if (!recordSet.IsEOF()) rows += recordSet.GetFieldValueAsInt(0);
    recordSet.Close();
  }
  return rows;
}

int CTavrixFFItemTree::CheckWork(const TCompID& comp) const {
  // Each record written is a query: the counts may ask for no more records
  // than the game has rows, or than any game may pad its tables to.
  const int64_t allowed = kRecordsForAnyGame + CountGameRows(comp);
  int64_t asked = 0;
  for (CTavrixFFItem* item : m_aItems) {
    const eItemType type = item->GetItemType();
    if (type != eItemSec && type != eItemStaSec) continue;
    const auto& section = *static_cast<const CTavrixFFSecItem*>(item);
    const int64_t passes = type == eItemSec ? std::max<int32_t>(section.GetRepNum(), 0) : 1;
    for (const CTavrixFFRecItem* record : section.GetRecords()) {
      // The product of two int32_t counts stays below 2^62, and `asked` was at most `allowed`
      // before it is added, so the sum fits in 64 bits.
      asked += passes * RecordsOf(*record);
      if (asked <= allowed) continue;
      // Chooses the key to blame. With 1060 allowed, 30 records in 50 passes make 1500; 30 alone
      // would fit, so the section's "nRepNum" is named. A record item too large by itself, or in a
      // section of a single pass, is named by "nRecNum".
      const bool byRecords = RecordsOf(*record) > allowed || passes <= 1;
      return Refuse(byRecords ? static_cast<const CTavrixFFItem&>(*record) : section, byRecords ? "nRecNum" : "nRepNum",
                    platform::Format("The definition asks for more records than the game's %lld allow.",
                                     static_cast<long long>(allowed)));
    }
  }
  return 1;
}

int CTavrixFFItemTree::Export(const TCompID& comp, CByteArray& bytes) {
  // The layout check needs no database, so it runs ahead of the row count in CheckWork.
  if (!m_pRoot || !CheckLayout()) return 0;
  try {
    if (!CheckWork(comp)) return 0;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    CloseDB();
    return 0;
  }
  // The competition and the sport are shared by all items and must be set before the first section
  // is written: criteria read them for the identifier tokens and for moving the period number of
  // "BB".
  CTavrixFFItem::SetCompID(comp);
  m_pRoot->SetCommonKey();
  CTavrixFFItem::SetSport(m_pRoot->ReadText("sSport"));
  // Sections are collected here and appended only on success, so a failure halfway leaves nothing
  // of them in `bytes`.
  CByteArray written;
  int result = 1;
  try {
    for (CTavrixFFItem* item : m_aItems) {
      // Only sections are started from this loop; records and fields are reached through the
      // section that holds them.
      if (item->GetItemType() == eItemSec) WriteSection(*static_cast<CTavrixFFSecItem*>(item), written);
      if (item->GetItemType() == eItemStaSec) WriteStaSection(*static_cast<CTavrixFFSecItem*>(item), written);
    }
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    result = 0;
  } catch (const std::invalid_argument&) {
    result = 0;
  }
  // Reached after success and failure alike, so no item keeps a record set open after the export.
  CloseDB();
  if (result) bytes.insert(bytes.end(), written.begin(), written.end());
  return result;
}

CTavrixRecordSet* CTavrixFFItemTree::OpenSectionSet(CTavrixFFSecItem& section) const {
  // Without a set of its own the section passes null on, and "SEC.x" operands then compare with 0.
  if (!section.HasKey("ADDTABLE1")) return nullptr;
  CTavrixRecordSet& recordSet = section.NewRecordSet();
  // Goes on while at least one of the four keys exists for n, so the numbering may not have a gap:
  // with keys for 1 and 3 only, the loop ends at 2. An adder whose own key is missing returns 0
  // and adds nothing.
  for (int n = 1; section.HasKey("ADDFIELD" + std::to_string(n)) || section.HasKey("ADDTABLE" + std::to_string(n)) ||
                  section.HasKey("ADDWHERECRITERIA" + std::to_string(n)) ||
                  section.HasKey("ADDORDERBYFIELD" + std::to_string(n));
       ++n) {
    section.AddField(n);
    section.AddTable(n);
    section.AddWhereCriteria(n);
    section.AddOrderByField(n);
  }
  recordSet.OpenBuildString(platform::dbOpenSnapshot, 0);
  return &recordSet;
}

void CTavrixFFItemTree::WriteSection(CTavrixFFSecItem& section, CByteArray& bytes) const {
  CTavrixRecordSet* rows = OpenSectionSet(section);
  section.HeaderExpWrite(bytes);
  for (int32_t pass = 0; pass < section.GetRepNum(); ++pass) {
    for (CTavrixFFRecItem* record : section.GetRecords()) WriteRecords(*record, rows, bytes);
    // The row moves on once per pass, so all records of a pass share it. With 3 passes over 2 rows
    // the last pass finds the end, and its section values are read as "0".
    if (rows && !rows->IsEOF()) rows->MoveNext();
  }
  section.TailExpWrite(bytes);
}

void CTavrixFFItemTree::WriteStaSection(CTavrixFFSecItem& section, CByteArray& bytes) const {
  CTavrixRecordSet* rows = OpenSectionSet(section);
  section.HeaderExpWrite(bytes);
  CByteArray content;
  for (CTavrixFFRecItem* record : section.GetRecords()) WriteRecords(*record, rows, content);
  // Brings the content to exactly the field length: for a length of 100, 80 bytes gain 20 zeros
  // and 130 bytes lose the last 30. The separate buffer keeps header and tail out of this.
  content.resize(static_cast<size_t>(section.GetFieldLen()), 0);
  bytes.insert(bytes.end(), content.begin(), content.end());
  section.TailExpWrite(bytes);
}

void CTavrixFFItemTree::WriteRecords(CTavrixFFRecItem& record, CTavrixRecordSet* section, CByteArray& bytes) const {
  record.GetHeader().WriteHeader(bytes, record.GetCompHeaderLen());
  const int32_t count = record.GetItemType() == eItemStaRec ? 1 : record.GetRecNum();
  // Numbering starts again at 1 in each pass of the section; this is the number that "nRecNum"
  // stands for in criteria.
  for (int32_t recNum = 1; recNum <= count; ++recNum) WriteRecord(record, recNum, section, bytes);
  record.ExpTailWrite(bytes);
}

void CTavrixFFItemTree::WriteRecord(CTavrixFFRecItem& record, int32_t recNum, CTavrixRecordSet* section,
                                    CByteArray& bytes) const {
  RecordData data;
  // Everything the record needs is gathered in one RecordData, so a single query serves all its
  // fields.
  record.SaveField(0, data);
  record.SaveTable(0, data);
  record.SaveWhereCriteria(0, recNum, data, section);
  std::vector<CTavrixFFFieldItem*> fields;
  for (int32_t i = 0; i < record.GetFieldChildNum(); ++i) fields.push_back(record.GetFieldItemPtr(i));
  // All export functions run before the query is built, because each may still add to `data`.
  for (CTavrixFFFieldItem* field : fields)
    if (!field->ExpFun(recNum, data, section)) throw std::invalid_argument("an export function is missing");
  // Without "ADDTABLE" the record's tables are its fields' tables.
  if (data.m_aTable.empty()) {
    for (CTavrixFFFieldItem* field : fields) {
      if (!field->HasDsData()) continue;
      const std::string table =
          field->GetDsTable() == "HOME_TEAMS" || field->GetDsTable() == "VISITOR_TEAMS" ? "TEAMS" : field->GetDsTable();
      // Repeated tables are left out because AddTable accepts just one: fields from HOME_TEAMS and
      // VISITOR_TEAMS both become TEAMS and give a single entry.
      if (platform::StringArray::const_iterator at = std::find(data.m_aTable.begin(), data.m_aTable.end(), table);
          at != data.m_aTable.end())
        continue;
      data.m_aTable.push_back(table);
      if (CTavrixFFItem::IsKnownTable(table)) data.m_aDBPath.push_back(record.DBPath());
    }
  }
  CTavrixRecordSet rows(record.GetSeason(), GTavrixNameGenerator::GetCommonTavrixAppPath());
  // Without columns there is nothing to select, so no query is run and each field writes its
  // default.
  const bool opened = !data.m_aField.empty();
  if (opened) record.BuildRecordSet(data, rows);
  for (CTavrixFFFieldItem* field : fields) {
    // The set is never moved, so the values come from the first row; an empty result sends the
    // field to its default.
    if (opened && field->HasDsData() && !rows.IsEOF()) {
      platform::StringArray values;
      for (const std::string& column : field->GetDsIDs()) values.push_back(rows.GetFieldValueAsString(column, 0, 0));
      // A result of 0 from FieldWrite falls through to the default below.
      if (field->FieldWrite(bytes, platform::Join(values, field->GetSepChar()), field->GetFieldLength())) continue;
    }
    field->ExpWriteDefault(bytes);
  }
}
