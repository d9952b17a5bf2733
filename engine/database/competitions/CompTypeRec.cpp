/*
 * Maps a competition type between its COMPTYPE row and memory, and lists the types of the open
 * season. The overrides supply the table, key column, database and field transfer that the base
 * record class asks for. Reading catches database errors and returns 0, while writing lets them
 * through.
 */
#include "engine/database/competitions/CompTypeRec.h"

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"

namespace {

// Names both the table and its text column, so it also serves as a field name and a sort key
// below.
constexpr const char kTable[] = "COMPTYPE";
constexpr const char kKey[] = "COMPTYPEID";

}  // namespace

uint32_t CTavrixDBCompTypeRec::GetChangeMessage() const { return kChangeCompType; }

void CTavrixDBCompTypeRec::Reset() {
  m_strCompType.clear();
  m_dwCompTypeID = 0;
}

platform::CDaoDatabase* CTavrixDBCompTypeRec::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

std::string CTavrixDBCompTypeRec::GetTableName() const { return kTable; }

std::string CTavrixDBCompTypeRec::GetAutoNumberField() const { return kKey; }

int CTavrixDBCompTypeRec::GetFields(CTavrixDBRecordset& recordset) {
  try {
    m_dwCompTypeID = record_fields::GetULong(recordset, kKey);
    // If this read throws, the id above has already been replaced.
    m_strCompType = record_fields::GetText(recordset, kTable);
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// The id is not written, because COMPTYPEID is the automatic number.
int CTavrixDBCompTypeRec::SetFields(CTavrixDBRecordset& recordset) const {
  recordset.SetFieldValue(kTable, m_strCompType);
  return 1;
}

int CTavrixDBCompTypeRec::GetArray(std::vector<CTavrixDBCompTypeRec>& types, int sortByName) {
  types.clear();
  // The list is already empty here, so a closed season gives 0 and no types.
  if (!GTavrixSeasonDBClient::IsSeasonOpen()) return 0;
  try {
    CTavrixDBSeasonRecordset recordset;
    if (sortByName) recordset.m_strSort = kTable;
    recordset.Open(platform::dbOpenForwardOnly, std::string("SELECT * FROM ") + kTable, 0);
    CTavrixDBCompTypeRec type;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      type.GetFields(recordset);
      types.push_back(type);
    }
    return 1;
  } catch (const platform::CException& error) {
    // Types read before the error stay in the list, so the result must be checked.
    ShowExceptionMessage(error);
    return 0;
  }
}
