// The statistics by period of the soccer report base, for one game and over
// the selected games, the season's win-loss-tie records and the games played.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/EntryMode.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Text.h"
#include "soccer/reports/SocPrintOut.h"
#include "soccer/sport/game/PeriodNumbersNum.h"

using platform::Format;

namespace {

// Not a stored column but a marker: the queries compare the statistic's name with it and put one
// of the two sums below in its place, the first for player rows and the second for team totals.
constexpr char kTotalShots[] = "TOT_SHOTS";
constexpr char kPlayerShots[] = "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)";
constexpr char kTeamShots[] = "(SUM(TM_SNOG) + SUM(TM_SOG) + SUM(TM_POST) + SUM(TM_CROSS))";

// The team-totals column of a statistic: CK, F and SV are TM_CK, TM_F and TM_SV.
std::string TeamTotalsColumn(const std::string& stat) { return "TM_" + stat; }

// Puts the value into the period's slot, growing the slots to the period.
void StorePeriodValue(std::vector<int>& slots, int period, int value) {
  // The slots grow but don't shrink: storing period 4 into two slots makes four, with period 3 at
  // 0. The period must be at least 1, which the caller checks, because the index is one less.
  if (static_cast<int>(slots.size()) < period) slots.resize(static_cast<size_t>(period), 0);
  slots[static_cast<size_t>(period - 1)] = value;
}

}  // namespace

// Adds the tables, the game filter and the grouping shared by the period queries of one game.
// Player-entered games reach their SEASON rows through the roster; games entered as box totals
// read PERIODTOTALS by team. PrintGamePeriodTable picks its value column by the same entry mode
// test, and the two must agree or the column would not be in the joined tables.
void CVXSocPrintOut::AddGamePeriodSource(CTavrixRecordSet& recordset) {
  const std::string database = SeasonDatabase();
  recordset.AddTable(database, "TEAMS");
  if (m_CompRec.GetEntryMode() != EM_BOX_GAME_TOTALS) {
    recordset.AddTable(database, "ROSTERS", "TMID", "TEAMS", "TMID");
    recordset.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  } else {
    recordset.AddTable(database, "PERIODTOTALS", "TMID", "TEAMS", "TMID");
  }
  recordset.AddWhereCriteria("COMPID", "=", m_CompRec.GetAutoNumber());
  recordset.AddOrderByField("PERIODNUM");
  // Grouping by team and period folds the players' rows into one row for a team in a period, so
  // the caller can store the value instead of adding it up.
  recordset.AddGroupByField("TEAMS.TMID");
  recordset.AddGroupByField("PERIODNUM");
}

// Prints one statistic of the current game by period, the visitor above the home team. The
// statistic is a column name such as CK, or the total shots marker.
void CVXSocPrintOut::PrintGamePeriodTable(const std::string& title, const std::string& stat, int ruleRow,
                                          int ownTable) {
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  recordset.AddField("TEAMS.TMID", SQL_FIRST);
  recordset.AddField("PERIODNUM", SQL_FIRST);
  const bool playerRows = m_CompRec.GetEntryMode() != EM_BOX_GAME_TOTALS;
  std::string valueField = stat;
  if (stat == kTotalShots) {
    // Total shots is an expression carrying the marker as its field name, so the loop below can
    // read it by the same name as a plain column.
    recordset.AddField(kTotalShots, SQL_NONE, playerRows ? kPlayerShots : kTeamShots);
  } else {
    // The field name changes together with the source: CK is summed as TM_CK for box totals, and
    // valueField keeps that name for reading the result.
    if (!playerRows) valueField = TeamTotalsColumn(stat);
    recordset.AddField(valueField, SQL_SUM);
  }
  AddGamePeriodSource(recordset);
  recordset.OpenBuildString(4, 8);

  const int slots = m_CompRec.GetNumPeriods() + m_nNumberOfPeriods;
  // Both rows start with a 0 for the game's expected periods, so a period with no row still
  // prints. A negative count is raised to 0 before it becomes a vector size.
  SPeriodRow visitor{Escape(TTmID(m_CompRec.GetVisitorTMID()).GetShortName()),
                     std::vector<int>(static_cast<size_t>(std::max(slots, 0)), 0)};
  SPeriodRow home{Escape(TTmID(m_CompRec.GetHomeTMID()).GetShortName()), visitor.values};
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    const uint32_t team = static_cast<uint32_t>(recordset.GetFieldValueAsInt("TEAMS.TMID"));
    const int period = recordset.GetFieldValueAsInt("PERIODNUM");
    SPeriodRow* side = team == m_CompRec.GetHomeTMID()      ? &home
                       : team == m_CompRec.GetVisitorTMID() ? &visitor
                                                            : nullptr;
    // Rows of a team not in this game and periods below 1 are dropped before they reach a slot or
    // a total.
    if (!side || period < 1) continue;
    const int value = static_cast<int>(recordset.GetFieldValueAsDouble(valueField));
    StorePeriodValue(side->values, period, value);
    side->total += value;
  }
  const int columns = static_cast<int>(std::max(home.values.size(), visitor.values.size()));
  WritePeriodTable(title, columns, ruleRow, slots + 2, ownTable, visitor, home);
}

// Prints one statistic by period over the selected games, the team above its opponents taken
// together. Rows must arrive in ascending period order: the resize in the loop cuts a row back to
// the current period as well as extending it, which loses nothing only while no later period has
// been filled.
void CVXSocPrintOut::PrintSeasonPeriodTable(const std::string& title, const std::string& stat, int ruleRow,
                                            int ownTable) {
  CTavrixRecordSet teamRows(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  CTavrixRecordSet opponentRows(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  OpenSeasonPeriodQuery(teamRows, stat, 0);
  OpenSeasonPeriodQuery(opponentRows, stat, 1);

  const int slots = std::max(m_CompRec.GetNumPeriods() + m_nNumberOfPeriods, 0);
  SPeriodRow team{Escape(m_tmidTeam.GetShortName()), std::vector<int>(static_cast<size_t>(slots), 0)};
  SPeriodRow opponents{"Opponents", team.values};
  m_CompRec.GetActiveComp();
  // Must match the alias that OpenSeasonPeriodQuery gives the value in both halves of its union,
  // such as sumCK for CK.
  const std::string sumField = "sum" + stat;
  for (auto [recordset, row] : {std::pair{&teamRows, &team}, std::pair{&opponentRows, &opponents}}) {
    for (; !recordset->IsEOF(); recordset->MoveNext()) {
      const int period = recordset->GetFieldValueAsInt("PERIODNUM");
      if (period < 1) continue;
      const int value = static_cast<int>(recordset->GetFieldValueAsDouble(sumField));
      // The rows come in ascending PERIODNUM: each leaves the row its period's slots.
      row->values.resize(static_cast<size_t>(period), 0);
      // Adds instead of assigning, because the union can return two rows for a period: 5 from
      // player-entered games and 3 from box totals make 8.
      row->values[static_cast<size_t>(period - 1)] += value;
      row->total += value;
    }
  }
  // The loop leaves a row as long as its last period. Padding both to the longer one keeps the
  // totals under their heading when, say, only the opponents have a third period.
  const size_t columns = std::max(team.values.size(), opponents.values.size());
  team.values.resize(columns, 0);
  opponents.values.resize(columns, 0);
  const int count = static_cast<int>(columns);
  // The rule spans the period columns plus two, for the label and the total.
  WritePeriodTable(title, count, ruleRow, count + 2, ownTable, team, opponents);
}

// Writes the heading, an optional rule and two rows. With ownTable at 0 the rows go into a table
// the caller has already opened and must close.
void CVXSocPrintOut::WritePeriodTable(const std::string& title, int columnCount, int ruleRow, int ruleSpan,
                                      int ownTable, const SPeriodRow& first, const SPeriodRow& second) {
  if (ownTable) StartStandardTable();
  StartStandardRow();
  AddHeading(title, "LEFT");
  for (int period = 1; period <= columnCount; ++period) {
    AddHeading(CVXSocPeriodNumbersNum(period).GetShortName(), "CENTER");
  }
  AddHeading("Tot", "CENTER");
  EndRow();
  if (ruleRow) {
    StartStandardRow();
    AddTextCell(m_pGenerator->HorizontalRule(), "LEFT", ruleSpan);
    EndRow();
  }
  for (const SPeriodRow* row : {&first, &second}) {
    StartStandardRow();
    AddTextCell(row->label, "LEFT");
    // The cells follow the row's own values and not columnCount, so a row needs that many values
    // for its total to stand under "Tot".
    for (const int value : row->values) AddTextCell(Format("%d", value), "CENTER");
    AddTextCell(Format("%d", row->total), "CENTER");
    EndRow();
  }
  if (ownTable) EndTable();
}

// Opens a union of two selects: sums over player rows in SEASON and sums over team rows in
// PERIODTOTALS. The ORDER BY at the end sorts the combined rows, and PrintSeasonPeriodTable
// depends on that order.
void CVXSocPrintOut::OpenSeasonPeriodQuery(CTavrixRecordSet& recordset, const std::string& stat, int opponents) {
  const bool shots = stat == kTotalShots;
  const std::string playerExpression = shots ? kPlayerShots : "SUM(SEASON." + stat + ")";
  const std::string teamExpression = shots ? kTeamShots : "SUM(PERIODTOTALS." + TeamTotalsColumn(stat) + ")";
  const std::string database = SeasonDatabase();
  const auto table = [&database](const char* name) { return platform::JetExternalTable(database, name); };
  // The opponents query reverses the team test, so it sums the other teams' rows in the same
  // selected games.
  const char* op = opponents ? "<>" : "=";
  const std::string team = std::to_string(m_tmidTeam.GetValue());
  // The first select puts "SEASON." directly before this text, so it must begin with a column
  // name. COMPID exists in COMPETITIONS too and would be ambiguous there without its table.
  const std::string games = SelectedGamesCriterion();
  // Both selects keep all their rows: a player-entered and a box-score game
  // may give equal sums for a period, and each counts.
  const std::string sql = Format(
      "SELECT SEASON.PERIODNUM, %s as sum%s FROM %s, %s, %s, %s WHERE SEASON.PLRID = ROSTERS.PLRID AND "
      "TEAMS.TMID = ROSTERS.TMID AND TEAMS.TMID %s %s AND COMPETITIONS.ENTRYMODE <> 0 AND "
      "SEASON.COMPID = COMPETITIONS.COMPID AND SEASON.%s GROUP BY SEASON.PERIODNUM "
      "UNION ALL SELECT PERIODTOTALS.PERIODNUM, %s as sum%s FROM %s WHERE PERIODTOTALS.TMID %s %s AND %s "
      "GROUP BY PERIODTOTALS.PERIODNUM ORDER BY PERIODNUM",
      playerExpression.c_str(), stat.c_str(), table("TEAMS").c_str(), table("ROSTERS").c_str(),
      table("SEASON").c_str(), table("COMPETITIONS").c_str(), op, team.c_str(), games.c_str(),
      teamExpression.c_str(), stat.c_str(), table("PERIODTOTALS").c_str(), op, team.c_str(), games.c_str());
  recordset.Open(-1, sql, 0);
}

void CVXSocPrintOut::PrintSeasonPeriodBlock() {
  // Writes one row of two layout cells, each holding a complete table of its own. The statistic is
  // passed on as text, so "TOT_SHOTS" has to stay equal to kTotalShots for the shots expression to
  // be chosen.
  const auto cells = [this](const char* firstTitle, const char* firstStat, const char* secondTitle,
                            const char* secondStat) {
    StartStandardRow();
    for (const auto& [title, stat] : {std::pair{firstTitle, firstStat}, std::pair{secondTitle, secondStat}}) {
      StartLayoutCell();
      PrintSeasonPeriodTable(title, stat, 1, 1);
      EndLayoutCell();
    }
    EndRow();
  };
  StartStandardTable();
  cells("Corner Kicks By Period", "CK", "Shots By Period", "TOT_SHOTS");
  AddBlankRows(1);
  cells("Fouls By Period", "F", "Saves By Period", "SV");
  EndTable();
}

// Counts the selected games by result, venue and kind of opponent, then prints a win-loss-tie
// record for each combination.
void CVXSocPrintOut::PrintSeasonRecords(TTmID team) {
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  recordset.AddField("COMPID");
  recordset.AddTableComp();
  recordset.AddWhereCriteria(SelectedGamesCriterion());
  recordset.OpenBuildString(4, 256);

  // These values index the counts and also set the printing order, so they must stay in step with
  // the row labels and the column headings below.
  enum { kAll, kConference, kNonConference };
  enum { kHome, kAway, kNeutral };
  enum { kWins, kLosses, kTies };
  // [games][venue][result]
  std::array<std::array<std::array<int, 3>, 3>, 3> counts{};
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    // The shared m_CompRec is loaded with one game after another and is left on the last one; the
    // game it held before is gone.
    m_CompRec.SetAutoNumber(static_cast<uint32_t>(recordset.GetFieldValueAsInt("COMPID")));
    m_CompRec.GetRecord();
    const std::string location = m_CompRec.GetGameLocation(team);
    // A location other than "h" or "a" counts as neutral.
    const int venue = location == "h" ? kHome : location == "a" ? kAway : kNeutral;
    std::string score;
    const char result = m_CompRec.GetScoreWinLoss(team.GetValue(), score);
    const int counted = result == 'W' ? kWins : result == 'L' ? kLosses : result == 'T' ? kTies : -1;
    // A game whose result is not a win, loss or tie is left out of every count.
    if (counted < 0) continue;
    const bool conference = m_CompRec.GetCompTypeID() == CTavrixDBCompRec::kConferenceCompType;
    // A game is counted twice, once under all games and once under its own kind, so the first row
    // equals the sum of the other two.
    ++counts[kAll][venue][counted];
    ++counts[conference ? kConference : kNonConference][venue][counted];
  }

  const auto record = [](const std::array<int, 3>& games) {
    return Format("(%d-%d-%d)", games[kWins], games[kLosses], games[kTies]);
  };
  StartStandardTable();
  Write(m_pGenerator->NewLine());
  Write(m_pGenerator->TableNew(0, "45%", 0, 0, 0));
  StartBareRow();
  AddBoldTextCell("Record:", "LEFT");
  for (const char* heading : {"Overall", "Home", "Away", "Neutral"}) AddBoldTextCell(heading, "CENTER");
  EndBareRow();
  const char* const labels[] = {"All Games", "Conference", "Non-Conference"};
  for (int games = kAll; games <= kNonConference; ++games) {
    const auto& venues = counts[static_cast<size_t>(games)];
    // The overall record is added up from the venues instead of being counted apart: home (3-0-1),
    // away (2-2-0) and neutral (0-0-0) give (5-2-1).
    std::array<int, 3> overall{};
    for (const auto& venue : venues) {
      for (size_t result = 0; result < overall.size(); ++result) overall[result] += venue[result];
    }
    StartBareRow();
    AddTextCell(labels[games], "LEFT");
    AddTextCell(record(overall), "CENTER");
    for (const auto& venue : venues) AddTextCell(record(venue), "CENTER");
    EndBareRow();
  }
  Write(m_pGenerator->TableEnd());
  EndTable();
}

// Adds up the highest COMPPLAYED among the team's players in each game. With values 1, 0 and 1 a
// game adds 1; a plain sum would count players instead of games. No rows give 0.
int CVXSocPrintOut::GetTeamGamesPlayed(TTmID team) {
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  recordset.AddField("COMPID");
  recordset.AddField("COMPPLAYED", SQL_MAX);
  const std::string database = SeasonDatabase();
  recordset.AddTable(database, "ROSTERS");
  // SEASONPLAYED is joined by player, and the roster supplies the team that the filter below
  // tests.
  recordset.AddTable(database, "SEASONPLAYED", "PLRID", "ROSTERS", "PLRID");
  recordset.AddWhereCriteria("TMID", "=", team.GetValue());
  recordset.AddWhereCriteria(SelectedGamesCriterion());
  recordset.AddGroupByField("COMPID");
  recordset.OpenBuildString(4, 8);
  int played = 0;
  for (; !recordset.IsEOF(); recordset.MoveNext()) played += recordset.GetFieldValueAsInt("COMPPLAYED");
  return played;
}
