/*
 * Works out a game's score and its win, loss or tie as seen from one team, using the PERIODS rows
 * of the open season. GetScoreWinLoss adds up points, except for sport code "VB", where
 * GetScoreWinLossVB counts sets won instead. Both give a blank and 0-0 for a game neither started
 * nor forfeited, and for a team not in it. For forfeits the application object may rewrite the
 * scores before they are compared.
 */
#include "engine/database/competitions/CompRec.h"

#include <numeric>
#include <vector>

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/CompID.h"
#include "platform/text/Text.h"

namespace {

// The most sets a game has.
constexpr size_t kSets = 5;

using ScoreList = std::vector<uint32_t>;

// A query on the open season's PERIODS rows of one game.
class CPeriodsQuery {
 public:
  // The member m_season must be declared before m_query, since members are built in declaration
  // order and m_query's constructor reads it.
  explicit CPeriodsQuery(uint32_t compId)
      : m_season(GTavrixSeasonDBClient::GetOpenSeasonName()),
        m_query(m_season, GTavrixNameGenerator::GetCommonTavrixAppPath()) {
    m_query.AddTable(GTavrixNameGenerator::GetSeasonDBPath(m_season).string(), "PERIODS");
    m_query.AddWhereCriteria(TCompID::kDBField, "=", compId);
  }
  CTavrixRecordSet* operator->() { return &m_query; }
  const std::string& Season() const { return m_season; }

 private:
  std::string m_season;
  CTavrixRecordSet m_query;
};

// Lets the sport rewrite the scores of a forfeited game.
void AskForfeitScores(int forfeit, int status, ScoreList& home, ScoreList& visitor, const std::string& season) {
  // Without an application object both lists keep the scores that were played.
  if (CTavrixApp* app = GTavrixAppClient::GetApp())
    app->UpdateCompForfeitScores(forfeit, status, home, visitor, season);
}

char Result(int teamScore, int opponentScore) {
  return teamScore > opponentScore ? 'W' : teamScore == opponentScore ? 'T' : 'L';
}

int Sum(const ScoreList& scores) { return static_cast<int>(std::accumulate(scores.begin(), scores.end(), 0u)); }

}  // namespace

// Grouping by team gives one summed row per team, and a row of a team other than the one asked for
// counts as the opponent's. With sums of 21 for team 7 and 14 for team 9, asking for team 9 yields
// 14 and 21. A side without rows stays at 0.
void CTavrixDBCompRec::SumScores(uint32_t team, int& teamScore, int& opponentScore) {
  teamScore = opponentScore = 0;
  CPeriodsQuery query(m_dwCompID);
  query->AddField("TMID", SQL_FIRST);
  query->AddField("SCORE", SQL_SUM);
  query->AddGroupByField("TMID");
  query->OpenBuildString(platform::dbOpenForwardOnly);
  for (int more = query->MoveFirst(); more; more = query->MoveNext()) {
    const int sum = query->GetFieldValueAsInt("SCORE");
    (static_cast<uint32_t>(query->GetFieldValueAsInt("TMID")) == team ? teamScore : opponentScore) = sum;
  }
}

// Both pointers must be valid, as they are written on every path. The status is not checked for
// completion, so a game in progress reports who leads now.
char CTavrixDBCompRec::GetScoreWinLoss(uint32_t team, int* teamScore, int* opponentScore) {
  if (GTavrixNameGenerator::GetSportCode() == "VB") return GetScoreWinLossVB(team, teamScore, opponentScore);
  *teamScore = *opponentScore = 0;
  if (m_byStatus == CS_NOT_STARTED && m_nForfeit == FFT_NONE) return ' ';
  // A team that plays in neither role has no result in the game.
  if (team != m_dwH_TMID && team != m_dwV_TMID) return ' ';
  SumScores(team, *teamScore, *opponentScore);

  if (m_nForfeit != FFT_NONE) {
    const bool isHome = team == m_dwH_TMID;
    ScoreList home{static_cast<uint32_t>(isHome ? *teamScore : *opponentScore)};
    ScoreList visitor{static_cast<uint32_t>(isHome ? *opponentScore : *teamScore)};
    // The sport is asked only when the forfeiting side is not already behind. If the home team
    // forfeits at 14-7 the scores are rewritten, but at 7-14 the played score already shows the
    // loss and stands.
    if ((m_nForfeit == FFT_HOME && home[0] >= visitor[0]) || (m_nForfeit == FFT_VISITOR && visitor[0] >= home[0])) {
      AskForfeitScores(m_nForfeit, m_byStatus, home, visitor, GTavrixSeasonDBClient::GetOpenSeasonName());
      // The sport may resize the lists, hence the sums below. Lists of unequal length are ignored
      // and the played score is kept.
      if (home.size() == visitor.size()) {
        *teamScore = Sum(isHome ? home : visitor);
        *opponentScore = Sum(isHome ? visitor : home);
      }
    }
  }
  return Result(*teamScore, *opponentScore);
}

char CTavrixDBCompRec::GetScoreWinLoss(uint32_t team, std::string& score) {
  int teamScore = 0;
  int opponentScore = 0;
  const char result = GetScoreWinLoss(team, &teamScore, &opponentScore);
  score = platform::Format("%d-%d", teamScore, opponentScore);
  return result;
}

// Counts sets won, not points. Sets of 25-20, 20-25, 25-18 and 25-22 give 3-1 and 'W'. The
// unplayed fifth set is 0-0, and a level set counts for neither side.
char CTavrixDBCompRec::GetScoreWinLossVB(uint32_t team, int* teamSets, int* opponentSets) {
  *teamSets = *opponentSets = 0;
  if (m_byStatus == CS_NOT_STARTED && m_nForfeit == FFT_NONE) return ' ';
  if (team != m_dwH_TMID && team != m_dwV_TMID) return ' ';

  ScoreList own(kSets, 0);
  ScoreList other(kSets, 0);
  CPeriodsQuery query(m_dwCompID);
  query->AddField("PERIODNUM");
  query->AddField("TMID", SQL_FIRST);
  query->AddField("SCORE", SQL_SUM);
  query->AddGroupByField("TMID");
  query->AddGroupByField("PERIODNUM");
  query->AddOrderByField("PERIODNUM");
  query->AddOrderByField("TMID");
  query->OpenBuildString(platform::dbOpenForwardOnly);
  for (int more = query->MoveFirst(); more; more = query->MoveNext()) {
    // A period outside the five sets has no place in the lists.
    const int period = query->GetFieldValueAsInt("PERIODNUM");
    if (period < 1 || period > static_cast<int>(kSets)) continue;
    ScoreList& scores = static_cast<uint32_t>(query->GetFieldValueAsInt("TMID")) == team ? own : other;
    // Periods count from 1 and the list from 0, so period 1 goes to index 0.
    scores[period - 1] = static_cast<uint32_t>(query->GetFieldValueAsInt("SCORE"));
  }

  if (m_nForfeit != FFT_NONE) {
    const bool isHome = team == m_dwH_TMID;
    // The lists go in as home and visitor, whichever team was asked about, and the sport's changes
    // land directly in own and other.
    AskForfeitScores(m_nForfeit, m_byStatus, isHome ? own : other, isHome ? other : own, query.Season());
  }
  for (size_t set = 0; set < own.size(); ++set) {
    // The lists may come back with different lengths, so a set missing from the opponent's list
    // counts as 0.
    const uint32_t opponent = set < other.size() ? other[set] : 0;
    if (own[set] > opponent) ++*teamSets;
    if (own[set] < opponent) ++*opponentSets;
  }
  return Result(*teamSets, *opponentSets);
}
