/*
 * Writes a two-sided comparison of a team and its opponents. Two queries that differ only in the
 * team criterion fill two sets of ready-made texts, and the table is then printed from those texts
 * alone. Attendance comes from a separate walk through the games, whose rows go into the same open
 * table. The period block and the team's records close the page. The texts start at "0", so a side
 * without data still prints a figure.
 */
#include "soccer/reports/season/CumTeam.h"

#include <cstdlib>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"
#include "soccer/reports/SocStatExpressions.h"

using platform::Format;

namespace {

// Whether the field holds a value: a sum over no rows is null.
bool HasValue(CTavrixRecordSet& query, const char* field) {
  // Both the null and the empty variant count as no value.
  const platform::COleVariant value = query.GetFieldValue(field);
  return value.vt != platform::VT_NULL && value.vt != platform::VT_EMPTY;
}

// A rate with three decimals, its leading "0" made a blank: " .267".
std::string RateText(CTavrixRecordSet& query, const char* field) {
  std::string text = query.GetFieldValueAsString(field, 3, 0);
  // Only a zero in front is replaced, so a rate of 1 keeps its digit, as in "1.000".
  if (!text.empty() && text[0] == '0') text[0] = ' ';
  return text;
}

// "games-average a game" of one kind of site; "0-<total>" without games.
std::string GamesAndAverage(uint32_t games, uint32_t attendance) {
  // The division is between whole numbers and drops the remainder: 1000 spectators in 3 games give
  // "3-333". Without games there is nothing to divide by, so the total stands in for the average.
  return games == 0 ? Format("0-%u", attendance) : Format("%u-%u", games, attendance / games);
}

}  // namespace

CVXSocPOCumTeam::CVXSocPOCumTeam(int reportID) : CVXSocPrintOut(reportID) { ResetTotals(); }

CVXSocPOCumTeam::CVXSocPOCumTeam(int reportID, FILE* stream) : CVXSocPrintOut(reportID, stream) { ResetTotals(); }

CVXSocPOCumTeam::~CVXSocPOCumTeam() = default;

void CVXSocPOCumTeam::ResetTotals() {
  LoadPeriodRules();
  // Assigning an empty initializer puts every text back to its default "0".
  m_strTeamTotals = {};
  m_strOppTotals = {};
}

int CVXSocPOCumTeam::ExportFile(int format, TTmID team) {
  const platform::CWaitCursor wait;
  if (!CVXSocPrintOut::ExportFile(format, team)) return 0;
  // Has to precede the writing of the page, since the body's queries filter by this team.
  m_tmidTeam = team;
  return WriteReportPage(team.GetValue(), [this] { PrintBody(); });
}

void CVXSocPOCumTeam::PrintBody() {
  Write(m_pGenerator->CenterStart());
  PrintTeamStatisticsTable();
  Write(m_pGenerator->CenterEnd());
  Write("<BR><BR>");
  PrintSeasonPeriodBlock();
  PrintSeasonRecords(m_tmidTeam);
}

void CVXSocPOCumTeam::ReadTotals(CTavrixRecordSet& query, STotals& totals) {
  // The sums are not grouped, so there is one row to read. A sum over nothing is null there, and
  // the check in the lambda then leaves the text as it was.
  for (; !query.IsEOF(); query.MoveNext()) {
    // A side without statistics keeps its zeros.
    const auto read = [&query](std::string& text, const char* field, bool rate = false) {
      if (HasValue(query, field)) text = rate ? RateText(query, field) : query.GetFieldValueAsString(field, 0, 0);
    };
    read(totals.goals, "G");
    read(totals.shots, "TOT_SHOTS");
    read(totals.shotPct, "SHOT_PCT", true);
    read(totals.shotsOnGoal, "SOG");
    read(totals.sogPct, "SOG_PCT", true);
    read(totals.assists, "A");
    read(totals.cornerKicks, "CK");
    read(totals.penaltiesMade, "PKM");
    read(totals.penaltiesAttempted, "PKA");
    read(totals.fouls, "F");
    read(totals.yellowCards, "YC");
    read(totals.redCards, "RC");
  }
}

// Fills both sides' texts. The per-game figures come last because they are worked out from the
// goals and shots texts just read.
void CVXSocPOCumTeam::LoadTeamTotals() {
  CTavrixRecordSet team(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  team.AddField("G", SQL_SUM);
  team.AddField("TOT_SHOTS", SQL_NONE, soc_stat::kTotalShots);
  team.AddField("SHOT_PCT", SQL_NONE, soc_stat::kShotPct);
  team.AddField("SOG", SQL_SUM);
  team.AddField("SOG_PCT", SQL_NONE, soc_stat::kSogPct);
  for (const char* field : {"A", "CK", "PKM", "PKA", "F", "YC", "RC"}) team.AddField(field, SQL_SUM);
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  team.AddTable(database, "ROSTERS");
  team.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  team.AddWhereCriteria(Format("%s in (%s)", "COMPID", GetCompIDString().c_str()));
  CTavrixRecordSet opponents(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  // The copy is taken once the fields, tables and game criterion are in place but before the team
  // criterion. Copied later, the opponents' query would ask for TMID both equal and unequal to the
  // team and find nothing.
  opponents = team;
  team.AddWhereCriteria("TMID", "=", m_tmidTeam.GetValue());
  opponents.AddWhereCriteria("TMID", "<>", m_tmidTeam.GetValue());
  team.OpenBuildString(4, 8);
  opponents.OpenBuildString(4, 8);
  ReadTotals(team, m_strTeamTotals);
  ReadTotals(opponents, m_strOppTotals);

  // Both sides' rates are over the team's games.
  const int games = GetTeamGamesPlayed(m_tmidTeam);
  // Leaves the per-game texts at "0" and avoids a division by zero.
  if (games == 0) return;
  for (STotals* totals : {&m_strTeamTotals, &m_strOppTotals}) {
    // The text is turned into a double first, so the fraction survives: 10 goals in 3 games give
    // "3.3".
    totals->goalsPerGame = Format("%1.1f", std::atof(totals->goals.c_str()) / games);
    totals->shotsPerGame = Format("%1.1f", std::atof(totals->shots.c_str()) / games);
  }
}

// The texts reach the cells as given, which is what lets the labels indent with &nbsp;. Text that
// may hold markup characters has to be escaped by the caller, as the team's name is in the
// heading.
void CVXSocPOCumTeam::AddValueRow(const std::string& label, const std::string& team, const std::string& opponents) {
  StartStandardRow();
  AddTextCell(label, "LEFT");
  AddTextCell(team, "RIGHT");
  AddTextCell(opponents, "RIGHT");
  EndRow();
}

void CVXSocPOCumTeam::PrintTeamStatisticsTable() {
  // The rows below read the two sets of texts, so they must be loaded before anything is printed.
  LoadTeamTotals();
  StartTable("50%", 0, 0, 0, 0);
  StartStandardRow();
  AddTableHeading("TEAM STATISTICS", "LEFT", 1, 2);
  AddTableHeading(Escape(m_tmidTeam.GetShortName()), "RIGHT", 1, 2);
  AddTableHeading("OPP", "RIGHT", 1, 2);
  EndRow();
  StartStandardRow();
  // The rule spans the three columns of the table: label, team and opponents.
  AddTextCell(m_pGenerator->HorizontalRule(), "LEFT", 3);
  EndRow();
  StartStandardRow();
  AddTextCell("SHOT STATISTICS", "LEFT");
  EndRow();

  const STotals& t = m_strTeamTotals;
  const STotals& o = m_strOppTotals;
  // Made and attempted share one cell: 12 goals from 85 shots read "12-85".
  AddValueRow("&nbsp;&nbsp;Goals-Shot Attempts", t.goals + "-" + t.shots, o.goals + "-" + o.shots);
  AddValueRow("&nbsp;&nbsp;Shot Pct", t.shotPct, o.shotPct);
  AddValueRow("&nbsp;&nbsp;Shots On Goal-Attempts", t.shotsOnGoal + "-" + t.shots, o.shotsOnGoal + "-" + o.shots);
  AddValueRow("&nbsp;&nbsp;SOG Pct", t.sogPct, o.sogPct);
  AddValueRow("&nbsp;&nbsp;Goals/Game", t.goalsPerGame, o.goalsPerGame);
  AddValueRow("&nbsp;&nbsp;Shots/Game", t.shotsPerGame, o.shotsPerGame);
  AddValueRow("&nbsp;&nbsp;Assists", t.assists, o.assists);
  AddValueRow("CORNER KICKS", t.cornerKicks, o.cornerKicks);
  AddValueRow("PENALTY KICKS", t.penaltiesMade + "-" + t.penaltiesAttempted,
              o.penaltiesMade + "-" + o.penaltiesAttempted);
  StartStandardRow();
  AddTextCell("PENALTIES", "LEFT");
  EndRow();
  AddValueRow("&nbsp;&nbsp;Fouls", t.fouls, o.fouls);
  AddValueRow("&nbsp;&nbsp;YellowCard", t.yellowCards, o.yellowCards);
  AddValueRow("&nbsp;&nbsp;Red Cards", t.redCards, o.redCards);
  // Called before the table is ended, because it adds rows to it.
  PrintAttendance();
  EndTable();
}

// Sorts the games by site as seen from the team and adds up games and attendance for each. It
// loads every game into the shared m_CompRec, which afterwards holds the last one.
void CVXSocPOCumTeam::PrintAttendance() {
  CTavrixRecordSet query(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  query.AddField("COMPID", SQL_FIRST);
  query.AddTable(GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string(), "COMPETITIONS");
  query.AddWhereCriteria(Format("%s in (%s)", "COMPID", GetCompIDString().c_str()));
  // Games not started are left out.
  query.AddWhereCriteria("STATUS", "<", 2u);
  query.AddGroupByField("COMPID");
  query.OpenBuildString(4, 256);

  uint32_t homeGames = 0, homeAttendance = 0, awayGames = 0, awayAttendance = 0, neutralGames = 0,
           neutralAttendance = 0;
  for (; !query.IsEOF(); query.MoveNext()) {
    // The number selects the game that GetRecord then loads, so the order of these two calls
    // matters.
    m_CompRec.SetAutoNumber(static_cast<uint32_t>(query.GetFieldValueAsInt(0)));
    m_CompRec.GetRecord();
    const std::string site = m_CompRec.GetGameLocation(m_tmidTeam);
    const auto attendance = static_cast<uint32_t>(m_CompRec.GetAttendance());
    // A game of two other teams answers neither "n" nor "h": away.
    uint32_t& games = site == "n" ? neutralGames : site == "h" ? homeGames : awayGames;
    // Uses the same choice as the line above, so a game's count and its attendance land with the
    // same site.
    uint32_t& total = site == "n" ? neutralAttendance : site == "h" ? homeAttendance : awayAttendance;
    ++games;
    total += attendance;
  }
  StartStandardRow();
  AddTextCell("ATTENDANCE", "LEFT", 2);
  EndRow();
  // The second column takes everything away from home: with 900 at home, 300 away and 200 at
  // neutral sites the row reads 900 and 500.
  AddValueRow("&nbsp;&nbsp;Total:", Format("%u", homeAttendance), Format("%u", awayAttendance + neutralAttendance));
  AddValueRow("&nbsp;&nbsp;Home games-Avg/Game", GamesAndAverage(homeGames, homeAttendance),
              GamesAndAverage(awayGames, awayAttendance));
  // Neutral games are shown once, in the second column, so the team's column holds a dash.
  AddValueRow("&nbsp;&nbsp;Neutral site-Avg/Game", "-", GamesAndAverage(neutralGames, neutralAttendance));
}
