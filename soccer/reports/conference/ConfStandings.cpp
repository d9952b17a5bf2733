/*
 * Prints a conference's standings followed by its games. LoadConference collects the team and game
 * ids, then BuildStandings refills a work table in the season database from the selected games,
 * and DrawStandingsTable reads that table back, sorted by winning percentage. The refill has to be
 * committed before the drawing, which runs its own query on the table. The record set of scores
 * serves both the refill and the schedule at the end, whose form depends on the report id.
 */
#include "soccer/reports/conference/ConfStandings.h"

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"

using platform::Format;

namespace {

constexpr char kWorkTable[] = "CONFSTANDINGS";
constexpr char kTop[] = "TOP";
constexpr int kFontSize = 2;
// The forfeit codes name the side that gives up the game, so code 1 makes the visitors the
// winners.
constexpr int kHomeForfeits = 1;
constexpr int kVisitorForfeits = 2;
// Goals are added only for a status below this value.
constexpr uint32_t kNotStarted = 2;

// (wins + ties/2) / (wins + losses + ties - forfeits without goals); 0 without games.
std::string WinningPercentage(const char* wins, const char* losses, const char* ties, const char* nonForfeits) {
  // With 3 wins, 1 loss and 2 ties the result is (3 + 2/2) / 6, or 0.667.
  const std::string games = Format("(%s)+(%s)+(%s)-(%s)", wins, losses, ties, nonForfeits);
  // The IIf yields 0 when the divisor is 0, so a team without games does not cause a division by
  // zero.
  return "IIf((" + games + ")=0,0,((" + Format("(%s)+((%s)/2)", wins, ties) + ")/(" + games + ")))";
}

const std::string kConfAvgWins = WinningPercentage("CONFWINS", "CONFLOSSES", "CONFTIES", "CONFNONFORF");
const std::string kOverAvgWins = WinningPercentage("OVERWINS", "OVERLOSSES", "OVERTIES", "OVERNONFORF");

}  // namespace

CVXSocPOConfStandings::CVXSocPOConfStandings(int reportID) : CVXSocPrintOut(reportID), m_Conference(0, {}) {}

CVXSocPOConfStandings::~CVXSocPOConfStandings() = default;

// Turns a forfeited game into 1-0 for the other side and returns 1 when it did so. A score that
// already has the other side ahead is kept: with the home team forfeiting, 1-2 stays and returns
// 0, while 2-1 or 0-0 becomes 0-1. Any other forfeit code changes nothing.
int CVXSocPOConfStandings::ConfUpdateGameScore(int forfeit, int* homeScore, int* visitorScore) {
  if (forfeit == kHomeForfeits) {
    if (*homeScore < *visitorScore) return 0;
    *homeScore = 0;
    *visitorScore = 1;
    return 1;
  }
  if (forfeit == kVisitorForfeits) {
    if (*visitorScore < *homeScore) return 0;
    *homeScore = 1;
    *visitorScore = 0;
    return 1;
  }
  return 0;
}

// Works on signed copies and writes both back even when nothing changed, which leaves the values
// as they were.
int CVXSocPOConfStandings::ConfUpdateGameScore(uint32_t forfeit, uint32_t* homeScore, uint32_t* visitorScore) {
  int home = static_cast<int>(*homeScore);
  int visitor = static_cast<int>(*visitorScore);
  const int changed = ConfUpdateGameScore(static_cast<int>(forfeit), &home, &visitor);
  *homeScore = static_cast<uint32_t>(home);
  *visitorScore = static_cast<uint32_t>(visitor);
  return changed;
}

int CVXSocPOConfStandings::ExportFile(int format, TTmID team) {
  const platform::CWaitCursor wait;
  if (!CVXSocPrintOut::ExportFile(format, team)) return 0;
  // Must precede the page body, which uses the ids in its queries.
  LoadConference();
  return WriteReportPage(0, [this] {
    BuildStandings();
    Write(m_pGenerator->NewLine());
    AddCell("Note: * denotes a conference game.", "left", 1, 1, kTop, kFontSize, 1, "");
  });
}

void CVXSocPOConfStandings::LoadConference() {
  uint32_t conference = 0;
  if (CVxRegistry().PoGetSelConf(&conference, kWorkingSet)) {
    m_Conference.Set(conference, m_strSeason);
    // The teams are kept in two forms, the array for filling the work table and the text for the
    // SQL condition.
    m_Conference.GetTeamIdArray(m_aTeamIds);
    m_strTeamIds = m_Conference.GetTeamIdArrayAsString();
  }
  m_strCompIds = GetCompIDString();
}

// Runs in three steps: fill the work table, draw the standings from it, then print the games.
void CVXSocPOConfStandings::BuildStandings() {
  const auto common = GTavrixNameGenerator::GetCommonTavrixAppPath();
  CTavrixRecordSet scores(m_strSeason, common);
  FormatSQLSchedule(scores);
  CTavrixRecordSet games(m_strSeason, common);
  FormatSQLGames(games);
  {
    // The report's season is the open one: its work table is emptied and
    // refilled as one change, so a failure leaves it as it was.
    platform::CDaoDatabase& database = *GTavrixSeasonDBClient::GetSeasonDB();
    platform::CTransaction transaction(database);
    // With dbFailOnError a failing delete raises an error and does not pass unnoticed.
    database.Execute(std::string("DELETE * FROM ") + kWorkTable + ";", platform::dbFailOnError);
    platform::CDaoRecordset workTable(&database);
    workTable.Open(platform::AFX_DAO_USE_DEFAULT_TYPE, std::string("SELECT * FROM ") + kWorkTable);
    PopulateWinsTable(&workTable, games, scores);
    // Closed before the commit, so no cursor is left open on the table when the drawing reads it.
    workTable.Close();
    transaction.Commit();
  }
  DrawStandingsTable();
  if (m_nReportID == UVXSocConfDefinitions::kStandings)
    ConfPrintSchedule(scores);
  else
    ConfPrintScheduleOneLine(scores);
}

void CVXSocPOConfStandings::FormatSQLSchedule(CTavrixRecordSet& recordset) {
  ConfFormatSQLSchedule(recordset, m_strSeason, m_strCompIds, 0);
  // A snapshot is a fixed copy, so the filling and the schedule work from the same scores.
  recordset.OpenBuildString(platform::dbOpenSnapshot, platform::dbReadOnly);
}

void CVXSocPOConfStandings::FormatSQLGames(CTavrixRecordSet& recordset) {
  ConfFormatSQLStanding(recordset, m_strSeason, m_strCompIds);
  recordset.OpenBuildString();
}

void CVXSocPOConfStandings::PopulateWinsTable(platform::CRecordset* workTable, CTavrixRecordSet& games,
                                              CTavrixRecordSet& scores) {
  // The callback captures by reference and so may only be called while this method runs.
  ConfFillStandings(workTable, games, scores, m_Conference, m_aTeamIds,
                    [&](uint32_t team, int goalsFor, int goalsAgainst, int conferenceGame, uint32_t status,
                        int adjustedFor, int adjustedAgainst, uint32_t forfeit) {
                      SetStandingsTableStats(workTable, team, goalsFor, goalsAgainst, conferenceGame, status,
                                             adjustedFor, adjustedAgainst, forfeit);
                    });
}

// Adds one game to one team's row, so a game between two teams of the table takes a call for each
// of them.
void CVXSocPOConfStandings::SetStandingsTableStats(platform::CRecordset* workTable, uint32_t team, int goalsFor,
                                                   int goalsAgainst, int conferenceGame, uint32_t status,
                                                   int adjustedFor, int adjustedAgainst, uint32_t forfeit) {
  // A team without a row in the work table is passed over.
  if (!workTable->FindFirst(Format("%s = %lu", "TMID", static_cast<unsigned long>(team)))) return;
  // DAO accepts field changes only between Edit and Update, and what has not reached Update is
  // lost. Both counts below therefore share one pair.
  workTable->Edit();
  // The same counting serves both halves of the row, with the prefix choosing the fields: PF
  // becomes OVERPF or CONFPF.
  const auto count = [&](const char* prefix) {
    const auto field = [prefix](const char* name) { return std::string(prefix) + name; };
    if (status < kNotStarted) {
      ConfAddToCounter(*workTable, field("PF").c_str(), goalsFor);
      ConfAddToCounter(*workTable, field("PA").c_str(), goalsAgainst);
      // A forfeit that ended without goals is noted apart, as this is the number WinningPercentage
      // takes off the divisor.
      if (forfeit && goalsFor == 0 && goalsAgainst == 0) ConfAddToCounter(*workTable, field("NONFORF").c_str(), 1);
    }
    // The result follows the adjusted score while PF and PA keep the real goals. A 0-0 game
    // adjusted to 1-0 adds a win but no goal.
    const char* result = adjustedFor > adjustedAgainst ? "WINS" : adjustedFor == adjustedAgainst ? "TIES" : "LOSSES";
    ConfAddToCounter(*workTable, field(result).c_str(), 1);
  };
  count("OVER");
  // A conference game counts in both halves, so the overall figures include the conference ones.
  if (conferenceGame) count("CONF");
  workTable->Update();
}

void CVXSocPOConfStandings::FormatSQLStanding(CTavrixRecordSet& recordset) {
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  for (const char* field : {"TEAMS.TMID", "CONFPF", "CONFPA", "CONFWINS", "CONFLOSSES", "CONFTIES", "OVERPF", "OVERPA",
                            "OVERWINS", "OVERLOSSES", "OVERTIES", "TEAMSHORT"})
    recordset.AddField(field);
  recordset.AddField("ConfAvgWins", SQL_NONE, kConfAvgWins);
  recordset.AddField("OverAvgWins", SQL_NONE, kOverAvgWins);
  recordset.AddTable(database, kWorkTable);
  recordset.AddTable(database, "TEAMS", "TMID", kWorkTable, "TMID");
  recordset.AddWhereCriteria(std::string("TEAMS.TMID") + " in (" + m_strTeamIds + ") ");
  // Ties on percentage go to more wins, then fewer losses, then the overall percentage, then the
  // name. At 3-0 and 2-0 both teams have 1.000, and the three wins come first.
  recordset.AddOrderByField("ConfAvgWins", 0);
  recordset.AddOrderByField("CONFWINS", 0);
  recordset.AddOrderByField("CONFLOSSES", 1);
  recordset.AddOrderByField("OverAvgWins", 0);
  recordset.AddOrderByField("TEAMSHORT", 1);
  recordset.OpenBuildString(platform::dbOpenSnapshot, platform::dbReadOnly);
}

// Each row has 14 columns: the team, six conference figures, a spacer and six overall figures. The
// headings, the rules and the data have to keep to that split.
void CVXSocPOConfStandings::DrawStandingsTable() {
  const auto cell = [this](const std::string& text, const char* align) {
    AddCell(text, align, 1, 1, kTop, kFontSize, 1, "");
  };
  const auto bold = [this](const char* text, const char* align, int colSpan) {
    AddBoldCell(text, align, 1, colSpan, kTop, "");
  };
  const auto ruleCell = [this] {
    Write(m_pGenerator->TableCellNew("CENTER", "CENTER", 1, 6, kFontSize, 1, 0, ""));
    Write(m_pGenerator->HorizontalRule());
    Write(m_pGenerator->TableCellEnd());
  };
  StartTable("70%", 0, 0, 0, 0);
  StartRow("LEFT", "", 0);
  cell("", "LEFT");
  bold("CONFERENCE", "CENTER", 6);
  cell("&nbsp;", "LEFT");
  bold("OVERALL", "CENTER", 6);
  EndRow();
  StartRow("LEFT", "", 0);
  cell("", "LEFT");
  for (int side = 0; side < 2; ++side) {
    if (side) cell("&nbsp;", "LEFT");
    for (const char* heading : {"W", "L", "T", "Pct", "GF", "GA"}) bold(heading, "RIGHT", 1);
  }
  EndRow();
  StartRow("LEFT", "", 0);
  cell("", "LEFT");
  ruleCell();
  cell("", "LEFT");
  ruleCell();
  EndRow();

  CTavrixRecordSet standings(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  FormatSQLStanding(standings);
  // Without teams the table consists of its headings alone.
  for (; !standings.IsEOF(); standings.MoveNext()) {
    StartRow("LEFT", "", 0);
    cell(Escape(standings.GetFieldValueAsString("TEAMSHORT", 0, 0)), "LEFT");
    for (const char* side : {"CONF", "OVER"}) {
      // The spacer between the halves, written just before the overall figures.
      if (side[0] == 'O') cell("", "RIGHT");
      const std::string prefix = side;
      for (const char* counter : {"WINS", "LOSSES", "TIES"})
        cell(standings.GetFieldValueAsString(prefix + counter, 0, 0), "RIGHT");
      // A percentage is a real with three decimals, 0 included.
      cell(Format("%.3f", standings.GetFieldValueAsDouble(prefix == "CONF" ? "ConfAvgWins" : "OverAvgWins")), "RIGHT");
      // PF and PA stand under the headings GF and GA.
      for (const char* counter : {"PF", "PA"}) cell(standings.GetFieldValueAsString(prefix + counter, 0, 0), "RIGHT");
    }
    EndRow();
  }
  EndTable();
  for (int i = 0; i < 3; ++i) Write("<BR>");
}
