/*
 * Opens a game in a fixed order: the season database, the competition record, the teams and
 * rosters when the game differs from the one held, then the two dynasets, and last the handling of
 * its entry mode. The dynasets run on one connection, m_db, so moving to another season or closing
 * the game affects them together. Database errors while opening are caught and shown here, and
 * callers see 0. Writes for live entry go through that same connection and can be grouped in a
 * transaction or held back, while ClearInGame goes through the separate season database client.
 */
#include "engine/database/activecomp/ActiveComp.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/PbpDigests.h"
#include "engine/database/competitions/SinglePeriodScore.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "platform/db/DaoTypes.h"
#include "platform/text/Text.h"

namespace {

// Rows the statistics and period-score dynasets keep at hand.
constexpr int32_t kCacheRows = 300;

// The season has the play-by-play digest table, made now when missing. A
// season that cannot take it opens all the same, without the digest check.
int EnsureDigestTable(platform::CDaoDatabase& season) {
  try {
    return CTavrixPbpDigests::EnsureTable(season) ? 1 : 0;
  } catch (const platform::CException&) {
    return 0;
  }
}

}  // namespace

// Both recordsets keep the address of m_db. It is declared before them in the class, so it is
// constructed first and destroyed last; keep that order.
CTavrixDBActiveComp::CTavrixDBActiveComp() : m_stats(&m_db), m_periodScores(&m_db) {}

CTavrixOpenGameRoles CTavrixDBActiveComp::GetRoles() {
  return CTavrixOpenGameRoles()
      .Add<ITavrixOpenGameSeason, ITavrixOpenGame, ITavrixOpenGamePeriods, ITavrixPbpGameData,
           ITavrixActiveCompDocument>(this);
}

int CTavrixDBActiveComp::OpenComp(const std::string& season, uint32_t compId, int period) {
  // The period stays -1 until the record has been loaded, and goes back to -1 if a later step
  // throws.
  m_nOpenPeriod = -1;
  if (period <= 0) return 0;
  try {
    // Has to be read before OpenSeason, which overwrites the name. UpdateCompetition needs the old
    // one to tell whether the game changed.
    const std::string previousSeason = m_open.GetOpenSeason();
    // A season that cannot be opened closed the game's connection and its
    // recordsets: no game stays open.
    if (!OpenSeason(season) || !UpdateCompetition(TActiveComp(compId, season), previousSeason)) {
      m_open.SetAutoNumber(0);
      return 0;
    }
    m_nOpenPeriod = period;
    // The empty table name selects the sport's default statistics table.
    OpenActiveRecordset(GetOpenCompID(), {});
    OpenActivePeriodScore(GetOpenCompID());
    if (m_open.IsTwoClick()) {
      // Changed in memory only; SaveEntryMode on the next line writes the record, so the status
      // must be set before it.
      if (m_open.GetStatus() == CS_NOT_STARTED) m_open.SetStatus(CS_INCOMPLETE);
      SaveEntryMode(EM_TWO_CLICK);
    } else if (m_open.IsPlaybyPlay()) {
      LoadPlaybyPlay();
    } else {
      OfferPlaybyPlayRestore();
    }
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    m_open.SetAutoNumber(0);
    m_nOpenPeriod = -1;
    return 0;
  }
}

int CTavrixDBActiveComp::OpenSeason(const std::string& season) {
  try {
    if (m_db.IsOpen()) m_db.Close();
    m_db.Open(GTavrixNameGenerator::GetSeasonDBPath(season).string());
    // Reached only when Open did not throw, so the name stands for a database that is really open.
    // The handler clears it, and IsSeasonOpen then gives 0.
    m_open.SetOpenSeason(season);
    m_bDigests = EnsureDigestTable(m_db);
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    m_open.ResetSeason();
    return 0;
  }
}

// Of the entry only the competition id is used; the season name in m_open was already set by
// OpenSeason and survives Reset, which clears just the record.
int CTavrixDBActiveComp::UpdateCompetition(const TActiveComp& entry, const std::string& previousSeason) {
  const TActiveComp kept(m_open.GetAutoNumber(), previousSeason);
  m_open.Reset();
  m_open.SetAutoNumber(entry.GetAutoNumber());
  if (!m_open.GetRecord()) return 0;
  // Reopening competition 12 of the same season keeps the held teams and rosters. Number 12 of
  // another season is a different game, so they are loaded again and the open date is modified.
  if (kept != m_open) {
    UpdateTeams();
    UpdateRosters(0);
    m_open.ModifyOpenDate();
  }
  return 1;
}

int CTavrixDBActiveComp::LoadTeam(CTavrixDBTeamRec& team, uint32_t tmid) {
  team.Reset();
  team.SetAutoNumber(tmid);
  // Straight from the database: the held copy is what is being replaced.
  return team.ITavrixDBAutoNumberRecord::GetRecord();
}

// Both teams are loaded or neither is held: when one read fails, both records are cleared and the
// GActiveTeam ids keep their former values. On success the home team becomes the active one.
int CTavrixDBActiveComp::UpdateTeams() {
  const TTmID home = m_open.GetHomeTMID();
  const TTmID visitor = m_open.GetVisitorTMID();
  const int homeLoaded = LoadTeam(m_homeTeam, home.GetValue());
  const int visitorLoaded = LoadTeam(m_visitorTeam, visitor.GetValue());
  if (!homeLoaded || !visitorLoaded) {
    m_homeTeam.Reset();
    m_visitorTeam.Reset();
    return 0;
  }
  GActiveTeam::SetHomeTMID(home);
  GActiveTeam::SetVisitorTMID(visitor);
  GActiveTeam::SetActiveTMID(home);
  return 1;
}

int CTavrixDBActiveComp::UpdateRosters(uint32_t team) {
  const TTmID home = m_open.GetHomeTMID();
  const TTmID visitor = m_open.GetVisitorTMID();
  const bool loadHome = team == 0 || TTmID(team) == home;
  const bool loadVisitor = team == 0 || TTmID(team) == visitor;
  // Without a valid team the roster stays empty: an invalid team would read
  // every player of the season.
  auto load = [](std::vector<CTavrixDBPlayerRec>& roster, const TTmID& owner) {
    // Cleared first, so players of the former team do not remain when the owner is invalid. That
    // case counts as success and gives 1.
    roster.clear();
    return owner.IsValid() ? CTavrixDBPlayerRec::GetArray(roster, owner, 1, nullptr, 1) : 1;
  };
  // Starts at 1 when a side is to be loaded and at 0 for a third team. The &= below still calls
  // the second load after the first has failed.
  int result = loadHome || loadVisitor;
  if (loadHome) {
    result &= load(m_homeRoster, home);
    for (CTavrixDBPlayerRec& player : m_homeRoster) player.m_sLastName = platform::ToUpper(player.m_sLastName);
  }
  if (loadVisitor) result &= load(m_visitorRoster, visitor);
  return result;
}

int CTavrixDBActiveComp::OpenGameRecordset(CTavrixDBRecordset& recordset, const TCompID& competition,
                                           const std::string& table) {
  try {
    if (recordset.IsOpen()) recordset.Close();
    // The filter is applied when the recordset opens, so it must be set before Open. It limits the
    // rows to the one competition.
    recordset.m_strFilter = "[" + competition.GetDBField() + "]=" + competition.GetString();
    recordset.Open(platform::dbOpenDynaset, "SELECT * FROM " + table);
    recordset.SetCacheSize(0);
    recordset.SetCacheSize(kCacheRows);
    // Fills the cache to the size set just above, so the size has to come first.
    recordset.FillCache();
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixDBActiveComp::OpenActiveRecordset(const TCompID& competition, const std::string& table) {
  // The sport is looked up once and kept for the life of the object; later openings use the stored
  // answer.
  if (m_bBaseball < 0) m_bBaseball = platform::EqualsNoCase(GTavrixNameGenerator::GetSportCode(), "BA") ? 1 : 0;
  // With no table given, baseball gets STBATTING and other sports SEASON. The name is kept so that
  // GetActiveRecordset can tell whether it has to move.
  m_sStatsTable = !table.empty() ? table : m_bBaseball ? "STBATTING" : "SEASON";
  return OpenGameRecordset(m_stats, competition, m_sStatsTable);
}

int CTavrixDBActiveComp::OpenActivePeriodScore(const TCompID& competition) {
  return OpenGameRecordset(m_periodScores, competition, "PERIODS");
}

// Hands out the same m_stats object for whichever table is asked. In baseball a later call for a
// statistic in another table reopens it, so a reference obtained earlier then shows the other
// table's rows; finish with one statistic before asking for the next.
CTavrixDBRecordset& CTavrixDBActiveComp::GetActiveRecordset(const std::string& table) {
  if (m_bBaseball == 1) {
    if (CTavrixApp* app = GTavrixAppClient::GetApp()) {
      const std::string holder = app->GetSeasonStatsTableName(table);
      if (!platform::EqualsNoCase(holder, m_sStatsTable)) OpenActiveRecordset(GetOpenCompID(), holder);
    }
  }
  return m_stats;
}

void CTavrixDBActiveComp::CloseCompetition() {
  // Leaves everything as it is when no game is open, including the registry value and the
  // connection.
  if (!IsCompOpen()) return;
  CVxRegistry().SetIsGameOpen("0");
  m_homeRoster.clear();
  m_visitorRoster.clear();
  m_homeTeam.Reset();
  m_visitorTeam.Reset();
  m_open.Reset();
  m_nOpenPeriod = 0;
  m_bFileAheadOfStats = 0;
  if (m_pDocument) m_pDocument->DeleteContents();
  // The recordsets depend on the connection, so they are closed before it.
  if (m_stats.IsOpen()) m_stats.Close();
  if (m_periodScores.IsOpen()) m_periodScores.Close();
  if (m_db.IsOpen()) m_db.Close();
}

int CTavrixDBActiveComp::SetOpenPeriod(int period) {
  if (period <= 0) return 0;
  m_nOpenPeriod = period;
  return 1;
}

// Writes the record as held in memory. The client's function of the same name calls GetRecord
// first, so that the status is put on the values stored last.
int CTavrixDBActiveComp::SetStatusAndSaveRecord(uint8_t status) {
  m_open.SetStatus(status);
  return m_open.SetRecord();
}

int CTavrixDBActiveComp::GetRecord() { return m_open.GetRecord(); }

void CTavrixDBActiveComp::RequeryActiveRecordsets() {
  // Runs the queries again, since a dynaset keeps the set of rows it found when it was opened.
  if (m_stats.IsOpen()) m_stats.Requery();
  if (m_periodScores.IsOpen()) m_periodScores.Requery();
}

int CTavrixDBActiveComp::IncrementPeriodScore(const TTmID& team, int amount, int period) const {
  if (!IsCompOpen() || period <= 0) return 0;
  return CTavrixDBSinglePeriodScore(period).AddToStat(team, amount);
}

void CTavrixDBActiveComp::ClearInGame(TTmID team) {
  const bool baseball = platform::EqualsNoCase(GTavrixNameGenerator::GetSportAbbrev(), "VXBA");
  const char* table = baseball ? "INGAME" : "SEASON";
  const char* column = baseball ? "I_INGAME" : "INGAME";
  const uint32_t compId = GetOpenCompIDValue();
  // The flags carry no team, so a team's players are found through ROSTERS. For competition 12 and
  // team 5 outside baseball this sets INGAME to 0 in SEASON where COMPID is 12 and PLRID is among
  // the ROSTERS rows with TMID 5.
  const std::string sql =
      team.IsValid()
          ? platform::Format("UPDATE %s SET [%s] = 0 WHERE [%s] = %u and [%s] in (SELECT [%s] from %s WHERE [%s] = %u)",
                             table, column, "COMPID", compId, "PLRID", "PLRID", "ROSTERS", "TMID", team.GetValue())
          : platform::Format("UPDATE %s SET [%s] = 0 WHERE [%s] = %u", table, column, "COMPID", compId);
  // Errors are not caught here and reach the caller.
  GTavrixSeasonDBClient::GetSeasonDB()->Execute(sql, platform::dbFailOnError);
}

void CTavrixDBActiveComp::SaveEntryMode(uint8_t mode) {
  platform::CTransaction transaction(m_db);
  // Set before the test below, which must judge the new mode and not the old one. Removing the
  // digest and saving the record share the transaction.
  m_open.SetEntryMode(mode);
  if (!m_open.IsPlaybyPlay()) ForgetFileDigest();
  m_open.SetRecord();
  transaction.Commit();
}

void CTavrixDBActiveComp::HoldRowWrites(std::optional<platform::CHeldRowWrites>& held) {
  // Without an open database the caller's object is left untouched.
  if (m_db.IsOpen()) held.emplace(m_db);
}

std::optional<platform::CTransaction> CTavrixDBActiveComp::BeginPlayWrites() {
  if (!m_db.IsOpen()) return std::nullopt;
  try {
    // Builds the transaction directly inside the optional, so no temporary transaction is made and
    // then copied or moved.
    return std::optional<platform::CTransaction>(std::in_place, m_db);
  } catch (const platform::CException& e) {
    ShowExceptionMessage(e);
    return std::nullopt;
  }
}
