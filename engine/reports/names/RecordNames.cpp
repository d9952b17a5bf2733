/*
 * Builds two texts from a game's record: a file name, and a line with the teams and the score for
 * use in HTML. For the name, a game number leads to the record and the season's games; teams, date
 * and the home team's gender form the stem, and the place among like games of that day ends it.
 * The line is put together from the period scores, with the names and records escaped before any
 * markup is added.
 */
#include "engine/reports/names/RecordNames.h"

#include <algorithm>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/OpenCompID.h"
#include "engine/database/competitions/PeriodScoreRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/FileNameCode.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/StringGeneratorHTML.h"

using platform::Format;

namespace {

// A COLLEGEID that stands for no college.
constexpr int32_t kNoCollege = 1718;
// A TEAMCODE that stands for no code.
constexpr const char* kNoTeamCode = "99999";

// Without a usable code the college number stands in, so a team with code 99999 and college 1718
// gives "1718_".
std::string TeamPart(const CTavrixDBTeamRec& team) {
  const std::string code = naming::FileNameCode(team.m_sTeamCode);
  if (code.empty() || code == kNoTeamCode) return Format("%u_", static_cast<uint32_t>(team.m_lCollegeID));
  return code + "_";
}

// Leaves the time of day out, so two games of one day match at different hours.
bool SameDay(const platform::COleDateTime& a, const platform::COleDateTime& b) {
  return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

// "1", or this game's place among the games of its day between the same
// home and visiting teams, in the order of the season's games.
std::string GameOfTheDay(const CTavrixDBCompRec& comp, const std::vector<CTavrixDBCompRec>& games) {
  std::vector<uint32_t> sameDay;
  for (const CTavrixDBCompRec& game : games) {
    // Number 0 marks a record not yet stored. The sides must match as they are: a return game at
    // the other team's place is counted separately.
    if (game.GetAutoNumber() != 0 && game.GetHomeTMID() == comp.GetHomeTMID() &&
        game.GetVisitorTMID() == comp.GetVisitorTMID() && SameDay(game.GetDate(), comp.GetDate())) {
      sameDay.push_back(game.GetAutoNumber());
    }
  }
  const auto place = std::find(sameDay.begin(), sameDay.end(), comp.GetAutoNumber());
  // Also covers a game that is not in the list. If games 7 and 9 share the day, 9 is at position 1
  // and gets "2".
  if (sameDay.size() <= 1 || place == sameDay.end()) return "1";
  return std::to_string(place - sameDay.begin() + 1);
}

}  // namespace

std::string record_names::AutoGenFileName(const CTavrixDBCompRec& comp,
                                          const std::vector<CTavrixDBCompRec>& seasonGames) {
  CTavrixDBTeamRec home(comp.GetHomeTMID());
  home.GetRecord();
  CTavrixDBTeamRec visitor(comp.GetVisitorTMID());
  visitor.GetRecord();

  std::string name = GTavrixNameGenerator::GetSportCode() + "_";
  const auto isCollege = [](int32_t id) { return id != 0 && id != kNoCollege; };
  // One real college is enough to use both numbers. With 25 at home against 0, a women's soccer
  // game on 09/14/2019 gives "SO_25_0_09142019_W_1".
  if (isCollege(home.m_lCollegeID) || isCollege(visitor.m_lCollegeID)) {
    name += Format("%u_%u_", static_cast<uint32_t>(home.m_lCollegeID), static_cast<uint32_t>(visitor.m_lCollegeID));
  } else {
    name += TeamPart(home) + TeamPart(visitor);
  }
  name += comp.GetDate().Format("%m%d%Y") + "_" + (home.m_bGender ? "W_" : "M_");
  return name + GameOfTheDay(comp, seasonGames);
}

std::string record_names::AutoGenFileName(uint32_t compId) {
  // Neither value names a game; like a record that cannot be read, they give an empty name.
  if (compId == 0 || compId == 0xFFFFFFFFu) return {};
  CTavrixDBCompRec comp(compId);
  if (!comp.GetRecord()) return {};
  std::vector<CTavrixDBCompRec> games;
  // The order by date and start time decides the number at the end of the name, so changing it
  // would rename games of the same day.
  CTavrixDBCompRec::GetArray(games, "DATE", "STARTTIME");
  return AutoGenFileName(comp, games);
}

std::string record_names::OpenGameAutoGenFileName() {
  const TCompID open = open_game::OpenCompID();
  return open.IsValid() ? AutoGenFileName(open.GetValue()) : std::string();
}

std::string record_names::GameString(const CTavrixDBCompRec& compRec) {
  using Html = CTavrixStringGeneratorHTML;
  int visitorTotal = 0;
  int homeTotal = 0;
  if (compRec.GetStatus() != CS_NOT_STARTED) {
    std::vector<CTavrixDBPeriodScoreRec> scores;
    try {
      CTavrixDBPeriodScoreRec::GetArray(scores, TCompID(compRec.GetAutoNumber()));
    } catch (const platform::CException& error) {
      // The error is shown and the text is still built, from whatever scores were read.
      ShowExceptionMessage(error);
    }
    // Under this code a period counts as one point for the side ahead: 25-20, 20-25 and 25-18 make
    // 2-1. A level period counts for neither.
    const bool sets = GTavrixNameGenerator::GetSportCode() == "VB";
    for (const CTavrixDBPeriodScoreRec& period : scores) {
      const int visitor = period.GetVisitorScore();
      const int home = period.GetHomeScore();
      visitorTotal += sets ? (visitor > home ? 1 : 0) : visitor;
      homeTotal += sets ? (home > visitor ? 1 : 0) : home;
    }
  }
  const std::string homeName = Html::EscapeHtml(TTmID(compRec.GetHomeTMID()).GetShortName());
  const std::string visitorName = Html::EscapeHtml(TTmID(compRec.GetVisitorTMID()).GetShortName());
  // A game under way at 0-0 is still shown as upcoming, with its start time; a completed one goes
  // on and reads as a tie.
  if (compRec.GetStatus() != CS_COMPLETE && visitorTotal == 0 && homeTotal == 0) {
    return visitorName + " at " + homeName + " \r" + compRec.GetStartTime().Format("%I:%M %p");
  }

  const bool tie = homeTotal == visitorTotal;
  // A tie puts the home team first.
  const bool homeFirst = homeTotal >= visitorTotal;
  std::string firstRecord = platform::Trim(homeFirst ? compRec.GetHomeRecord() : compRec.GetVisitorRecord());
  std::string secondRecord = platform::Trim(homeFirst ? compRec.GetVisitorRecord() : compRec.GetHomeRecord());
  // Records appear only if both teams have one; otherwise a single space keeps the words apart.
  if (!firstRecord.empty() && !secondRecord.empty()) {
    firstRecord = " (" + Html::EscapeHtml(firstRecord) + ") ";
    secondRecord = " (" + Html::EscapeHtml(secondRecord) + ") ";
  } else {
    firstRecord = secondRecord = " ";
  }
  // The winner and its record are set in bold, and its score comes first. Home team A beating B by
  // 2 to 1 reads "A def B", then a carriage return and " 2-1"; a tie has no bold and reads "A ties
  // B".
  std::string text = tie ? "" : "<b>";
  text += (homeFirst ? homeName : visitorName) + firstRecord + (tie ? "" : "</b>") + (tie ? "ties " : "def ");
  text += (homeFirst ? visitorName : homeName) + secondRecord;
  return text + Format("%c %d-%d", '\r', homeFirst ? homeTotal : visitorTotal, homeFirst ? visitorTotal : homeTotal);
}
