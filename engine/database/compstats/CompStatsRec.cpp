// The competition record's operations on PERIODS and SEASON rows.
#include "engine/database/compstats/CompStatsRec.h"

#include "engine/database/activecomp/PbpDigests.h"
#include "engine/database/competitions/PeriodRec.h"
#include "engine/database/compstats/CompetitionWrites.h"
#include "engine/database/compstats/SeasonStatements.h"
#include "engine/database/compstats/SeasonTransaction.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/records/DBRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/CompID.h"
#include "platform/error/Exception.h"

namespace {

constexpr char kPeriods[] = "PERIODS";
constexpr char kSeason[] = "SEASON";

// The number of rows of a snapshot over the statement.
int32_t CountRows(const std::string& sql) {
  CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
  recordset.Open(platform::dbOpenSnapshot, sql);
  if (recordset.IsEOF()) return 0;
  // DAO counts only the rows visited so far, so the count is complete only after moving to the
  // last one. Moving in an empty recordset would fail, hence the check before.
  recordset.MoveLast();
  return recordset.GetRecordCount();
}

}  // namespace

// A factory record of this class changes owner and keeps its own type, so a sport's overrides stay
// in effect. Any other record is copied into a new engine record, and the original is freed on
// return.
std::unique_ptr<CTavrixDBCompStatsRec> CTavrixDBCompStatsRec::NewFromFactory(uint32_t key) {
  std::unique_ptr<CTavrixDBCompRec> made(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
  if (!made) return nullptr;
  std::unique_ptr<CTavrixDBCompStatsRec> record;
  if (auto* stats = dynamic_cast<CTavrixDBCompStatsRec*>(made.get())) {
    made.release();
    record.reset(stats);
  } else {
    record = std::make_unique<CTavrixDBCompStatsRec>(*made);
  }
  // Only the key is set; the stored row is not read here.
  record->SetAutoNumber(key);
  return record;
}

int CTavrixDBCompStatsRec::AddPeriodRecs() {
  int result = 1;
  for (int32_t period = 1; period <= m_nNumPeriods; ++period) {
    for (const uint32_t team : {m_dwH_TMID, m_dwV_TMID}) {
      CTavrixDBPeriodRec row(m_dwCompID, team, period, 0);
      // Only missing rows are added, so existing scores survive. AddRecord stands left of && so
      // that it still runs after an earlier failure; with the operands swapped, the first failure
      // would stop all later additions.
      if (!row.GetRecord()) result = row.AddRecord() && result;
    }
  }
  return result;
}

int CTavrixDBCompStatsRec::DeleteStats() {
  try {
    CTavrixSeasonTransaction transaction;
    // Period 0 selects the rows of all periods. A return before Commit leaves the deletions
    // uncommitted.
    const int periods = GTavrixSeasonStatements::DeleteStats(m_dwCompID, kPeriods, 0);
    const int stats = GTavrixSeasonStatements::DeleteStats(m_dwCompID, kSeason, 0);
    if (!periods || !stats) return 0;
    // No statistics are left for a play-by-play file to agree with.
    CTavrixPbpDigests::Remove(*GTavrixSeasonDBClient::GetSeasonDB(), m_dwCompID);
    // Reading the row first makes SetRecord write back the stored values with the new status, not
    // unsaved changes held in this object. If the game has no row, the deletions are still
    // committed.
    if (GetRecord()) {
      SetStatus(CS_INCOMPLETE);
      if (!SetRecord()) return 0;
    }
    transaction.Commit();
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int32_t CTavrixDBCompStatsRec::GetNumStatRecords(uint32_t team, uint32_t competition) {
  // Works on the competition passed in, not on this record's own key. SEASON rows carry no team
  // here, so the team is found through the player's ROSTERS row.
  return CountRows(platform::Format(
      "SELECT SEASON.COMPID FROM SEASON INNER JOIN ROSTERS ON SEASON.PLRID = ROSTERS.PLRID WHERE %s = %u AND %s = %u",
      "TMID", team, "COMPID", competition));
}

int CTavrixDBCompStatsRec::OneTeamsStatsDelete(uint32_t team) {
  return GTavrixSeasonStatements::DeletePlayerStats(m_dwCompID, team, kSeason);
}

int CTavrixDBCompStatsRec::OneTeamsStatsMove(uint32_t team, uint32_t target) {
  // The target competition goes before the team here, the reverse of this method's own parameters.
  return GTavrixSeasonStatements::UpdatePlayerStats(m_dwCompID, target, team, kSeason);
}

// The order matters: the kept game's visiting rows go first so that they do not mix with those
// moved in, and the merged game is deleted only after its rows have moved. A failed step returns
// without committing, and the caller gets no result to tell.
void CTavrixDBCompStatsRec::MergeStats(CTavrixDBCompStatsRec* kept, CTavrixDBCompStatsRec* merged) {
  CTavrixSeasonTransaction transaction;
  if (!kept->OneTeamsStatsDelete(kept->GetVisitorTMID())) return;
  if (!merged->OneTeamsStatsMove(merged->GetVisitorTMID(), kept->GetAutoNumber())) return;
  if (!competition_writes::Delete(TCompID(merged->GetAutoNumber()))) return;
  transaction.Commit();
}

// Unlike DeleteStats, this does not catch exceptions, so they reach the caller, and the game's
// status is left alone.
int CTavrixDBCompStatsRec::DeleteStatsBeyond(uint32_t period) {
  CTavrixSeasonTransaction transaction;
  const int periods = GTavrixSeasonStatements::DeleteStats(m_dwCompID, kPeriods, period);
  const int stats = GTavrixSeasonStatements::DeleteStats(m_dwCompID, kSeason, period);
  if (!periods || !stats) return 0;
  transaction.Commit();
  return 1;
}

int CTavrixDBCompStatsRec::CheckCompHasStatsBeyond(uint32_t period) {
  if (CheckTableHasStatsBeyond(kPeriods, period)) return 1;
  // Reduces the row count to 0 or 1.
  return CheckTableHasStatsBeyond(kSeason, period) ? 1 : 0;
}

int CTavrixDBCompStatsRec::CheckTableHasStatsBeyond(const std::string& table, uint32_t period) {
  try {
    // The comparison is strict: for period 2, rows of period 3 and later count. The result is the
    // number of rows, and it is also 0 when the query throws, after the message is shown.
    return CountRows(platform::Format("SELECT * FROM %s WHERE [%s] > %u AND [%s] = %u", table.c_str(), "PERIODNUM",
                                      period, "COMPID", m_dwCompID));
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

void CTavrixDBCompStatsRec::ClearInGameFlag() {
  // CompareNoCase returns 0 for equal names, so VXBA is the sport whose flags are left alone.
  if (m_dwCompID == 0 || platform::CompareNoCase(GTavrixNameGenerator::GetSportAbbrev(), "VXBA") == 0) return;
  try {
    GTavrixSeasonDBClient::GetSeasonDB()->Execute(
        platform::Format("UPDATE %s SET %s = %s WHERE %s = %u", kSeason, "INGAME", "0", "COMPID", m_dwCompID),
        platform::dbFailOnError);
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
}

int CTavrixDBCompStatsRec::HasRecord() const {
  // For BA the answer comes from PARTICIPATION, so SEASON rows alone do not count there.
  const char* table = GTavrixNameGenerator::GetSportCode() == "BA" ? "PARTICIPATION" : kSeason;
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    recordset.Open(platform::dbOpenForwardOnly,
                   std::string("SELECT * FROM ") + table + " WHERE " + "COMPID" + " = " + std::to_string(m_dwCompID));
    return !recordset.IsEmpty();
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

std::string CTavrixDBCompStatsRec::GetAggregateForField(const std::string& column) {
  // The length test comes first because size() is unsigned: for a three-letter name, size() - 4
  // would wrap to a huge position and compare would throw. Only the ending counts, so X_LONG gives
  // MAX(X_LONG) but LONG_X gives SUM(LONG_X).
  const bool longest = column.size() >= 4 && column.compare(column.size() - 4, 4, "LONG") == 0;
  return (longest ? "MAX(" : "SUM(") + column + ")";
}
