/*
 * Writes a team's results page: the records block, a table with one row per selected game in date
 * order, an attendance summary and the notes. Each game is loaded into the shared m_CompRec, from
 * which the row is written; the row hands back the site, which decides where the attendance is
 * counted. A forfeit met in a row is remembered for the notes, so these come last. Detailed() adds
 * the time and site columns, in the headings and the rows alike.
 */
#include "soccer/reports/season/SeasonResults.h"

#include "engine/database/competitions/CompetitionStatus.h"
#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"

using platform::Format;

namespace {

// A date as month/day/year; "" for none, "Invalid DateTime" for a bad one.
std::string DateText(const platform::COleDateTime& date) {
  // A missing date and a bad one are kept apart, so a bad one shows up on the page instead of
  // passing for a blank.
  switch (date.GetStatus()) {
    case platform::COleDateTime::null: return "";
    case platform::COleDateTime::invalid: return "Invalid DateTime";
    default: return date.Format("%m/%d/%Y");
  }
}

}  // namespace

CVXSocPOSeasonResults::CVXSocPOSeasonResults(int reportID) : CVXSocPrintOut(reportID) {}

CVXSocPOSeasonResults::~CVXSocPOSeasonResults() = default;

int CVXSocPOSeasonResults::ExportFile(int format, TTmID team) {
  const platform::CWaitCursor wait;
  if (!CVXSocPrintOut::ExportFile(format, team)) return 0;
  // The order is needed: the notes read the forfeit flag that the results table sets.
  return WriteReportPage(m_tmidTeam.GetValue(), [this] {
    PrintSeasonRecords(m_tmidTeam);
    WriteResultsTable(m_tmidTeam);
    WriteNotes();
  });
}

void CVXSocPOSeasonResults::AddSpacerCell() { AddTextCell("&nbsp;", "CENTER"); }

// The table opened here is closed in WriteResultRows, ahead of the attendance summary, which is a
// table of its own.
void CVXSocPOSeasonResults::WriteResultsTable(TTmID team) {
  Write(m_pGenerator->TableNew(0, "95%", 0, 0, 0));
  WriteResultsHeadings();
  WriteResultRows(team);
}

// The headings follow the cells of WriteResultRow one by one, so a column added or moved in one
// has to change in the other. The blank headings stand over the conference star, the site letter
// and the overtime.
void CVXSocPOSeasonResults::WriteResultsHeadings() {
  Write(m_pGenerator->NewLine());
  StartBareRow();
  AddBoldTextCell("Date", "LEFT");
  if (Detailed()) AddBoldTextCell("Time", "LEFT");
  AddBoldTextCell("", "LEFT");
  AddBoldTextCell("", "LEFT");
  AddSpacerCell();
  AddBoldTextCell("Opponent", "LEFT");
  AddBoldTextCell("Score", "CENTER");
  AddBoldTextCell("", "CENTER");
  for (const char* result : {"W", "L", "T"}) AddBoldTextCell(result, "LEFT");
  AddBoldTextCell("Record", "RIGHT");
  AddSpacerCell();
  if (Detailed()) {
    AddSpacerCell();
    AddBoldTextCell("Site", "RIGHT");
    AddSpacerCell();
  }
  AddBoldTextCell("Attend", "RIGHT");
  EndBareRow();

  StartBareRow();
  Write(m_pGenerator->TableCellNew("", "", 1, Detailed() ? 20 : 15, 2, 1, 0, ""));
  Write(m_pGenerator->HorizontalRule());
  Write(m_pGenerator->TableCellEnd());
  EndBareRow();
}

void CVXSocPOSeasonResults::WriteResultRows(TTmID team) {
  // Cleared for each table, so a forfeit on an earlier page does not bring its note onto this one.
  m_bForfeitSeen = 0;
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  recordset.AddField("COMPID");
  recordset.AddField("DATE");
  // Read here too: the record keeps its last start time for a game without one.
  recordset.AddField("STARTTIME");
  recordset.AddTable(GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string(), "COMPETITIONS");
  recordset.AddWhereCriteria(Format("%s in (%s)", "COMPID", GetCompIDString().c_str()));
  recordset.AddOrderByField("DATE");
  recordset.OpenBuildString(4, 256);

  SAttendance home;
  SAttendance away;
  SAttendance neutral;
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    m_CompRec.SetAutoNumber(static_cast<uint32_t>(recordset.GetFieldValueAsInt("COMPID")));
    m_CompRec.GetRecord();
    const platform::COleVariant start = recordset.GetFieldValue("STARTTIME");
    // StartTimeText reads this flag while the row below is written, so it has to be set for each
    // game first.
    m_bHasStartTime = start.vt != platform::VT_NULL && start.vt != platform::VT_EMPTY;
    StartBareRow();
    const std::string site = WriteResultRow(team);
    EndBareRow();
    // A game not started keeps its row in the table but adds neither a date nor attendance to the
    // summary.
    if (m_CompRec.GetStatus() == CS_NOT_STARTED) continue;
    // Whatever is neither "h" nor "a" counts as neutral. The reference lets one choice serve both
    // the count and the total.
    SAttendance& tally = site == "h" ? home : site == "a" ? away : neutral;
    ++tally.games;
    tally.total += static_cast<uint32_t>(m_CompRec.GetAttendance());
  }
  Write(m_pGenerator->TableEnd());
  WriteAttendanceSummary(home, away, neutral);
  Write(m_pGenerator->NewLine());
}

// Writes the cells of the game held in m_CompRec, which the caller must have loaded, and returns
// the site so that the caller need not ask for it again.
std::string CVXSocPOSeasonResults::WriteResultRow(TTmID team) {
  AddTextCell(DateText(m_CompRec.GetDate()), "LEFT");
  if (Detailed()) AddTextCell(StartTimeText(), "LEFT");
  // The star marks a conference game and is explained in the notes.
  AddTextCell(m_CompRec.GetCompTypeID() == CTavrixDBCompRec::kConferenceCompType ? "* " : "", "LEFT");
  const std::string site = m_CompRec.GetGameLocation(team);
  AddTextCell(site, "LEFT");
  AddSpacerCell();
  AddTextCell(Escape(GetOpponentShortName(team)), "LEFT");

  std::string score;
  // One call gives both parts: the score text through its second argument and the result letter as
  // its return value.
  const char result = m_CompRec.GetScoreWinLoss(team.GetValue(), score);
  AddTextCell(score, "CENTER");
  const int overtimes = m_CompRec.GetNumPeriods();
  // No overtime gives a blank cell, one gives "OT", and two give "2OT".
  AddTextCell(overtimes == 0 ? "&nbsp;" : overtimes == 1 ? "OT" : Format("%dOT", overtimes), "CENTER");
  std::string resultText(1, result);
  const int forfeit = m_CompRec.GetForfeit();
  if (forfeit == CTavrixDBCompRec::FFT_HOME || forfeit == CTavrixDBCompRec::FFT_VISITOR) {
    // A forfeited win shows as "Wf" and a loss as "Lf"; the tie column prints a plain "T"
    // regardless.
    resultText += "f";
    m_bForfeitSeen = 1;
  }
  // The letter goes under its own heading and the other two cells stay empty. A result that is
  // none of W, L and T leaves all three empty, yet the cells are still written to keep the columns
  // in line.
  AddTextCell(result == 'W' ? resultText : "", "LEFT");
  AddTextCell(result == 'L' ? resultText : "", "LEFT");
  AddTextCell(result == 'T' ? "T" : "", "LEFT");
  const bool atHome = m_CompRec.GetHomeTMID() == team.GetValue();
  // The record belongs to the role the team had in this game: the home record when it was at home,
  // otherwise the visitor's.
  AddTextCell(Escape(atHome ? m_CompRec.GetHomeRecord() : m_CompRec.GetVisitorRecord()), "RIGHT");
  AddSpacerCell();
  if (Detailed()) {
    AddSpacerCell();
    AddTextCell(Escape(m_CompRec.m_sArena), "RIGHT");
    AddSpacerCell();
  }
  AddTextCell(Format("%d", m_CompRec.GetAttendance()), "RIGHT");
  return site;
}

// Turns the hour into a twelve-hour clock: 9:30 gives "9:30 am" and 13:05 gives "1:05 pm". A game
// without a start time, or with one that is not valid, gets an empty text.
std::string CVXSocPOSeasonResults::StartTimeText() const {
  const platform::COleDateTime& start = m_CompRec.GetStartTime();
  if (!m_bHasStartTime || start.GetStatus() != platform::COleDateTime::valid) return "";
  const int hour = start.GetHour();
  if (hour <= 11) return Format("%d:%s am", hour, start.Format("%M").c_str());
  // Noon has its own case because subtracting 12 would give hour 0.
  if (hour == 12) return "12:" + start.Format("%M pm");
  return Format("%d:", hour - 12) + start.Format("%M pm");
}

std::string CVXSocPOSeasonResults::GetOpponentShortName(TTmID team) const {
  // A team that played in neither role gets the home team's name.
  const uint32_t opponent =
      m_CompRec.GetHomeTMID() == team.GetValue() ? m_CompRec.GetVisitorTMID() : m_CompRec.GetHomeTMID();
  return TTmID(opponent).GetShortName();
}

void CVXSocPOSeasonResults::WriteAttendanceSummary(const SAttendance& home, const SAttendance& away,
                                                   const SAttendance& neutral) {
  StartTable("45%", 0, 0, 0, 0);
  Write(m_pGenerator->NewLine());
  StartBareRow();
  AddBoldTextCell("Attendance Summary:", "LEFT");
  for (const char* heading : {"Dates", "Totals", "Average"}) AddBoldTextCell(heading, "RIGHT");
  EndBareRow();
  // The total's average is taken over the pooled figures and not over the three averages: 500 in 2
  // home games and 100 in 1 away game give 600 in 3, so 200.
  const SAttendance all{home.games + away.games + neutral.games, home.total + away.total + neutral.total};
  const std::pair<const char*, const SAttendance*> rows[] = {
      {"Home", &home}, {"Away", &away}, {"Neutral", &neutral}, {"Total", &all}};
  for (const auto& [label, tally] : rows) {
    StartBareRow();
    AddTextCell(label, "LEFT");
    AddTextCell(Format("%u", tally->games), "RIGHT");
    AddTextCell(Format("%u", tally->total), "RIGHT");
    // Whole-number division drops the remainder; a kind of site without games shows "0" and is not
    // divided.
    AddTextCell(tally->games == 0 ? "0" : Format("%u", tally->total / tally->games), "RIGHT");
    EndBareRow();
  }
  EndTable();
}

void CVXSocPOSeasonResults::WriteNotes() {
  StartTable("40%", 0, 0, 0, 0);
  StartStandardRow();
  AddTextCell("Note:", "LEFT");
  AddTextCell("*", "CENTER");
  AddTextCell(" denotes a conference game.", "LEFT");
  EndRow();
  // The forfeit line appears only when a row of the table carried the "f".
  if (m_bForfeitSeen) {
    StartStandardRow();
    AddTextCell("", "RIGHT");
    AddTextCell("f", "CENTER");
    AddTextCell(" denotes a forfeited game.", "LEFT");
    EndRow();
  }
  EndTable();
}
