/*
 * Gathers the texts shown for one game and clears a league id from the games that carry it.
 * GetCompetitionInfo reads the game, its periods and the season's duplicate league ids, then picks
 * the score line by status and sport. ClearSharedLeagueId goes through the season's games, saves
 * those it changes and returns their new list entries.
 */
#include "engine/database/lists/CompetitionInfo.h"

#include <algorithm>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/PeriodScoreRec.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"

namespace {

// Volleyball scores sets: each period with points is a set, won by the side
// with more points.
std::string SetScoreLine(const std::string& visitor, const std::string& home,
                         const std::vector<CTavrixDBPeriodScoreRec>& periods) {
  int visitorSets = 0;
  int homeSets = 0;
  platform::StringArray sets;
  for (const CTavrixDBPeriodScoreRec& period : periods) {
    const int visitorPoints = period.GetVisitorScore();
    const int homePoints = period.GetHomeScore();
    // A period without points is not a set, so it is neither counted nor listed.
    if (visitorPoints == 0 && homePoints == 0) continue;
    sets.push_back(platform::Format("%d-%d", visitorPoints, homePoints));
    // A set with equal points is listed but won by nobody. Sets of 25-20 and 18-25 give one set
    // each, followed by "25-20, 18-25".
    if (visitorPoints > homePoints) ++visitorSets;
    if (homePoints > visitorPoints) ++homeSets;
  }
  return platform::Format("%s %d  %s %d  ", visitor.c_str(), visitorSets, home.c_str(), homeSets) +
         platform::Join(sets, ", ");
}

std::string PointScoreLine(const std::string& visitor, const std::string& home,
                           const std::vector<CTavrixDBPeriodScoreRec>& periods) {
  int visitorTotal = 0;
  int homeTotal = 0;
  for (const CTavrixDBPeriodScoreRec& period : periods) {
    visitorTotal += period.GetVisitorScore();
    homeTotal += period.GetHomeScore();
  }
  return platform::Format("%s %d  %s %d", visitor.c_str(), visitorTotal, home.c_str(), homeTotal);
}

}  // namespace

int GetCompetitionInfo(uint32_t compId, SCompetitionInfo& info) {
  CTavrixDBCompRec competition(compId);
  // On failure the caller's info is left untouched.
  if (!competition.GetRecord()) return 0;
  std::vector<CTavrixDBPeriodScoreRec> periods;
  CTavrixDBPeriodScoreRec::GetArray(periods, TCompID(compId));
  std::vector<uint32_t> duplicates;
  CTavrixDBCompRec::CheckDups(duplicates);

  const std::string visitor = TTmID(competition.GetVisitorTMID()).GetAbbr();
  const std::string home = TTmID(competition.GetHomeTMID()).GetAbbr();
  // Relies on the order of the status values: those above CS_INCOMPLETE count as not started, and
  // no score is built for them.
  if (competition.GetStatus() > CS_INCOMPLETE) {
    info.m_strScore = "No Score.  Competition not started.";
  } else if (GTavrixNameGenerator::GetSportCode() == "VB") {
    info.m_strScore = SetScoreLine(visitor, home, periods);
  } else {
    info.m_strScore = PointScoreLine(visitor, home, periods);
  }
  // A twelve-hour clock: 19:05 shows as 07:05 PM.
  info.m_strStartTime = "Start Time: " + competition.GetStartTime().Format("%I:%M %p");
  // Set before the lines below, which use it for the id text and the duplicate search.
  info.m_dwLeagueId = competition.GetLeagueID();
  info.m_strIds = platform::Format("Comp Id: Local %u, League %u", compId, info.m_dwLeagueId);
  const bool shared = std::find(duplicates.begin(), duplicates.end(), info.m_dwLeagueId) != duplicates.end();
  info.m_strDuplicate = shared ? "Error: Duplicate League ID, click here to reset games with this ID." : "";
  return 1;
}

ListEntries ClearSharedLeagueId(uint32_t leagueId) {
  // 0 is what a cleared game holds, so there is nothing to clear.
  if (leagueId == 0) return {};
  std::vector<CTavrixDBCompRec> competitions;
  CTavrixDBCompRec::GetArray(competitions);
  ListEntries changed;
  for (CTavrixDBCompRec& competition : competitions) {
    if (competition.GetLeagueID() != leagueId) continue;
    competition.SetLeagueID(0);
    // A game that fails to save is left out of the answer. The entry is built after the change, so
    // its text shows the new state.
    if (competition.SetRecord()) changed.push_back(GetCompetitionEntry(competition));
  }
  return changed;
}
