// The game sections of the soccer report base: the game header, the score
// tables, the referees and the shootout line.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "soccer/reports/SocPrintOut.h"
#include "soccer/sport/game/PeriodNumbersNum.h"
#include "soccer/sport/tables/SocDBShootoutRec.h"

using platform::Format;

namespace {

// The score tables hold periods 1 to 12; other PERIODNUM values stay out.
constexpr int kScorePeriods = 12;

// An OLE date as a linear count of days: before 1899-12-30 the fraction runs
// forward while the whole part runs back, so it is taken away from the day.
double LinearDays(double oleDate) {
  // Half a second expressed in days. A value this little below zero is returned unchanged instead
  // of being taken for a date before day zero.
  constexpr double kHalfSecond = 0.5 / (24.0 * 60.0 * 60.0);
  if (oleDate >= -kHalfSecond) return oleDate;
  // The ceiling is the whole day of a negative date. For -1.25 the day is -1 and the fraction
  // -0.25, so the result is -1 + 0.25 = -0.75, which is six hours into the day before day zero.
  const double day = std::ceil(oleDate);
  return day - (oleDate - day);
}

bool IsValid(const platform::COleDateTime& time) { return time.GetStatus() == platform::COleDateTime::valid; }

// "Date: m/d/yyyy" with -1 for each part of a date that is null or invalid.
std::string DateText(const platform::COleDateTime& date) {
  // One bad date gives -1 for all three parts together; no part is tested alone.
  if (!IsValid(date)) return "-1/-1/-1";
  return Format("%d/%d/%d", date.GetMonth(), date.GetDay(), date.GetYear());
}

// Hours and minutes of the end less the start; -1 and -1 when either is not a time.
std::string MatchLength(const platform::COleDateTime& start, const platform::COleDateTime& end) {
  int hours = -1;
  int minutes = -1;
  if (IsValid(start) && IsValid(end)) {
    // Both times are made linear before the subtraction, because raw OLE values before day zero
    // don't subtract to a true span. A start of 0.75 (18:00) and an end of 0.875 (21:00) leave
    // 0.125, shown as 3:00. The hour is an hour of the day, so whole days in the span don't show.
    const platform::COleDateTime difference(LinearDays(end.m_dt) - LinearDays(start.m_dt));
    hours = difference.GetHour();
    minutes = difference.GetMinute();
  }
  return Format(minutes >= 10 ? "Length of Match: %d:%d" : "Length of Match: %d:0%d", hours, minutes);
}

}  // namespace

void CVXSocPrintOut::PrintGameHeader() {
  const TTmID visitor(m_CompRec.GetVisitorTMID());
  const TTmID home(m_CompRec.GetHomeTMID());
  std::string site = "Site: " + Escape(m_CompRec.m_sArena) + "&nbsp;&nbsp;" + Escape(m_CompRec.GetCity());
  // A state that is empty or blank leaves out the comma as well, so the line ends at the city.
  if (!platform::TrimLeft(m_CompRec.GetState()).empty()) site += ", " + Escape(m_CompRec.GetState());
  // The record's texts are escaped one by one before they join the markup. Escaping a finished
  // line would also turn its bold tags and spaces into visible text.
  const std::string lines[] = {
      Format("<b>%s</b>(%s) vs <b>%s</b>(%s)", Escape(visitor.GetShortName()).c_str(),
             Escape(m_CompRec.GetVisitorRecord()).c_str(), Escape(home.GetShortName()).c_str(),
             Escape(m_CompRec.GetHomeRecord()).c_str()),
      "Date: " + DateText(m_CompRec.GetDate()) + "&nbsp;&nbsp;&nbsp;" +
          Format("Attendance: %u", static_cast<uint32_t>(m_CompRec.GetAttendance())),
      MatchLength(m_CompRec.GetStartTime(), m_CompRec.GetEndTime()),
      site,
  };
  StartStandardTable();
  for (const std::string& line : lines) {
    StartStandardRow();
    AddTextCell(line, "LEFT");
    EndRow();
  }
  EndTable();
}

// Reads the scores by period of the selected games and splits them into the given team and whoever
// else has rows. The slots are assigned while the totals are added to, so the two agree when the
// selection is a single game, with one row for a team and period.
CVXSocPrintOut::SPeriodScores CVXSocPrintOut::ReadPeriodScores(TTmID team) {
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  for (const char* field : {"TMID", "PERIODNUM", "SCORE"}) recordset.AddField(field, SQL_FIRST);
  recordset.AddTable(SeasonDatabase(), "PERIODS");
  recordset.AddWhereCriteria(SelectedGamesCriterion());
  for (const char* field : {"COMPID", "TMID", "PERIODNUM"}) recordset.AddGroupByField(field);
  recordset.OpenBuildString(4, 8);

  SPeriodScores scores;
  scores.team.assign(kScorePeriods, 0);
  scores.other.assign(kScorePeriods, 0);
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    const int period = recordset.GetFieldValueAsInt("PERIODNUM");
    // The range test comes before the slot, the total and the period count are touched, so a
    // skipped row affects none of them and the index below stays within the twelve slots.
    if (period < 1 || period > kScorePeriods) continue;
    const int score = recordset.GetFieldValueAsInt("SCORE");
    const bool ofTeam = static_cast<uint32_t>(recordset.GetFieldValueAsInt("TMID")) == team.GetValue();
    (ofTeam ? scores.team : scores.other)[static_cast<size_t>(period - 1)] = score;
    (ofTeam ? scores.teamTotal : scores.otherTotal) += score;
    // This is the highest period seen, not the number of rows: rows for periods 1, 2 and 4 give 4,
    // and the slot of period 3 keeps its 0.
    scores.periodCount = std::max(scores.periodCount, period);
  }
  return scores;
}

// A team that is not the home team is taken for the visitor, so the home team comes back for it.
TTmID CVXSocPrintOut::OtherTeam(const CTavrixDBCompRec& game, TTmID team) {
  return TTmID(game.GetHomeTMID() == team.GetValue() ? game.GetVisitorTMID() : game.GetHomeTMID());
}

// Prints the opponent's row above the team's. The forfeit correction treats the given team as the
// home side: if home forfeits with a 2-1 lead, the totals become 0 and 1, but a forfeit at 0-3
// keeps its score because home has already lost. The period cells keep the goals as read.
void CVXSocPrintOut::PrintScoreByPeriods(TTmID team, const std::string& width, int withHeading) {
  SPeriodScores scores = ReadPeriodScores(team);
  if (m_CompRec.GetForfeit() == CTavrixDBCompRec::FFT_HOME && scores.teamTotal >= scores.otherTotal) {
    scores.teamTotal = 0;
    scores.otherTotal = 1;
  } else if (m_CompRec.GetForfeit() == CTavrixDBCompRec::FFT_VISITOR && scores.otherTotal >= scores.teamTotal) {
    scores.teamTotal = 1;
    scores.otherTotal = 0;
  }
  Write(m_pGenerator->TableNew(0, width, 0, 0, 0));
  if (withHeading) {
    StartBareRow();
    AddHeading("Teams", "LEFT");
    for (int period = 1; period <= m_CompRec.GetNumPeriods() + m_nNumberOfPeriods; ++period) {
      AddHeading(CVXSocPeriodNumbersNum(period).GetShortName(), "CENTER");
    }
    AddHeading("TOTAL", "CENTER");
    EndBareRow();
  }
  PrintScoreRow(scores.other, scores.periodCount, OtherTeam(m_CompRec, team), scores.otherTotal);
  PrintScoreRow(scores.team, scores.periodCount, team, scores.teamTotal);
  Write(m_pGenerator->TableEnd());
}

void CVXSocPrintOut::PrintPeriodScoreTable(TTmID team, const std::string& width, int withHeading) {
  const SPeriodScores scores = ReadPeriodScores(team);
  Write(m_pGenerator->TableNew(0, width, 0, 0, 0));
  if (withHeading) {
    StartBareRow();
    AddTextCell("SCORE BY PERIODS", "LEFT");
    AddTextCell("1st", "CENTER");
    AddTextCell("2nd", "CENTER");
    // The first two periods have fixed headings, so the loop for further periods starts at 3.
    for (int period = 3; period <= scores.periodCount; ++period) AddTextCell(GetPeriodLabel(period), "CENTER");
    AddTextCell("TOTAL", "CENTER");
    EndBareRow();
  }
  // The game is loaded into a local record, which leaves m_CompRec as it was. It is needed here
  // just to find the other team.
  CTavrixDBCompRec game(static_cast<uint32_t>(std::strtoul(GetCompIDString().c_str(), nullptr, 10)));
  game.GetRecord();
  // The totals are passed as 0 because reports outside the in-game set print the sum that
  // PrintScoreRow builds itself.
  PrintScoreRow(scores.other, scores.periodCount, OtherTeam(game, team), 0);
  PrintScoreRow(scores.team, scores.periodCount, team, 0);
  Write(m_pGenerator->TableEnd());
}

void CVXSocPrintOut::PrintScoreRow(const std::vector<int>& scores, int periodCount, TTmID team, int total) {
  StartBareRow();
  AddTextCell(team.IsValid() ? Escape(team.GetShortName()) : "Opponents", "LEFT");
  int sum = 0;
  for (int period = 1; period <= periodCount; ++period) {
    // A period count beyond the stored slots prints 0 for the extra periods instead of reading
    // past the vector.
    const int score = period <= static_cast<int>(scores.size()) ? scores[static_cast<size_t>(period - 1)] : 0;
    AddTextCell(Format("%d", score), "CENTER");
    sum += score;
  }
  // A game with one period gets a 0 for the second, to match the fixed 1st and 2nd headings.
  if (periodCount < 2) AddTextCell("0", "CENTER");
  // In-game reports show the total handed in, so a forfeit result such as 0-1 can stand beside
  // period scores that add up to something else.
  if (m_Factory.IsInGameReport(static_cast<uint32_t>(m_nReportID))) {
    AddTextCell(Format("%d", total), "CENTER");
    const int32_t forfeit = m_CompRec.GetForfeit();
    if (forfeit == CTavrixDBCompRec::FFT_HOME || forfeit == CTavrixDBCompRec::FFT_VISITOR) {
      const uint32_t forfeiting =
          forfeit == CTavrixDBCompRec::FFT_HOME ? m_CompRec.GetHomeTMID() : m_CompRec.GetVisitorTMID();
      // In a forfeited game both rows get this extra cell, the other team's with a blank, so the
      // rows keep the same number of cells.
      AddTextCell(team.GetValue() == forfeiting ? "forfeit" : "&nbsp;", "LEFT");
    }
  } else {
    AddTextCell(Format("%d", sum), "CENTER");
  }
  EndBareRow();
}

void CVXSocPrintOut::PrintReferees() {
  std::string text = "<b>Referees:</b> ";
  bool named = false;
  for (const std::string* referee : {&m_CompRec.m_sReferee1, &m_CompRec.m_sReferee2, &m_CompRec.m_sReferee3}) {
    const std::string name = platform::TrimLeft(*referee);
    if (name.empty()) continue;
    // The comma depends on a name having been written, not on the position: with the second
    // referee blank, the text reads "A, C". With no names at all, the label is still printed.
    if (named) text += ", ";
    text += Escape(name);
    named = true;
  }
  StartStandardTable();
  StartStandardRow();
  AddTextCell(text, "LEFT");
  EndRow();
  EndTable();
}

void CVXSocPrintOut::PrintShootoutLine() {
  const TCompID game(m_CompRec.GetAutoNumber());
  if (!game.IsValid()) return;
  std::vector<CVXSocDBShootoutRec> kicks;
  CVXSocDBShootoutRec::GetArray(kicks, game, TPlrID());
  const std::string result =
      ShootoutResult(kicks, TTmID(m_CompRec.GetHomeTMID()), TTmID(m_CompRec.GetVisitorTMID()));
  // Adds a bare cell, so the caller must have a table row open. A level or empty shootout adds
  // nothing.
  if (!result.empty()) AddTextCell("<b>Shootout:</b> " + result, "LEFT");
}

std::string CVXSocPrintOut::ShootoutResult(const std::vector<CVXSocDBShootoutRec>& kicks, const TTmID& home,
                                           const TTmID& visitor) {
  struct SSide {
    TTmID team;
    int made = 0;
    int attempts = 0;
  };
  SSide homeSide{home};
  SSide visitorSide{visitor};
  for (const CVXSocDBShootoutRec& kick : kicks) {
    // A kick by anyone not on the home team is counted for the visitor.
    SSide& side = kick.m_PlrID.GetTeam().GetValue() == home.GetValue() ? homeSide : visitorSide;
    if (kick.m_nResult == CVXSocDBShootoutRec::RESULT_SCORED) ++side.made;
    // Scored and missed kicks both count as attempts; a kick with another result changes neither
    // number.
    if (kick.m_nResult == CVXSocDBShootoutRec::RESULT_SCORED || kick.m_nResult == CVXSocDBShootoutRec::RESULT_MISSED)
      ++side.attempts;
  }
  // Equal goals give no winner, and no kicks at all is the same case at 0 to 0. Past this point
  // one side leads, so the two choices below can't name the same team. Four of five against three
  // of five reads "(4/5) over (3/5)".
  if (homeSide.made == visitorSide.made) return "";
  const SSide& winner = homeSide.made > visitorSide.made ? homeSide : visitorSide;
  const SSide& loser = homeSide.made > visitorSide.made ? visitorSide : homeSide;
  return Format("%s wins (%d/%d) over %s (%d/%d)", Escape(winner.team.GetAbbr()).c_str(), winner.made,
                winner.attempts, Escape(loser.team.GetAbbr()).c_str(), loser.made, loser.attempts);
}
