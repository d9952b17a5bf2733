// The soccer team and conference season-to-date files: after the engine's
// header, TEAMS and ROSTERS, the games, their period tables and the
// game-by-game statistics of the own side and of the opponents.
#include "engine/database/conferences/Conference.h"
#include "engine/database/lists/IdLists.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/Prompt.h"
#include "soccer/interchange/SocImportExportFile.h"

namespace {

constexpr char kGameTablesQuery[] = "SELECT * FROM %s WHERE [%s] IN (%s)";
constexpr const char* kGameTables[] = {"COMPETITIONS", "PERIODS", "PERIODTOTALS"};
constexpr char kSeasonTable[] = "SEASON";
// Put before the table name, it gives the opponents' section the name Opponents.SEASON, apart from
// the own side's SEASON.
constexpr char kOpponentsPrefix[] = "Opponents.";
// The statistics summed over a player's period rows, after PLAYED and STARTED.
constexpr const char* kSummedColumns[] = {
    "MINUTES", "SNOG",     "SOG",      "G",        "POST",      "CROSSBAR",   "A",          "OG",
    "GWG",     "CK",       "PKM",      "PKA",      "OFFSIDE",   "F",          "YC",         "RC",
    "B",       "SV",       "GA",       "SHO",      "PKF",       "PKB",        "WIN",        "LOSS",
    "TIE",     "USERDEF1", "USERDEF2", "USERDEF3", "PLAYED_GL", "STARTED_GL", "MINUTES_NGL"};

}  // namespace

int CVXSocImportExportFile::ExportTavrixTeamSeasonToDateFile(const std::string& path, const TTmID& team, int format,
                                                             int quiet) {
  // The XML form is written by its own method, and this branch comes before the engine's export so
  // that the text file is not started for it.
  if (format == kSeasonXmlFormat) return ExportTeamSeasonToDateXml(path, team, quiet);
  if (!CTavrixImportExportFile::ExportTavrixTeamSeasonToDateFile(path, team)) return 0;
  return WriteSeasonToDateGames(team);
}

int CVXSocImportExportFile::ExportTavrixConfSeasonToDateFile(const std::string& path, uint32_t conferenceId,
                                                             int format) {
  // There is no XML form for a conference, so the request ends with 0 before anything is written.
  if (format == kSeasonXmlFormat) return 0;
  if (!CTavrixImportExportFile::ExportTavrixConfSeasonToDateFile(path, conferenceId)) return 0;
  return WriteSeasonToDateGames(TTmID());
}

// Works on m_aCompIds and m_file as the engine's export leaves them, so it has to run after that
// call. An invalid team stands for the conference export.
int CVXSocImportExportFile::WriteSeasonToDateGames(const TTmID& team) {
  const std::string games = BuildCompIdArrayString(m_aCompIds, ",");
  std::string text;
  for (const char* table : kGameTables)
    text += BuildExportSection(platform::Format(kGameTablesQuery, table, TCompID::kDBField, games.c_str()), table);
  text += BuildSeasonToDateStatsSection(team, 1);
  text += BuildSeasonToDateStatsSection(team, 0);
  m_file.WriteString(text);
  m_file.Close();
  platform::ShowMessage("Successfully exported file!!!", {}, platform::MB_OK);
  return 1;
}

std::string CVXSocImportExportFile::BuildSeasonToDateStatsSection(const TTmID& team, int ownSide) {
  CTavrixRecordSet recordset(GTavrixSeasonDBClient::GetOpenSeasonName(),
                             GTavrixNameGenerator::GetCommonTavrixAppPath());
  FormatSQLSeasonToDateStats(recordset, team, ownSide, TCompID());
  // The query must be open before the section is built, because both the header and the rows are
  // read from the recordset.
  recordset.OpenBuildString(platform::dbOpenSnapshot, 0);
  const std::string name = ownSide ? std::string(kSeasonTable) : std::string(kOpponentsPrefix) + kSeasonTable;
  std::string section = BuildExportTableHeader(recordset, name);
  section += BuildExportRecordsetData(recordset, ownSide ? 0 : 1, kSeasonTable);
  recordset.Close();
  return section;
}

// Collapses the period rows of SEASON. The own side gets one row per player and game, the
// opponents one row per game with all their players together. A valid compId limits the query to
// that game; otherwise the games in m_aCompIds count.
void CVXSocImportExportFile::FormatSQLSeasonToDateStats(CTavrixRecordSet& recordset, const TTmID& team, int ownSide,
                                                        TCompID compId) {
  recordset.AddField("SEASON.COMPID");
  // The rows no longer belong to one period, so the period number is the constant 1.
  recordset.AddField("PERIODNUM", SQL_EXPRESSION, "1");
  // The opponents are not grouped by player, and Jet refuses a plain column outside the grouping,
  // so the first PLRID stands in for them.
  recordset.AddField("SEASON.PLRID", ownSide ? SQL_NONE : SQL_FIRST);
  // The maximum keeps a flag from growing with the periods: rows of 1, 1 and 0 give 1, where a sum
  // would give 2.
  recordset.AddField("PLAYED", SQL_MAX);
  recordset.AddField("STARTED", SQL_MAX);
  for (const char* column : kSummedColumns) recordset.AddField(column, SQL_SUM);

  const std::string database =
      GTavrixNameGenerator::GetSeasonDBPath(GTavrixSeasonDBClient::GetOpenSeasonName()).string();
  recordset.AddTable(database, "ROSTERS");
  recordset.AddTable(database, kSeasonTable, "PLRID", "ROSTERS", "PLRID");

  std::vector<uint32_t> teams(1, team.GetValue());
  // Without a valid team the conference's teams are loaded into the list, provided a conference id
  // is set.
  if (!team.IsValid() && m_nConferenceId)
    CTavrixConference(m_nConferenceId, GTavrixSeasonDBClient::GetOpenSeasonName()).GetTeamIdArray(teams);
  // Teams 4 and 9 give IN (4,9) for the own side and NOT IN (4,9) for the opponents. In a
  // conference file, a game between two member teams therefore adds no opponents' row.
  recordset.AddWhereCriteria(platform::Format(ownSide ? "%s.%s IN (%s)" : "%s.%s NOT IN (%s)", "ROSTERS", "TMID",
                                              BuildCompIdArrayString(teams, ",").c_str()));
  const std::vector<uint32_t> games = compId.IsValid() ? std::vector<uint32_t>(1, compId.GetValue()) : m_aCompIds;
  recordset.AddCompIDArrayWhere(BuildCompIdArrayString(games, ","));

  if (ownSide) recordset.AddGroupByField("SEASON.PLRID");
  recordset.AddGroupByField("SEASON.COMPID");
}
