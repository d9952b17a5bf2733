/*
 * Builds the full box score from queries over the game's roster and season rows. WriteBody fixes
 * the order of the sections, and m_bHomeSide tells the player queries which team they are for.
 * WriteBothSides sets it before each side's tables are written. Both tables refill the shared
 * m_Columns before AddPlayerQuery turns it into SQL. The totals run of the players table also
 * stores each side's offsides, which are printed much later.
 */
#include "soccer/reports/box/PoBox.h"

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "soccer/reports/SocStatExpressions.h"

namespace {

using soc_stat::kMinutesInGoal;
using soc_stat::kNameLastFirst;
using soc_stat::kTotalShots;

// 1 for a player who started the game's first period, else 0.
constexpr char kStartedGame[] = "SUM(IIf(STARTED>0 AND SEASON.PERIODNUM=1,1,0))";

// The columns of the players table; the offsides are read, not printed.
void AddPlayersColumns(CTavrixPOColumnArray& columns) {
  // The season rows are split by period and grouped by player, so the roster fields take the first
  // value while the statistics are summed.
  columns.AddColumn("POSITION", "Pos", SQL_FIRST, "", POJ_LEFT);
  columns.AddColumn("NUMBER", "No", SQL_FIRST, "", POJ_LEFT);
  columns.AddColumn("NameLastFirst", "Player", SQL_NONE, kNameLastFirst, POJ_LEFT);
  columns.AddColumn("TOT_SHOTS", "Sh", SQL_SUM, kTotalShots, POJ_RIGHT);
  columns.AddColumn("SOG", "SOG", SQL_SUM, "", POJ_RIGHT);
  columns.AddColumn("G", "G", SQL_SUM, "", POJ_RIGHT);
  columns.AddColumn("A", "A", SQL_SUM, "", POJ_RIGHT);
  // The last 0 keeps this column off the page; it is here so that the totals run can read the sum,
  // and kPlayersColumns does not count it.
  columns.AddColumn("OFFSIDE", "OF", SQL_SUM, "", POJ_RIGHT, 0, 0);
}

void AddGoalkeepersColumns(CTavrixPOColumnArray& columns) {
  columns.AddColumn("NUMBER", "No", SQL_FIRST, "", POJ_LEFT);
  columns.AddColumn("NameLastFirst", "Player", SQL_NONE, kNameLastFirst, POJ_LEFT);
  // Seconds become minutes and seconds: 5107 gives 85 whole minutes and a remainder of 7, shown as
  // 85:07.
  columns.AddColumn("MIN", "Min", SQL_SUM, kMinutesInGoal, POJ_RIGHT);
  columns.AddColumn("GA", "GA", SQL_SUM, "", POJ_RIGHT);
  columns.AddColumn("SV", "Saves", SQL_SUM, "", POJ_RIGHT);
}

// The columns of the players table that are printed.
constexpr int kPlayersColumns = 7;

}  // namespace

CVXSocPOBox::CVXSocPOBox(int reportID) : CVXSocPOBoxBase(reportID) {}

CVXSocPOBox::~CVXSocPOBox() = default;

void CVXSocPOBox::LoadCompetition() {
  CVXSocPOBoxBase::LoadCompetition();
  // The database path and the recordsets are made from this season, so it must be known before
  // WriteBody runs.
  CVxRegistry().PoGetSelSeason(m_strSeason, kWorkingSet);
  m_bHomeSide = 1;
}

void CVXSocPOBox::WriteBody() {
  PrintGameAndScore();
  // Must come before PrintRefereesAndOffsides: the offsides strings are filled while the players
  // tables are written.
  PrintTeamSections();
  PrintScoringSummary();
  PrintCautionsAndEjections();
  PrintShootoutSection();
  PrintRefereesAndOffsides();
  PrintGameNotes();
}

void CVXSocPOBox::PrintGameAndScore() {
  StartStandardTable();
  StartStandardRow();
  StartLayoutCell();
  PrintGameHeader();
  EndLayoutCell();
  StartLayoutCell();
  PrintScoreByPeriods(m_tmidHome, "95%", 1);
  EndLayoutCell();
  EndRow();
  AddBlankRows(1);
  EndTable();
}

// The writer takes no side argument; the queries it runs read m_bHomeSide. The visitor's 0 comes
// first to match the headings, and the member is left at 1 afterwards.
template <class Writer>
void CVXSocPOBox::WriteBothSides(Writer write) {
  for (const int homeSide : {0, 1}) {
    m_bHomeSide = homeSide;
    StartLayoutCell();
    write();
    EndLayoutCell();
  }
}

void CVXSocPOBox::PrintTeamSections() {
  const std::string visitor = Escape(m_tmidVisitor.GetShortName());
  const std::string home = Escape(m_tmidHome.GetShortName());
  StartStandardTable();
  StartStandardRow();
  AddTableHeading(visitor, "LEFT", "50%", 2);
  AddTableHeading(home, "LEFT", "50%", 2);
  EndRow();
  StartStandardRow();
  WriteBothSides([this] { PrintPlayersTable(0); });
  EndRow();
  AddBlankRows(1);

  StartStandardRow();
  AddHeading(visitor, "LEFT");
  AddHeading(home, "LEFT");
  EndRow();
  StartStandardRow();
  WriteBothSides([this] { PrintGoalkeepersTable(); });
  EndRow();
  AddBlankRows(1);

  // Each outer entry is one row of the page with two tables side by side, each given as its title
  // and the statistic it shows.
  const char* const periodTables[][2][2] = {{{"Shots By Periods", "TOT_SHOTS"}, {"Saves By Periods", "SV"}},
                                            {{"Corner Kicks", "CK"}, {"Fouls", "F"}}};
  for (const auto& row : periodTables) {
    StartStandardRow();
    for (const auto& [title, stat] : row) {
      StartLayoutCell();
      PrintGamePeriodTable(title, stat, 1, 1);
      EndLayoutCell();
    }
    EndRow();
    AddBlankRows(1);
  }
  EndTable();
}

void CVXSocPOBox::PrintRefereesAndOffsides() {
  StartStandardTable();
  StartStandardRow();
  StartLayoutCell(2);
  PrintReferees();
  EndLayoutCell();
  EndRow();
  StartStandardRow();
  // The text holds a tag of its own, so names and counts are escaped one by one rather than the
  // whole line. A side without rows leaves its count blank.
  AddTextCell("<b>Offsides:</b> " + Escape(m_tmidVisitor.GetShortName()) + " " + Escape(m_strVisitorOffsides) + ", " +
                  Escape(m_tmidHome.GetShortName()) + " " + Escape(m_strHomeOffsides),
              "LEFT");
  EndRow();
  if (m_nReportID == CVXSocReportFactory::kOfficialBox) {
    for (const char* line : {"_________________________", "Referee Signature"}) {
      StartStandardRow();
      AddTextCell("&nbsp;", "LEFT");
      AddTextCell(line, "RIGHT");
      EndRow();
    }
  }
  EndTable();
}

void CVXSocPOBox::AddPlayerQuery(CTavrixRecordSet& recordset, int teamTotals, int keepTeamRow) {
  // Takes the fields from m_Columns as it stands, so the caller must have filled it already.
  m_Columns.FormatSQLBasic(recordset, 1);
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  recordset.AddTable(database, "ROSTERS");
  recordset.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  recordset.AddWhereCriteria("COMPID", "=", m_CompRec.GetAutoNumber());
  recordset.AddWhereCriteria("TMID", "=", (m_bHomeSide ? m_tmidHome : m_tmidVisitor).GetValue());
  // Filters season rows before they are grouped: a player with no row above 0 drops out
  // altogether, and a side without such rows returns no totals row either.
  recordset.AddWhereCriteria("PLAYED", ">", 0u);
  if (teamTotals) {
    // One row of the side's totals, its own row counted.
    recordset.AddGroupByField("COMPID", "SEASON");
    return;
  }
  recordset.AddGroupByField("PLRID", "ROSTERS");
  // The totals branch has returned before this, so the TM row counts in the totals without being
  // listed among the players.
  if (!keepTeamRow) recordset.AddWhereCriteria("NUMBER <> 'TM'");
}

// Runs twice for each side. The outer call opens the table, prints the players and a rule, then
// calls itself with teamTotals set; that inner call adds its row to the table still open and
// returns before EndTable, which is left to the outer call.
void CVXSocPOBox::PrintPlayersTable(int teamTotals) {
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  // The inner call and the goalkeepers table use the same m_Columns; without clearing it, their
  // columns would pile up.
  m_Columns.RemoveAll();
  AddPlayersColumns(m_Columns);
  AddPlayerQuery(recordset, teamTotals, 0);
  // Added to the query alone and not to m_Columns, so it can sort the rows without becoming a
  // printed column. Only period 1 counts, so a player marked as starter in both halves still gets
  // 1.
  recordset.AddField("STARTED", SQL_NONE, kStartedGame);
  // Starters first; the numbers compare as text.
  recordset.AddOrderByField("STARTED", 0);
  recordset.AddOrderByField("NUMBER", 1);
  recordset.OpenBuildString(4, 8);
  if (teamTotals) {
    (m_bHomeSide ? m_strHomeOffsides : m_strVisitorOffsides) = recordset.GetFieldValueAsString("OFFSIDE", 0, 0);
    PrintColumnTable(m_Columns, recordset, 1, 0, 3, 0);
    return;
  }
  StartStandardTable();
  PrintColumnTable(m_Columns, recordset, 0, 0, 0, 1);
  AddHorizontalRule(kPlayersColumns, 1, 1, 0);
  PrintPlayersTable(1);
  EndTable();
}

void CVXSocPOBox::PrintGoalkeepersTable() {
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  m_Columns.RemoveAll();
  AddGoalkeepersColumns(m_Columns);
  // The TM row is kept here, so goals or saves booked on the team itself still show up.
  AddPlayerQuery(recordset, 0, 1);
  // Anyone who kept goal, the side's own row included.
  recordset.AddWhereCriteria("GA", ">", 0u, 1, -1);
  // The four conditions from GA to SV form one bracketed group joined by OR. Without the brackets
  // a match on one of them would get past the game and team conditions.
  recordset.AddWhereCriteria("SHO", ">", 0u, 0);
  recordset.AddWhereCriteria("PLAYED_GL", ">", 0u, 0);
  recordset.AddWhereCriteria("SV", ">", 0u, 0, 1);
  recordset.AddOrderByField("GA", 0);
  recordset.AddOrderByField("MIN", 1);
  recordset.OpenBuildString(4, 8);
  StartStandardTable();
  PrintColumnTable(m_Columns, recordset, 0, 0, 0, 0);
  EndTable();
}
