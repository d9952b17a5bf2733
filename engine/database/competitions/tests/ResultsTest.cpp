/*
 * Checks how a game's period rows become a score and a result letter, and how those results add up
 * to a team's win-loss record. Game() stores a game with its period scores, and the result
 * functions read them from the view of the team asked about. A fake application stands in for the
 * sport: it records each forfeit call and rewrites the score lists, so the tests see both when the
 * sport is asked and what is done with its answer. The sport code is shared state that one test
 * changes and the fixture restores.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/competitions/TeamWinLossRecord.h"
#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"

namespace competitions_testing {
namespace {

// A sport whose forfeit rule makes the forfeiting side lose 1-0.
class ForfeitingApp : public CTavrixApp {
 public:
  ForfeitingApp() : CTavrixApp(GTavrixNameGenerator::GetAppName()) {}
  int UpdateCompForfeitScores(int forfeit, int status, std::vector<uint32_t>& home, std::vector<uint32_t>& visitor,
                              const std::string& season) override {
    // The lists are recorded before they are rewritten, so m_calls holds the scores from the
    // field.
    m_calls.push_back({forfeit, status, home, visitor, season});
    // Every entry is overwritten and the length kept, so the final score depends on how many
    // entries came in: one gives 1-0, five sets give 5-0.
    home.assign(home.size(), forfeit == 1 ? 0 : 1);
    visitor.assign(visitor.size(), forfeit == 1 ? 1 : 0);
    if (m_extendHome) home.push_back(0);
    return 1;
  }

  struct Call {
    int forfeit;
    int status;
    std::vector<uint32_t> home;
    std::vector<uint32_t> visitor;
    std::string season;
  };
  std::vector<Call> m_calls;
  bool m_extendHome = false;
};

class ResultsTest : public CompetitionsTest {
 protected:
  // The registration is declared after m_app and so is destroyed before it; the client never
  // refers to a dead application.
  ResultsTest() { m_appInstalled = GTavrixAppClient::Install(&m_app); }
  ~ResultsTest() override { GTavrixNameGenerator::SetSportCode(m_sportCode); }

  // A game with the goals per period of each team.
  CTavrixDBCompRec Game(const std::vector<int>& home, const std::vector<int>& visitor, uint8_t status = CS_COMPLETE,
                        int32_t forfeit = 0) {
    CTavrixDBCompRec game = AddGame(status);
    // The forfeit is stored by a second write, because AddGame only takes the status.
    game.SetForfeit(forfeit);
    EXPECT_EQ(game.SetRecord(), 1);
    // Periods count from 1 and vector indexes from 0. An empty list adds no rows for that team.
    for (size_t i = 0; i < home.size(); ++i) AddPeriod(game.GetAutoNumber(), m_home, static_cast<int>(i + 1), home[i]);
    for (size_t i = 0; i < visitor.size(); ++i) {
      AddPeriod(game.GetAutoNumber(), m_visitor, static_cast<int>(i + 1), visitor[i]);
    }
    return game;
  }

  ForfeitingApp m_app;
  GTavrixAppClient::Registration m_appInstalled;
  const std::string m_sportCode = GTavrixNameGenerator::GetSportCode();
};

TEST_F(ResultsTest, EachTeamsScoreAndResult) {
  CTavrixDBCompRec game = Game({2, 1}, {1, 0});
  std::string score;
  // The asked team's goals come first, so the same 3-1 game reads 1-3 for the visitor.
  EXPECT_EQ(game.GetScoreWinLoss(m_visitor, score), 'L');
  EXPECT_EQ(score, "1-3");
  EXPECT_EQ(game.GetScoreWinLoss(m_home, score), 'W');
  EXPECT_EQ(score, "3-1");
  EXPECT_EQ(Game({1}, {1}).GetScoreWinLoss(m_home, score), 'T');
  EXPECT_EQ(Game({}, {2}).GetScoreWinLoss(m_home, score), 'L');
  EXPECT_EQ(score, "0-2");
  EXPECT_TRUE(m_app.m_calls.empty());
}

TEST_F(ResultsTest, NoResultBeforeTheStartOrForATeamInNeitherRole) {
  std::string score = "x";
  // A game not started gives a blank result and 0-0, even though its period rows say 3-1; the old
  // contents of the string are replaced.
  EXPECT_EQ(Game({3}, {1}, CS_NOT_STARTED).GetScoreWinLoss(m_home, score), ' ');
  EXPECT_EQ(score, "0-0");
  int team = 9;
  int opponent = 9;
  // The sum of two nonzero ids equals neither of them, so it serves as a team outside the game.
  EXPECT_EQ(Game({3}, {1}).GetScoreWinLoss(m_home + m_visitor, &team, &opponent), ' ');
  EXPECT_EQ(team, 0);
  EXPECT_EQ(opponent, 0);
}

TEST_F(ResultsTest, TheSportRewritesAForfeitWonOnTheField) {
  struct Case {
    std::vector<int> home;
    std::vector<int> visitor;
    uint8_t status;
    int32_t forfeit;
    bool asked;
    const char* homeView;
    char homeResult;
  };
  // Forfeit 1 is the home team's and 2 the visitor's. The sport is asked only when the forfeiting
  // side is not already behind, as at 2-2; a side that lost anyway keeps its field score. The game
  // without periods still ends 1-0, so it must reach the sport with one entry per list.
  const Case cases[] = {
      {{2}, {2}, CS_COMPLETE, 1, true, "0-1", 'L'},     // home forfeited, not behind
      {{0}, {3}, CS_COMPLETE, 1, false, "0-3", 'L'},    // home forfeited and behind anyway
      {{}, {}, CS_NOT_STARTED, 2, true, "1-0", 'W'},    // not started, still scored
      {{4}, {1}, CS_INCOMPLETE, 2, false, "4-1", 'W'},  // visitor forfeited and behind
  };
  for (const Case& c : cases) {
    m_app.m_calls.clear();
    CTavrixDBCompRec game = Game(c.home, c.visitor, c.status, c.forfeit);
    std::string score;
    EXPECT_EQ(game.GetScoreWinLoss(m_home, score), c.homeResult);
    EXPECT_EQ(score, c.homeView);
    ASSERT_EQ(m_app.m_calls.size(), c.asked ? 1u : 0u);
    if (!c.asked) continue;
    EXPECT_EQ(m_app.m_calls[0].forfeit, c.forfeit);
    EXPECT_EQ(m_app.m_calls[0].status, c.status);
    EXPECT_EQ(m_app.m_calls[0].season, kSeason);
    // Asked from the visitor's side, the lists are still home and visitor.
    const std::vector<uint32_t> home = m_app.m_calls[0].home;
    // The home list above is a copy because this call appends to m_calls, which may move its
    // elements.
    EXPECT_EQ(game.GetScoreWinLoss(m_visitor, score), c.homeResult == 'W' ? 'L' : 'W');
    EXPECT_EQ(m_app.m_calls[1].home, home);
  }
}

TEST_F(ResultsTest, ListsOfDifferentLengthKeepTheFieldScores) {
  m_app.m_extendHome = true;
  std::string score;
  // The fake returns {0, 0} for home and {1} for the visitor. Such lists cannot be paired by
  // period, so the 2-2 from the field stands and the result is a tie, not a home loss.
  EXPECT_EQ(Game({2}, {2}, CS_COMPLETE, 1).GetScoreWinLoss(m_home, score), 'T');
  EXPECT_EQ(score, "2-2");
  EXPECT_EQ(m_app.m_calls.size(), 1u);
}

TEST_F(ResultsTest, SetsDecideForTheVolleyballSportCode) {
  GTavrixNameGenerator::SetSportCode("VB");
  // The home team wins sets 1, 3 and 5 (25-20, 25-23, 15-13) and loses sets 2 and 4. Counting the
  // 30-0 of the sixth period would make it 4-2.
  CTavrixDBCompRec game = Game({25, 20, 25, 10, 15, 30}, {20, 25, 23, 25, 13, 0});
  std::string score;
  EXPECT_EQ(game.GetScoreWinLoss(m_home, score), 'W');
  EXPECT_EQ(score, "3-2");  // the sixth period has no place among five sets
  int sets = 0;
  int lost = 0;
  EXPECT_EQ(game.GetScoreWinLossVB(m_visitor, &sets, &lost), 'L');
  EXPECT_EQ(sets, 2);
  EXPECT_EQ(lost, 3);
  EXPECT_EQ(Game({}, {}, CS_NOT_STARTED).GetScoreWinLoss(m_home, score), ' ');

  // The home team forfeited while ahead by a set, so the sport is asked. The lists come padded to
  // five sets, and the fake gives each set to the visitor.
  Game({25}, {20}, CS_COMPLETE, 1).GetScoreWinLoss(m_visitor, score);
  ASSERT_EQ(m_app.m_calls.size(), 1u);
  EXPECT_EQ(m_app.m_calls[0].home, (std::vector<uint32_t>{25, 0, 0, 0, 0}));
  EXPECT_EQ(score, "5-0");  // every set rewritten for the visitor
}

TEST_F(ResultsTest, AWinLossRecordCountsByGroupAndVenue) {
  std::vector<CTavrixDBCompRec> games;
  // Type and location are set on the record in memory and not written back, so Load must take them
  // from the records it is given. Type 3 is a conference game; location 0 is the home site, 1
  // neutral and 2 the visitor's.
  const auto add = [&](const std::vector<int>& home, const std::vector<int>& visitor, uint32_t type, int32_t location) {
    CTavrixDBCompRec game = Game(home, visitor);
    game.SetCompTypeID(type);
    game.SetLocation(location);
    games.push_back(game);
  };
  for (int i = 0; i < 3; ++i) add({2}, {1}, 3, 0);  // conference wins at home
  add({1}, {0}, 3, 2);                              // a conference win on the visitor's site: away
  add({2}, {2}, 3, 1);                              // a conference tie on a neutral site
  add({1}, {0}, 1, 0);                              // another win at home
  for (int i = 0; i < 3; ++i) add({0}, {1}, 2, 0);  // losses at home
  add({1}, {1}, 2, 2);                              // a tie away
  games.push_back(AddGame(CS_NOT_STARTED));         // no result yet

  STeamWinLossRecord record;
  ASSERT_EQ(record.Load(m_home, games), 1);
  // Wins are 3 + 1 + 1 = 5, losses 3 and ties 2. The argument 1 appends the ties, 0 leaves them
  // out.
  EXPECT_EQ(record.GetOverallString(0), "5-3");
  EXPECT_EQ(record.GetOverallString(1), "5-3-2");
  EXPECT_EQ(record.GetConferenceString(1), "4-0-1");
  EXPECT_EQ(record.GetConferenceHomeString(1), "3-0-0");
  EXPECT_EQ(record.GetConferenceAwayString(1), "1-0-0");
  EXPECT_EQ(record.GetConferenceNeutralString(1), "0-0-1");
  EXPECT_EQ(record.GetOtherString(1), "1-3-1");
  EXPECT_EQ(record.GetOtherHomeString(1), "1-3-0");
  EXPECT_EQ(record.GetOtherAwayString(0), "0-0");
  EXPECT_EQ(record.GetOtherNeutralString(1), "0-0-0");
  // Venue totals span both groups: 3 conference wins and 1 other win at home, with the 3 other
  // losses.
  EXPECT_EQ(record.GetHomeString(1), "4-3-0");
  EXPECT_EQ(record.GetAwayString(1), "1-0-1");
  EXPECT_EQ(record.GetNeutralString(1), "0-0-1");
  EXPECT_EQ(record.GetOverall().GetTies(), 2);

  STeamWinLossRecord visitor;
  ASSERT_EQ(visitor.Load(m_visitor, games), 1);
  EXPECT_EQ(visitor.GetOverallString(1), "3-5-2");
  // For the visitor the venues swap: the seven games at location 0 are away games, of which it won
  // 3 and lost 4.
  EXPECT_EQ(visitor.GetAwayString(1), "3-4-0");
}

TEST_F(ResultsTest, LoadingEdgeCases) {
  std::vector<CTavrixDBCompRec> games{Game({1}, {0})};
  STeamWinLossRecord record;
  EXPECT_EQ(record.Load(0, games), 0);
  EXPECT_EQ(record.GetOverallString(1), "0-0-0");
  // An empty list is a valid load: the team is taken over and the counts are zero, whereas team 0
  // is refused.
  EXPECT_EQ(record.Load(m_home, {}), 1);
  EXPECT_EQ(record.m_dwTeam, m_home);
  EXPECT_EQ(record.GetOverallString(1), "0-0-0");
  // A team in neither role has no result to count.
  EXPECT_EQ(record.Load(m_home + m_visitor, games), 1);
  EXPECT_EQ(record.GetNeutralString(1), "0-0-0");
}

TEST_F(ResultsTest, LoadFromIdsSkipsIdsWithoutAGame) {
  const uint32_t win = Game({3}, {0}).GetAutoNumber();
  const uint32_t loss = Game({0}, {1}).GetAutoNumber();
  STeamWinLossRecord record;
  // Two of the four ids belong to no game; they are passed over without making the load fail.
  ASSERT_EQ(record.LoadFromIds(m_home, {win, loss + 100, loss, win + 200}), 1);
  EXPECT_EQ(record.GetOverallString(1), "1-1-0");
}

}  // namespace
}  // namespace competitions_testing
