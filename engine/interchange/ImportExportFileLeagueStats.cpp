// A league import's saving of period and statistics rows: before a section
// is saved, the rows the file replaces are deleted (those of the reporting
// team, or of the conference teams, and of the teams without a report of
// their own); then each record is saved, or skipped where a team that
// reports for itself already has its own rows.
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/lists/IdLists.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Text.h"

namespace {

constexpr const char* kOpponents = "Opponents.";
// The tables whose rows a league import replaces, by class, as SQL names them.
constexpr std::string_view kPeriodTables[] = {"PERIODS", "PERIODTOTALS"};
constexpr std::string_view kStatisticsTables[] = {"SEASON",     "STBATTING",     "STPITCHING", "STPITCHING_GM",
                                                  "STFIELDING", "PARTICIPATION", "INGAME"};

// The class decides how a section is treated: period and statistics rows are replaced, while
// records of the other two classes are not saved by this path.
enum class ETableClass { kPeriod, kCompetition, kStatistics, kOther };

struct STableClass {
  ETableClass m_eClass;
  std::string m_sTable;  // the list's spelling; "" for the other classes
};

// The comparison ignores case, but the result carries the list's spelling. Later code relies on
// that when it puts the name into SQL or compares it exactly, as with "STPITCHING".
STableClass ClassOf(const std::string& table) {
  for (std::string_view name : kPeriodTables)
    if (platform::EqualsNoCase(name, table)) return {ETableClass::kPeriod, std::string(name)};
  for (std::string_view name : kStatisticsTables)
    if (platform::EqualsNoCase(name, table)) return {ETableClass::kStatistics, std::string(name)};
  if (platform::EqualsNoCase(table, "COMPETITIONS")) return {ETableClass::kCompetition, {}};
  return {ETableClass::kOther, {}};
}

uint32_t ReadId(const std::string& text) { return static_cast<uint32_t>(std::atol(text.c_str())); }

// A period number: the whole text (blanks around it aside) as a number.
bool ReadPeriodNumber(const std::string& text, int32_t& period) {
  // The number must reach to the end of the text: " 3 " is read as 3, while "3a" and an empty text
  // are refused. period may have been written even when the result is false, so it counts only on
  // success.
  const std::string trimmed = platform::Trim(text);
  const char* end = trimmed.data() + trimmed.size();
  const auto [stop, error] = std::from_chars(trimmed.data(), end, period);
  return !trimmed.empty() && error == std::errc() && stop == end;
}

platform::CDaoDatabase& SeasonDB() { return *GTavrixSeasonDBClient::GetSeasonDB(); }

int32_t ReadInt(CTavrixDBGenericRecordset& rows, const char* column) {
  platform::COleVariant value;
  rows.GetFieldValue(std::string(column), value);
  return CTavrixOleVariant(value).GetValueAsInt();
}

// The team's active players and its pseudo-player, joined with ", ".
std::string TeamPlayerIds(uint32_t team) {
  // Statistics rows are found through their player, so this list is how a team's rows are picked
  // out. It is empty for a team without players, and callers must test for that before they put it
  // into an IN list.
  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArray(players, TTmID(team), 1, nullptr, 1);
  platform::StringArray ids;
  for (const CTavrixDBPlayerRec& player : players) ids.push_back(std::to_string(player.GetAutoNumber()));
  return platform::Join(ids, ", ");
}

std::string JoinIds(const std::vector<uint32_t>& ids) { return BuildCompIdArrayString(ids, ","); }

}  // namespace

// Gives season ids, not the file's, ready for an IN list; the text is empty when no team is of
// that kind.
std::string CTavrixImportExportFile::TeamsOfKindAsString(eQelTeamType kind) const {
  std::vector<uint32_t> teams;
  for (const auto& entry : m_aImportTeams)
    if (entry->m_eTeamType == kind) teams.push_back(entry->m_nDatabaseId);
  return JoinIds(teams);
}

std::string CTavrixImportExportFile::GetNonConferenceTeamsAsString() const {
  return TeamsOfKindAsString(kQelTeamNonConference);
}

std::string CTavrixImportExportFile::GetNonReportingTeamsAsString() const {
  return TeamsOfKindAsString(kQelTeamNonReporting);
}

// Saves one section in two steps: the rows the file replaces are deleted in one go, then each
// record is tested and added. Returns 0 as soon as a record ends the import, otherwise 1.
int CTavrixImportExportFile::AddEntireSectionLeague(const std::string& sectionName, CTavrixDBGenericRecordset& rows,
                                                    const std::string& keyColumn) {
  const int section = m_sections.GetSectionNumFromString(sectionName);
  // The decisions hold for one section only, because each is based on the rows of that section's
  // table.
  m_mapLeagueRowDecisions.clear();
  // The deletion goes by table, game and team, so running it for an "Opponents." section as well
  // would also take rows that an earlier section had just put into the same table. The test of
  // each record below still applies.
  if (sectionName.find(kOpponents) == std::string::npos) DeleteStatsToUpdateLeague(section, -1);
  platform::StringArray columns;
  m_sections.GetSectionFieldNames(sectionName, columns);
  const int records = m_sections.GetNumDataRecords(section);
  for (int record = 0; record < records; ++record) {
    // Only 1 lets a record through; 0, 254 and 255 all skip it.
    if (DeleteStatsToUpdateLeague(section, record) != 1) continue;
    rows.AddNew();
    const ERecordSave saved = SaveRecordFields(rows, sectionName, keyColumn, columns, record);
    if (saved == ERecordSave::kEnded) return 0;
    // A row begun with AddNew is stored only by Update, so a record that was not saved leaves
    // nothing behind.
    if (saved == ERecordSave::kSaved) rows.Update();
  }
  return 1;
}

// Does two jobs, told apart by record. Below 0 it deletes the section's replaceable rows in all
// games of m_aCompIds and returns 1. From 0 on it decides whether that record is to be saved, and
// may delete a single older row to make room for it.
int CTavrixImportExportFile::DeleteStatsToUpdateLeague(int section, int record) {
  const STableClass table = ClassOf(m_sections.GetSectionTableName(section, 0));
  const bool conference = m_nConferenceId != 0;
  if (record < 0) {
    const std::string games = JoinIds(m_aCompIds);
    platform::StringArray teamLists;
    // Without games the lists would read IN (), so nothing is deleted.
    if (table.m_eClass == ETableClass::kPeriod && !m_aCompIds.empty()) {
      if (!conference)
        SeasonDB().Execute(platform::Format("DELETE * FROM %s WHERE [%s] IN (%s) AND [%s] = %d", table.m_sTable.c_str(),
                                            "COMPID", games.c_str(), "TMID", static_cast<int32_t>(m_nTeamId)));
      // In a team import the reporting team's rows went with the statement above, so only the
      // non-conference and non-reporting teams are left. In a conference import the header teams
      // take the first place.
      teamLists = {conference ? JoinIds(m_aHeaderTeamIds) : GetNonConferenceTeamsAsString(),
                   GetNonReportingTeamsAsString()};
      for (const std::string& teams : teamLists) {
        // An empty list is passed over, as it would make the SQL invalid.
        if (teams.empty()) continue;
        SeasonDB().Execute(platform::Format("DELETE * FROM %s WHERE [%s] IN (%s) AND [%s] in (%s)",
                                            table.m_sTable.c_str(), "COMPID", games.c_str(), "TMID", teams.c_str()));
      }
    } else if (table.m_eClass == ETableClass::kStatistics) {
      if (conference)
        teamLists = {JoinIds(m_aHeaderTeamIds), GetNonReportingTeamsAsString()};
      else
        teamLists = {std::to_string(m_nTeamId), GetNonConferenceTeamsAsString(), GetNonReportingTeamsAsString()};
      for (const std::string& teams : teamLists) DeletePlayerStatsByTeam(table.m_sTable, teams, games);
    }
    return 1;
  }

  if (table.m_eClass == ETableClass::kCompetition) return 255;
  if (table.m_eClass == ETableClass::kOther) return 254;
  // The rows of these kinds of team come from the file.
  const int kind = RecordTeamType(section, record);
  // Rows of these teams were deleted up front, so their records are saved without a further test.
  // In a team import they are the reporting, non-conference and non-reporting teams, in a
  // conference import the conference and non-reporting ones.
  if (kind == kQelTeamNonReporting || kind == (conference ? kQelTeamConference : kQelTeamReporting) ||
      (!conference && kind == kQelTeamNonConference))
    return 1;
  // A limit of 0 only counts and never deletes. Another team's period row is added when the season
  // has none for that game and period; a result of -1, for a row that can't be mapped, skips the
  // record too.
  if (table.m_eClass == ETableClass::kPeriod) return GetNumRecordsInMasterMDBAndDelete(section, record, 0) == 0 ? 1 : 0;
  // Another team keeps its own rows of a game when it had two or more; one
  // it had is replaced by the file's rows. Decided once per game and team,
  // on the rows the season had before the section's.
  uint32_t game = 0;
  uint32_t team = 0;
  // Without a game and team there is nothing to compare with, so the record goes on to the save.
  if (!StatisticsRowOwner(section, record, game, team)) return 1;
  // Say the season had one row for the team. The first record deletes it and stores 1, and the
  // team's other records reuse that 1. Counting again for the second record would find the row
  // just saved for the first one and delete it.
  const auto [decision, first] = m_mapLeagueRowDecisions.try_emplace({game, team}, 0);
  if (first) decision->second = GetNumRecordsInMasterMDBAndDelete(section, record, 1) <= 1 ? 1 : 0;
  return decision->second;
}

// Finds the season's game and team of a statistics record. The team comes from the mapped player,
// not from a field of the record. Both values are set in any case, but are of use together only
// when the result is 1.
int CTavrixImportExportFile::StatisticsRowOwner(int section, int record, uint32_t& game, uint32_t& team) const {
  game = GetMasterValueFromImportValue("COMPETITIONS", "COMPID", m_sections.GetSectionData(section, "COMPID", record));
  const uint32_t player =
      GetMasterValueFromImportValue("ROSTERS", "PLRID", m_sections.GetSectionData(section, "PLRID", record));
  team = player == 0 ? 0 : TPlrID(player).GetTeam().GetValue();
  return game != 0 && team != 0 ? 1 : 0;
}

// Counts the season's rows that stand against a record and deletes them when there is at least one
// and no more than deleteLimit. Statistics are counted for the whole team in the game, periods for
// one team and period. The result is the count before the deletion, or -1 when the record can't be
// mapped or the table is of another class.
int CTavrixImportExportFile::GetNumRecordsInMasterMDBAndDelete(int section, int record, int deleteLimit) {
  const STableClass table = ClassOf(m_sections.GetSectionTableName(section, 0));
  if (table.m_eClass == ETableClass::kStatistics) {
    uint32_t game = 0;
    uint32_t team = 0;
    if (!StatisticsRowOwner(section, record, game, team)) return -1;
    const std::string players = TeamPlayerIds(team);
    // A team without players can't have rows of its own, and an empty IN list would be invalid.
    if (players.empty()) return 0;
    const std::string where = platform::Format(" FROM %s WHERE %s = %d AND %s IN (%s)", table.m_sTable.c_str(),
                                               "COMPID", static_cast<int32_t>(game), "PLRID", players.c_str());
    CTavrixDBGenericRecordset rows("SELECT PLRID" + where, 0, 1);
    int count = 0;
    uint32_t firstPlayer = 0;
    // The first player is kept for the pitching test below, which matters only when there is
    // exactly one row.
    for (; !rows.IsEOF(); rows.MoveNext(), ++count)
      if (count == 0) firstPlayer = static_cast<uint32_t>(ReadInt(rows, "PLRID"));
    rows.Close();
    // When the single pitching row belongs to a real player, the count is raised to 2. That puts
    // it above a limit of 1, so the row is not deleted, and the caller, which accepts at most 1,
    // skips the file's rows for that team.
    const bool pitching = table.m_sTable == "STPITCHING" || table.m_sTable == "STPITCHING_GM";
    // A real pitcher's single row is a row of its own statistics: kept.
    if (deleteLimit >= count && count == 1 && pitching && firstPlayer != TTmID(team).GetTeamPlayer().GetValue())
      count = 2;
    // With a limit of 1, one row is deleted, while two or more stay.
    if (deleteLimit >= count && count > 0) SeasonDB().Execute("DELETE *" + where);
    return count;
  }
  if (table.m_eClass == ETableClass::kPeriod) {
    const uint32_t game =
        GetMasterValueFromImportValue("COMPETITIONS", "COMPID", m_sections.GetSectionData(section, "COMPID", record));
    const uint32_t team = GetMasterTMIDFromImportTMID(m_sections.GetSectionData(section, "TMID", record));
    int32_t period = 0;
    // All three parts of the key are needed; a period text that is no number gives -1 rather than
    // a match with period 0.
    if (game == 0 || team == 0 || !ReadPeriodNumber(m_sections.GetSectionData(section, "PERIODNUM", record), period))
      return -1;
    const std::string where = " FROM " + table.m_sTable + " WHERE TMID = ? AND COMPID = ? AND PERIODNUM = ?";
    // The order must follow the question marks in the text above: team, game, period. The count
    // and the deletion share both, so they apply to the same rows.
    const std::vector<platform::COleVariant> values{platform::COleVariant(static_cast<int32_t>(team)),
                                                    platform::COleVariant(static_cast<int32_t>(game)),
                                                    platform::COleVariant(period)};
    platform::CRecordset rows(&SeasonDB());
    rows.Open(platform::dbOpenSnapshot, "SELECT COUNT(*) AS ROWCOUNT" + where, 0, values);
    const int count = CTavrixOleVariant(rows.GetFieldValue("ROWCOUNT")).GetValueAsInt();
    rows.Close();
    if (deleteLimit >= count && count > 0) SeasonDB().Execute("DELETE *" + where, values);
    return count;
  }
  return -1;
}

// Deletes, team by team, the rows of the team's players in the given games. Both lists are
// comma-separated season ids. Teams without players, and an empty list of games, are passed over,
// because either would leave an empty IN list.
int CTavrixImportExportFile::DeletePlayerStatsByTeam(const std::string& table, const std::string& teamIds,
                                                     const std::string& compIds) {
  std::vector<uint32_t> teams;
  LoadDWordIdArrayFromString(teams, teamIds, ",");
  for (const uint32_t team : teams) {
    const std::string players = TeamPlayerIds(team);
    if (compIds.empty() || players.empty()) continue;
    SeasonDB().Execute(platform::Format("DELETE * FROM %s WHERE %s IN (%s) AND %s in (%s)", table.c_str(), "COMPID",
                                        compIds.c_str(), "PLRID", players.c_str()));
  }
  return 1;
}

// Finds out which kind of team a record belongs to. The kinds are looked up by the file's team id,
// so a player is followed to his season id and from there back to his ROSTERS record, whose TMID
// is again the file's. A record without a player id uses its own TMID. A player that can't be
// traced leaves the team at 0; the TMID of the record is then not consulted.
int CTavrixImportExportFile::RecordTeamType(int section, int record) {
  if (section < 0) return kQelTeamNone;
  uint32_t team = 0;
  const uint32_t filePlayer = ReadId(m_sections.GetSectionData(section, "PLRID", record));
  if (filePlayer != 0) {
    const uint32_t player = GetMasterValueFromImportValue("ROSTERS", "PLRID", filePlayer);
    const int rosterRecord = player == 0 ? -1 : m_sections.GetRecordFromMasterValue("ROSTERS", player);
    if (rosterRecord >= 0) team = ReadId(m_sections.GetSectionData("ROSTERS", "TMID", rosterRecord));
  } else {
    team = ReadId(m_sections.GetSectionData(section, "TMID", record));
  }
  for (const auto& entry : m_aImportTeams)
    if (entry->m_nImportId == team) return entry->m_eTeamType;
  return kQelTeamNone;
}

// Gives each period that has a row for only one of the game's two teams a row for the other. If
// game 7 is between home team 11 and visitor 12, and period 3 has a row for 11 only, a row with 7,
// 3 and 12 is added. Both period tables are treated in the same way, one after the other.
int CTavrixImportExportFile::BalancePeriodRecords() {
  if (m_aCompIds.empty()) return 1;
  const std::string games = JoinIds(m_aCompIds);
  for (std::string_view name : kPeriodTables) {
    const std::string table(name);
    // The order by game and period is essential: the loop below takes neighbouring rows as one
    // group and would see a scattered period as several incomplete ones.
    CTavrixDBGenericRecordset rows(platform::Format("SELECT * FROM %s WHERE [%s] IN (%s) ORDER BY %s, %s, %s",
                                                    table.c_str(), "COMPID", games.c_str(), "COMPID", "PERIODNUM",
                                                    "TMID"),
                                   0, 1);
    struct SGroup {
      int32_t m_nCompId = 0;
      int32_t m_nPeriod = 0;
      uint32_t m_nHome = 0;
      uint32_t m_nVisitor = 0;
      bool m_bHomeSeen = false;
      bool m_bVisitorSeen = false;
    } group;
    const auto closeGroup = [&] {
      // Equal flags mean that both teams have a row or that neither has one; only a period with
      // exactly one of them is completed.
      if (group.m_bHomeSeen == group.m_bVisitorSeen) return;
      const uint32_t missing = group.m_bHomeSeen ? group.m_nVisitor : group.m_nHome;
      // A missing id of 0 comes from a game that could not be read or has no such team, and no row
      // is made for it.
      if (group.m_nCompId == 0 || group.m_nPeriod == 0 || missing == 0) return;
      // Only the key columns are given, so the new row carries no score of its own.
      SeasonDB().Execute("INSERT INTO " + table + " (COMPID, PERIODNUM, TMID) VALUES (?, ?, ?)",
                         {platform::COleVariant(group.m_nCompId), platform::COleVariant(group.m_nPeriod),
                          platform::COleVariant(static_cast<int32_t>(missing))});
    };
    bool started = false;
    for (; !rows.IsEOF(); rows.MoveNext()) {
      const int32_t compId = ReadInt(rows, "COMPID");
      const int32_t period = ReadInt(rows, "PERIODNUM");
      const uint32_t team = static_cast<uint32_t>(ReadInt(rows, "TMID"));
      // A change of game or period ends the group. The flag is needed for the first row, when
      // there is no earlier group to close.
      if (!started || compId != group.m_nCompId || period != group.m_nPeriod) {
        if (started) closeGroup();
        started = true;
        const bool sameGame = compId == group.m_nCompId;
        // The teams are carried over while the game stays the same, so its record is read once and
        // not for each period.
        group = {compId, period, sameGame ? group.m_nHome : 0, sameGame ? group.m_nVisitor : 0, false, false};
        if (!sameGame) {
          CTavrixDBCompRec game;
          game.SetAutoNumber(static_cast<uint32_t>(compId));
          if (game.GetRecord()) {
            group.m_nHome = game.GetHomeTMID();
            group.m_nVisitor = game.GetVisitorTMID();
          }
        }
      }
      // A team id of 0 never counts as seen, or it would match the 0 of a game whose teams are
      // unknown.
      group.m_bHomeSeen = group.m_bHomeSeen || (team != 0 && team == group.m_nHome);
      group.m_bVisitorSeen = group.m_bVisitorSeen || (team != 0 && team == group.m_nVisitor);
    }
    rows.Close();
    // The loop closes a group only when the next one begins, so the last group is closed here. A
    // table without rows has no group to close.
    if (started) closeGroup();
  }
  return 1;
}
