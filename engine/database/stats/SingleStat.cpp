/*
 * Finds, changes and reads one statistic column through a recordset on behalf of the derived
 * accessors. Write edits the row it finds or lets addRow start a new one, sets the column, then
 * calls Update and posts the change. Read searches with the same kind of filter but edits nothing.
 * Both catch database errors and turn them into a message and a result of 0.
 */
#include "engine/database/stats/SingleStat.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/records/ChangeCodes.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/app/FailedWrites.h"
#include "engine/foundation/types/CompID.h"
#include "platform/db/DaoError.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr char kPeriodNum[] = "PERIODNUM";
constexpr char kNewSeason[] =
    "New database installation detected.  Please restart Tavrix and go to \nConfigure | Season and System "
    "Preferences. \nChoose your current season then click the Update button.";

// Leaves a pending AddNew or Edit, so a failed write stores nothing.
void Abandon(CTavrixDBRecordset& recordset) {
  // A second database error is swallowed here, so Write can still report the first one.
  try {
    if (recordset.IsOpen()) recordset.CancelUpdate();
  } catch (const platform::CException&) {
  }
}

}  // namespace

// A base copy registers the change message as every record does.
ITavrixDBSingleStat::ITavrixDBSingleStat() = default;
ITavrixDBSingleStat::ITavrixDBSingleStat(const ITavrixDBSingleStat& other) : ITavrixDBBase(other) {}

uint32_t ITavrixDBSingleStat::GetChangeMessage() const { return kChangeSingleStat; }

bool ITavrixDBSingleStat::IsGameOpen() { return GTavrixActiveCompClient::IsCompOpen(); }

std::string ITavrixDBSingleStat::FormatFilter(const std::string& filter, uint32_t id) {
  // "PLRID = %lu" with id 7 becomes "PLRID = 7"; the 3 skips the marker's length. A filter without
  // the marker, such as one built from keys, passes unchanged.
  const size_t at = filter.find("%lu");
  if (at == std::string::npos) return filter;
  return filter.substr(0, at) + std::to_string(id) + filter.substr(at + 3);
}

int16_t ITavrixDBSingleStat::ReadColumn(CTavrixDBRecordset& recordset, const std::string& column) {
  platform::COleVariant value = recordset.GetFieldValue(column);
  if (value.vt == platform::VT_EMPTY || value.vt == platform::VT_NULL) return 0;
  value.ChangeType(platform::VT_I2);
  return value.GetI2();
}

void ITavrixDBSingleStat::AddKeyedRow(platform::CDaoRecordset& recordset, const char* keyColumn, uint32_t id,
                                      uint32_t competition, int period) {
  // UINT32_MAX is -1 held as unsigned, so both invalid ids select the open competition.
  if (competition == 0 || competition == UINT32_MAX) competition = GTavrixActiveCompClient::GetOpenCompIDValue();
  if (period == 0) period = GTavrixActiveCompClient::GetOpenPeriod();
  recordset.AddNew();
  recordset.SetFieldValue(TCompID::kDBField, platform::COleVariant(static_cast<int32_t>(competition)));
  recordset.SetFieldValue(kPeriodNum, platform::COleVariant(static_cast<int32_t>(period)));
  recordset.SetFieldValue(keyColumn, platform::COleVariant(static_cast<int32_t>(id)));
}

int ITavrixDBSingleStat::Write(CTavrixDBRecordset& recordset, CTavrixDBRecordset& snapshot, const std::string& filter,
                               const std::string& column, uint32_t id, const SWrite& write, const AddRow& addRow,
                               int newSeasonMessage) {
  try {
    if (recordset.FindFirst(filter)) {
      // Edit and AddNew both leave a pending row, so the column is set the same way for either.
      recordset.Edit();
    } else {
      addRow(recordset);
    }
    switch (write.eKind) {
      case SWrite::kAdd:
        // A stored 3 plus an amount of 2 gives 5. An empty column reads as 0, so there the amount
        // itself is stored.
        recordset.SetFieldValue(column, platform::COleVariant(static_cast<int32_t>(
                                            int32_t{ReadColumn(recordset, column)} + write.nNumber)));
        break;
      case SWrite::kSet:
        recordset.SetFieldValue(column, platform::COleVariant(write.nNumber));
        break;
      case SWrite::kText:
        recordset.SetFieldValue(column, *write.pText);
        break;
    }
    recordset.Update();
    // Comes after Update, so a change is announced only once the row is stored.
    PostChange(id);
    // A dynaset sees its own writes; only a separate snapshot is re-read.
    if (write.eKind != SWrite::kAdd && &snapshot != &recordset) snapshot.Requery();
    return 1;
  } catch (const platform::CException& error) {
    // Done before any message, so no row is left pending while a box is open.
    Abandon(recordset);
    const bool conversion = platform::IsDaoError(error, platform::kDaoConversion);
    std::string text;
    // The restart text needs an add, the caller's flag and a missing column. Conversion errors get
    // their own text for a set or text write; the rest returns early, before the Take call below.
    if (write.eKind == SWrite::kAdd && newSeasonMessage && platform::IsDaoError(error, platform::kDaoItemNotFound)) {
      text = kNewSeason;
    } else if (write.eKind == SWrite::kSet && conversion) {
      text = platform::Format("Cannot set the value '%d' to the database.", write.nNumber);
    } else if (write.eKind == SWrite::kText && conversion) {
      text = platform::Format("Cannot set the value '%s' to the database.", write.pText->c_str());
    } else {
      ShowExceptionMessage(error);
      return 0;
    }
    // Inside an entry the failed write fails the entry, which says why.
    if (!CTavrixFailedWrites::Take(text)) platform::ShowMessage(text, {}, platform::MB_OK);
    return 0;
  }
}

int ITavrixDBSingleStat::Read(CTavrixDBRecordset& snapshot, const std::string& filter, const std::string& column,
                              int& value, int sumAll) {
  value = 0;
  try {
    if (!snapshot.FindFirst(filter)) return 0;
    // The first match stays current, so FindNext goes on from it and does not add it twice.
    value = ReadColumn(snapshot, column);
    while (sumAll && snapshot.FindNext(filter)) value += ReadColumn(snapshot, column);
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}
