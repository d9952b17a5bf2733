/*
 * Writes pages with one player's statistics game by game, either for a whole team or for a single
 * player. The ExportFile of each report class picks one of two export routines, which run the base
 * step and then print inside the WriteReportPage callback. There PrintTable queries and draws the
 * games, then calls itself once for the totals. The routines share state through members:
 * m_plridPlayer must name the player before PrintTable runs, and PrintTable must fill m_Columns
 * before AddGameByGameQuery reads it.
 */
#include "soccer/reports/gamebygame/GameByGame.h"

#include <algorithm>
#include <vector>

#include "engine/database/query/RecordSet.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"
#include "soccer/reports/SocStatExpressions.h"

using namespace soc_stat;

namespace {

// The printed columns of the two tables with the opponent.
constexpr int kGoalkeeperColumns = 13;
// Both counts must match the column builders called with the opponent, since the title cell spans
// them. BuildPlayerColumns adds eleven columns itself, which leaves six for AddCardAndKickColumns;
// the goalkeeper set adds four, which leaves nine for AddGoalkeepingColumns.
constexpr int kPlayerColumns = 17;

// The team's active players by jersey, its pseudo-player last.
std::vector<CTavrixDBPlayerRec> TeamPlayers(const TTmID& team) {
  std::vector<CTavrixDBPlayerRec> players;
  const platform::StringArray sort = {"NUMBER"};
  CTavrixDBPlayerRec::GetArray(players, team, 1, &sort, 1);
  return players;
}

}  // namespace

CVXSocPOGameByGame::CVXSocPOGameByGame(int reportID) : CVXSocPrintOut(reportID) {}

CVXSocPOGameByGame::~CVXSocPOGameByGame() = default;

// The result of the base step is dropped here, so the export routines below call the
// CVXSocPrintOut version directly and can stop when it gives 0.
int CVXSocPOGameByGame::ExportFile(int format, TTmID team) {
  CVXSocPrintOut::ExportFile(format, team);
  return 1;
}

CTavrixPOColumnArray CVXSocPOGameByGame::BuildGoalkeeperColumns(int withOpponent) {
  CTavrixPOColumnArray columns;
  columns.AddColumn("DATE", "Date", SQL_FIRST, "", POJ_LEFT);
  // The opponent belongs only to the set used for drawing; the set that forms the SQL is built
  // without it.
  if (withOpponent) columns.AddColumn("OPPTEAMSHORT", "Opponent", SQL_NONE, "", POJ_LEFT);
  columns.AddColumn("COMPGOALIEPLAYED", "GP", SQL_SUM, "");
  columns.AddColumn("COMPGOALIESTARTED", "GS", SQL_SUM, "");
  AddGoalkeepingColumns(columns, "Save%");
  return columns;
}

CTavrixPOColumnArray CVXSocPOGameByGame::BuildPlayerColumns(int withOpponent) {
  CTavrixPOColumnArray columns;
  columns.AddColumn("DATE", "Date", SQL_FIRST, "", POJ_LEFT);
  if (withOpponent) columns.AddColumn("OPPTEAMSHORT", "Opponent", SQL_NONE, "", POJ_LEFT);
  columns.AddColumn("COMPPLAYED", "GP", SQL_SUM, "");
  columns.AddColumn("COMPSTARTED", "GS", SQL_SUM, "");
  // PrintAveragesRow reads G, A, POINTS, TOT_SHOTS and COMPPLAYED back by these field names, so
  // rename them in both places.
  columns.AddColumn("G", "G", SQL_SUM, "");
  columns.AddColumn("A", "A", SQL_SUM, "");
  columns.AddColumn("POINTS", "Pts", SQL_SUM, kPoints);
  columns.AddColumn("TOT_SHOTS", "Sh", SQL_NONE, kTotalShots);
  columns.AddColumn("SHOT_PCT", "G/Sh", SQL_SUM, kShotPct, POJ_RIGHT, 3);
  columns.AddColumn("SOG", "SOG", SQL_SUM, "");
  columns.AddColumn("SOG_PCT", "SOG/Sh", SQL_SUM, kSogPct, POJ_RIGHT, 3);
  AddCardAndKickColumns(columns);
  return columns;
}

void CVXSocPOGameByGame::AddGameByGameQuery(CTavrixRecordSet* query, int totalsRow) {
  m_Columns.FormatSQLBasic(*query, 1);
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  query->AddTable(database, "ROSTERS");
  query->AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  query->AddTableSeasonPlayed();
  query->AddTableOpponents(m_tmidTeam.GetValue());
  query->AddWhereCriteria(platform::Format("%s.%s in (%s)", "SEASON", "COMPID", GetCompIDString().c_str()));
  query->AddWhereCriteria(
      platform::Format("%s.%s = %d", "ROSTERS", "PLRID", static_cast<int>(m_plridPlayer.GetValue())));
  // Grouping by player alone folds all the selected games into one totals row. Adding date and
  // COMPID gives a row per game and keeps two games on the same day apart.
  query->AddGroupByField("PLRID", "SEASON");
  if (!totalsRow) {
    query->AddGroupByField("DATE");
    query->AddGroupByField("COMPID", "SEASON");
  }
}

void CVXSocPOGameByGame::PrintGoalkeeperTable(int totalsRow) { PrintTable(totalsRow, true); }

void CVXSocPOGameByGame::PrintPlayerTable(int totalsRow) { PrintTable(totalsRow, false); }

void CVXSocPOGameByGame::PrintTable(int totalsRow, bool goalkeeper) {
  CTavrixRecordSet query(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  m_Columns = goalkeeper ? BuildGoalkeeperColumns(0) : BuildPlayerColumns(0);
  AddGameByGameQuery(&query, totalsRow);
  query.AddOrderByField("DATE");
  query.OpenBuildString(4, 8);
  const CTavrixPOColumnArray drawing = goalkeeper ? BuildGoalkeeperColumns(1) : BuildPlayerColumns(1);
  // The totals call returns before StartTable: its rows go into the table that the outer call has
  // open, and the outer call closes it.
  if (totalsRow) {
    PrintColumnTable(drawing, query, 1, 0, 2, 0);
    if (!goalkeeper) PrintAveragesRow(&query);
    return;
  }
  StartTable("95%", 0, 0, 0, 0);
  StartStandardRow();
  // Jersey 9, last name Rivera and first name Ana give "#9 Rivera, Ana".
  const std::string title = "#" + Escape(m_plridPlayer.GetJerseyNumber()) + " " + Escape(m_plridPlayer.GetLastName()) +
                            ", " + Escape(m_plridPlayer.GetFirstName());
  AddBoldCell(title, "CENTER", 1, goalkeeper ? kGoalkeeperColumns : kPlayerColumns, "TOP", "");
  EndRow();
  AddBlankRows(1);
  PrintColumnTable(drawing, query, 0, 0, 0, 0);
  AddHorizontalRule(kPlayerColumns, 1, 1, 0);
  PrintTable(1, goalkeeper);
  EndTable();
}

void CVXSocPOGameByGame::PrintAveragesRow(CTavrixRecordSet* totals) {
  // The record set has already been used to draw the Total row, so it is moved back to its first
  // record.
  if (!totals->MoveFirst() || totals->IsEOF()) return;
  const int games = totals->GetFieldValueAsInt("COMPPLAYED");
  // Without games there is no row, which also avoids dividing by zero.
  if (games <= 0) return;
  const auto average = [&](const char* field) {
    return platform::Format("%.2f", static_cast<float>(totals->GetFieldValueAsInt(field)) / static_cast<float>(games));
  };
  StartStandardRow();
  // Four cells fill the date, opponent, GP and GS columns, so the averages land under G, A, Pts
  // and Sh. With 5 points in 3 games the third average is 1.67.
  AddTextCell("", "LEFT");
  AddBoldTextCell("AVG/GM", "LEFT");
  AddTextCell("", "LEFT");
  AddTextCell("", "LEFT");
  for (const char* field : {"G", "A", "POINTS", "TOT_SHOTS"}) AddTextCell(average(field), "RIGHT");
  EndRow();
}

int CVXSocPOGameByGame::ExportTeamPlayers(int format, TTmID team, bool goalkeepers) {
  const platform::CWaitCursor wait;
  if (!CVXSocPrintOut::ExportFile(format, team)) return 0;
  return WriteReportPage(team.GetValue(), [this, goalkeepers] {
    // The query runs once, before the loop. For field players the list stays empty and is not
    // consulted.
    const std::vector<uint32_t> keptGoal = goalkeepers ? KeptGoalInSeason() : std::vector<uint32_t>();
    for (const CTavrixDBPlayerRec& player : TeamPlayers(m_tmidTeam)) {
      const uint32_t id = player.GetAutoNumber();
      if (goalkeepers && std::find(keptGoal.begin(), keptGoal.end(), id) == keptGoal.end()) continue;
      // PrintTable takes its player from this member, so it is set anew for each table and keeps
      // the last one printed.
      m_plridPlayer = TPlrID(id);
      PrintTable(0, goalkeepers);
      Write("<br>");
    }
  });
}

std::vector<uint32_t> CVXSocPOGameByGame::KeptGoalInSeason() {
  CTavrixRecordSet query(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  query.AddField("PLRID");
  query.AddTable(GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string(), "SEASON");
  // One value above zero is enough. Neither the selected games nor the team limit the query: a
  // keeper whose only time in goal was in an unselected game still counts, and the caller's loop
  // over TeamPlayers leaves out other teams.
  query.AddWhereCriteria("GA", ">", 0u, 1, -1);
  query.AddWhereCriteria("SHO", ">", 0u, 0);
  query.AddWhereCriteria("PLAYED_GL", ">", 0u, 0);
  query.AddWhereCriteria("SV", ">", 0u, 0, 1);
  query.AddGroupByField("PLRID");
  query.OpenBuildString(4, 8);
  std::vector<uint32_t> players;
  // A double holds every 32-bit id exactly, while a signed int could not hold those above
  // 2147483647.
  for (; !query.IsEOF(); query.MoveNext()) players.push_back(static_cast<uint32_t>(query.GetFieldValueAsDouble("PLRID")));
  return players;
}

int CVXSocPOGameByGame::ExportChosenPlayer(int format, TTmID team, bool goalkeeper) {
  // The team is set before the user may be asked for a player, because the base step runs only
  // after that. A player already set skips the question.
  m_tmidTeam = team;
  if (!m_plridPlayer.IsValid() && !GetPlayerForReport()) return 0;
  const platform::CWaitCursor wait;
  if (!CVXSocPrintOut::ExportFile(format, team)) return 0;
  return WriteReportPage(m_plridPlayer.GetValue(), [this, goalkeeper] { PrintTable(0, goalkeeper); });
}

CVXSocPOGbgPlayer::CVXSocPOGbgPlayer(int reportID) : CVXSocPOGameByGame(reportID) {}

CVXSocPOGbgPlayer::~CVXSocPOGbgPlayer() = default;

int CVXSocPOGbgPlayer::ExportFile(int format, TTmID team) { return ExportTeamPlayers(format, team, false); }

CVXSocPOGbgGoalie::CVXSocPOGbgGoalie(int reportID) : CVXSocPOGameByGame(reportID) {}

CVXSocPOGbgGoalie::~CVXSocPOGbgGoalie() = default;

int CVXSocPOGbgGoalie::ExportFile(int format, TTmID team) { return ExportTeamPlayers(format, team, true); }

CVXSocPOGbgIndividual::CVXSocPOGbgIndividual(int reportID) : CVXSocPOGameByGame(reportID) {}

CVXSocPOGbgIndividual::~CVXSocPOGbgIndividual() = default;

int CVXSocPOGbgIndividual::ExportFile(int format, TTmID team) { return ExportChosenPlayer(format, team, false); }

CVXSocPOGbgIndGoalie::CVXSocPOGbgIndGoalie(int reportID) : CVXSocPOGameByGame(reportID) {}

CVXSocPOGbgIndGoalie::~CVXSocPOGbgIndGoalie() = default;

// The flag only selects the goalkeeper columns; KeptGoalInSeason is not asked, so any chosen
// player gets this table.
int CVXSocPOGbgIndGoalie::ExportFile(int format, TTmID team) { return ExportChosenPlayer(format, team, true); }
