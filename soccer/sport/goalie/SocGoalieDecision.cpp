/*
 * Loads and saves the goalies of record for the open game, together with their record texts and
 * the decision. Load gathers the goalies of both teams, reads the stored choice, and works out a
 * decision from the score when none is stored. Save writes the choice to the game's record first
 * and then replaces the win, loss and tie statistics of the game. Both work on whichever game is
 * open at the time of the call.
 */
#include "soccer/sport/goalie/SocGoalieDecision.h"

#include <algorithm>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/compstats/SeasonTransaction.h"
#include "engine/database/competitions/PeriodScoreRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/tables/SocCompRec.h"

namespace {

// A stored record of one blank means none.
std::string ShownRecord(const std::string& stored) { return stored == " " ? std::string() : stored; }

}  // namespace

// Each side is first set to its goalie list with no stored goalie and an empty record, so nothing
// from an earlier load remains. The stored values are filled in afterwards.
void CVXSocGoalieDecision::Load() {
  m_home = {ReadGoalies(GActiveTeam::GetHomeTMID()), 0, {}};
  m_guest = {ReadGoalies(GActiveTeam::GetVisitorTMID()), 0, {}};
  CVXSocCompRec competition(GTavrixActiveCompClient::GetOpenCompIDValue());
  competition.GetRecord();
  m_home.m_dwStored = competition.m_dwHomeGoalieID;
  m_guest.m_dwStored = competition.m_dwGuestGoalieID;
  m_home.m_sRecord = ShownRecord(competition.m_sHomeGoalieRecord);
  m_guest.m_sRecord = ShownRecord(competition.m_sGuestGoalieRecord);
  m_pattern = PatternOf(competition.m_sGoalieDecision);
}

// Returns the team's players whose statistics row for the open game has a value above 0 in at
// least one of the four columns. A goalie without such a row cannot appear in the list.
std::vector<CVXSocGoalieDecision::SGoalie> CVXSocGoalieDecision::ReadGoalies(const TTmID& team) {
  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArrayWithFilter(
      players, platform::Format("PLRID in (SELECT PLRID from SEASON where (GA>0 or SV>0 or SHO>0 or PLAYED_GL>0) "
                                "AND COMPID=%u) and TMID = %u",
                                GTavrixActiveCompClient::GetOpenCompIDValue(), team.GetValue()));
  std::vector<SGoalie> goalies;
  for (const CTavrixDBPlayerRec& player : players)
    if (!player.IsTeamPlayer())
      goalies.push_back({player.GetAutoNumber(), player.m_sNumber + " " + player.m_sLastName + ", " + player.m_sFirstName});
  // The text starts with the shirt number and is compared as text, so "10 ..." comes before "9
  // ...". Letter case is ignored, and equal texts keep the order in which they were read.
  std::stable_sort(goalies.begin(), goalies.end(),
                   [](const SGoalie& a, const SGoalie& b) { return platform::CompareNoCase(a.m_sText, b.m_sText) < 0; });
  return goalies;
}

// Turns the stored letter into a pattern. An undecided game follows the score, while any other
// text that is not "H" or "V", including the stored "T", counts as a tie.
CVXSocGoalieDecision::ePattern CVXSocGoalieDecision::PatternOf(const std::string& decision) {
  // Not decided: the blank, or nothing stored at all.
  if (platform::Trim(decision).empty()) {
    const TTmID winner = GetWinningTeam();
    // GetWinningTeam returns an invalid id when there is no winner. Without the IsValid test, that
    // could match a home team id that is itself unset.
    if (winner.IsValid() && winner == GActiveTeam::GetHomeTMID()) return kHomeWin;
    if (winner.IsValid() && winner == GActiveTeam::GetVisitorTMID()) return kGuestWin;
    return kTie;
  }
  if (decision == "H") return kHomeWin;
  if (decision == "V") return kGuestWin;
  return kTie;
}

// Adds up the period scores of the open game: periods of 1-0 and 0-2 give 1 to 2, so the visitor
// wins. An invalid id stands for a level score as well as for scores that could not be read, and
// PatternOf treats both as a tie.
TTmID CVXSocGoalieDecision::GetWinningTeam() {
  std::vector<CTavrixDBPeriodScoreRec> scores;
  // A database error here ends as "no winner", so Load can still finish.
  try {
    if (!CTavrixDBPeriodScoreRec::GetArray(scores, TCompID(GTavrixActiveCompClient::GetOpenCompIDValue())))
      return TTmID();
  } catch (const platform::CException&) {
    return TTmID();
  }
  int home = 0;
  int visitor = 0;
  for (const CTavrixDBPeriodScoreRec& score : scores) {
    home += score.GetHomeScore();
    visitor += score.GetVisitorScore();
  }
  if (home > visitor) return GActiveTeam::GetHomeTMID();
  if (visitor > home) return GActiveTeam::GetVisitorTMID();
  return TTmID();
}

// The reverse of PatternOf for the stored letter. A tie leaves the switch and reaches the final
// return, so every value yields a letter and a saved decision is never blank.
const char* CVXSocGoalieDecision::DecisionOf(ePattern pattern) {
  switch (pattern) {
    case kHomeWin:
      return "H";
    case kGuestWin:
      return "V";
    case kTie:
      break;
  }
  return "T";
}

void CVXSocGoalieDecision::Save(uint32_t homeGoalie, uint32_t guestGoalie, const std::string& homeRecord,
                                const std::string& guestRecord, ePattern pattern) {
  const uint32_t game = GTavrixActiveCompClient::GetOpenCompIDValue();
  CVXSocCompRec competition(game);
  // Reads the record first, so that SetRecord writes back the other columns as they were and
  // changes only the five set here.
  competition.GetRecord();
  competition.m_dwHomeGoalieID = homeGoalie;
  competition.m_dwGuestGoalieID = guestGoalie;
  competition.m_sHomeGoalieRecord = platform::Trim(homeRecord);
  competition.m_sGuestGoalieRecord = platform::Trim(guestRecord);
  competition.m_sGoalieDecision = DecisionOf(pattern);
  competition.SetRecord();
  // The record writes an empty text as one blank, which means "none": the
  // records are stored exactly as typed, an empty one empty.
  platform::CDaoDatabase& season = *GTavrixSeasonDBClient::GetSeasonDB();
  // The typed texts are passed as parameters, so a quote in one of them cannot break the
  // statement.
  season.Execute("UPDATE COMPETITIONS SET HOMEGOALIERECORD=?, GUESTGOALIERECORD=? WHERE COMPID=?",
                 {platform::COleVariant(competition.m_sHomeGoalieRecord),
                  platform::COleVariant(competition.m_sGuestGoalieRecord),
                  platform::COleVariant(static_cast<int32_t>(game))});
  // The record was changed through a separate object, so the active game's own copy has to be read
  // again to show the new goalies.
  GTavrixActiveCompClient::GetActiveComp()->GetRecord();

  // The clearing and the new decision together, so a goalie never keeps an
  // earlier decision's statistic beside the new one.
  CTavrixSeasonTransaction writes;
  // Clears the three columns in every statistics row of this game, not just those of the two
  // goalies, because the previous decision may have named others.
  season.Execute(platform::Format("UPDATE SEASON SET WIN=0, LOSS=0, TIE=0 WHERE COMPID=%u", game));
  // The open game's statistics rows as the statement left them.
  GTavrixActiveCompClient::GetActiveComp()->RequeryActiveRecordsets();
  CVXSocPlaybyPlayMediator::WriteDecisionStats(homeGoalie, guestGoalie, DecisionOf(pattern));
  // Ends the transaction that covers the clearing and the new statistics. The COMPETITIONS changes
  // were made before it was opened and are not part of it.
  writes.Commit();
}
