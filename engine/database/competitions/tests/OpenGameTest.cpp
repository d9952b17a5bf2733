// The records' answers that come from the open game: its teams, its
// competition, and its period scores kept in its own PERIODS recordset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/competitions/OpenGamePeriods.h"
#include "engine/database/competitions/PeriodRec.h"
#include "engine/database/competitions/SinglePeriodScore.h"
#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/foundation/types/ActiveTeam.h"

namespace competitions_testing {
namespace {

// The open game's period and its dynaset over the game's PERIODS rows.
class OpenGamePeriods : public ITavrixOpenGamePeriods {
 public:
  // The filter is set before Open, since the recordset applies it when it opens; the dynaset then
  // holds only this game's rows.
  void Open(uint32_t compId) {
    m_periods.m_strFilter = "[COMPID]=" + std::to_string(compId);
    m_periods.Open(platform::dbOpenDynaset, "SELECT * FROM PERIODS", 0);
  }
  int GetOpenPeriod() const override { return m_period; }
  CTavrixDBRecordset& GetActivePeriodScore() override { return m_periods; }

  // Differs from periods 1 and 3, which the tests pass themselves, so a row with period 2 can only
  // have taken it from here.
  int m_period = 2;
  CTavrixDBSeasonRecordset m_periods;
};

class OpenGameTest : public CompetitionsTest {
 protected:
  // Clearing the prompt drops whatever it recorded while the game was added, so the tests count
  // posts and boxes from zero.
  OpenGameTest() : m_key(AddGame().GetAutoNumber()) { m_prompt->Clear(); }
  // m_installed is inherited and would outlive m_periods, leaving the installed roles with a
  // pointer to a destroyed object. The active teams are static, so they are reset here to keep
  // them out of the next test.
  ~OpenGameTest() override {
    m_installed.reset();  // before m_periods goes
    GActiveTeam::m_tmidH = TTmID();
    GActiveTeam::m_tmidV = TTmID();
  }

  // Opens the game as the open game does: its teams become the active teams.
  void OpenTheGame(const std::string& season = kSeason) {
    m_game.m_comp = TCompID(m_key);
    m_game.m_season = season;
    m_periods.Open(m_key);
    InstallOpenGame(CTavrixOpenGameRoles().Add<ITavrixOpenGamePeriods>(&m_periods));
    GActiveTeam::m_tmidH = TTmID(m_home);
    GActiveTeam::m_tmidV = TTmID(m_visitor);
  }

  const uint32_t m_key;
  OpenGamePeriods m_periods;
};

TEST_F(OpenGameTest, TheCompetitionsTeamsComeFromTheOpenGameOfTheOpenSeason) {
  const TCompID game(m_key);
  EXPECT_EQ(game.GetHomeTeam(), TTmID(m_home));
  EXPECT_EQ(game.GetVisitorTeam(), TTmID(m_visitor));
  EXPECT_EQ(game.GetStatus(), CS_COMPLETE);
  EXPECT_EQ(game.GetEntryMode(), EM_BOX_GAME_TOTALS);
  EXPECT_EQ(TCompID(m_key + 1).GetStatus(), CS_NOT_STARTED);  // no row: a new record's values
  EXPECT_EQ(TCompID(0xFFFFFFFF).GetHomeTeam(), TTmID());

  OpenTheGame();
  // Team 41 is not the home team stored with the game, so the answer tells the two sources apart:
  // the active team while the open season is the game's, the stored row once the game is open
  // under another season.
  GActiveTeam::m_tmidH = TTmID(41);
  EXPECT_EQ(game.GetHomeTeam(), TTmID(41));
  OpenTheGame("Spring '25");
  GActiveTeam::m_tmidH = TTmID(41);
  EXPECT_EQ(game.GetHomeTeam(), TTmID(m_home));
}

TEST_F(OpenGameTest, TheOpenGamesRecordAndPeriods) {
  CTavrixDBCompRec record;
  EXPECT_EQ(record.GetActiveComp(), 0);
  OpenTheGame();
  EXPECT_EQ(record.GetActiveComp(), 1);
  EXPECT_EQ(record.GetAutoNumber(), m_key);

  AddPeriod(m_key, m_home, 1, 3);
  std::vector<CTavrixDBPeriodRec> rows;
  // Competition 0 stands for the open game, and the default team sets no restriction, so the one
  // row just added comes back.
  EXPECT_EQ(CTavrixDBPeriodRec::GetArray(rows, TCompID(0), TTmID()), 1);
  EXPECT_EQ(rows.size(), 1u);
}

TEST_F(OpenGameTest, AddingToAPeriodWithoutRowCreatesIt) {
  OpenTheGame();
  CTavrixDBSinglePeriodScore score(3);
  // Period 3 has no row yet, so the add inserts one whose score is the amount itself.
  ASSERT_EQ(score.AddToStat(TTmID(m_visitor), 1), 1);
  EXPECT_EQ(Query("SELECT COMPID || ':' || TMID || ':' || PERIODNUM || ':' || SCORE FROM PERIODS"),
            std::vector<std::string>{std::to_string(m_key) + ":" + std::to_string(m_visitor) + ":3:1"});
  ASSERT_EQ(m_prompt->m_posted.size(), 1u);
  EXPECT_EQ(m_prompt->m_posted[0].wParam, 512u);
  EXPECT_EQ(m_prompt->m_posted[0].lParam, static_cast<intptr_t>(m_visitor));

  // This time the row exists and the amount is added to it: 1 + 2 = 3.
  ASSERT_EQ(score.AddToStat(TTmID(m_visitor), 2), 1);
  int value = 0;
  ASSERT_EQ(score.GetStat(TTmID(m_visitor), value), 1);
  EXPECT_EQ(value, 3);
  // The 7 is a marker: without a row GetStat returns 0 and leaves the caller's value alone.
  value = 7;
  EXPECT_EQ(score.GetStat(TTmID(m_home), value), 0);
  EXPECT_EQ(value, 7);
  // SetStat replaces the 3 instead of adding to it.
  ASSERT_EQ(score.SetStat(TTmID(m_visitor), 5), 1);
  EXPECT_EQ(QueryOne("SELECT SCORE FROM PERIODS"), "5");
}

TEST_F(OpenGameTest, WithoutAnOpenGameOrAValidTeamNothingIsWritten) {
  CTavrixDBSinglePeriodScore score(1);
  EXPECT_EQ(score.AddToStat(TTmID(m_home), 1), 0);
  OpenTheGame();
  EXPECT_EQ(score.AddToStat(TTmID(0), 1), 0);
  EXPECT_EQ(score.SetStat(TTmID(0xFFFFFFFF), 1), 0);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM PERIODS"), "0");

  // A score beyond a byte is refused by the column and leaves no row behind.
  EXPECT_EQ(score.SetStat(TTmID(m_home), 300), 0);
  // The count covers the whole test, so the one box belongs to the 300; the refusals above were
  // silent.
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM PERIODS"), "0");
  // The refused write must not leave the recordset stuck in a pending edit, or this add would
  // fail.
  EXPECT_EQ(score.AddToStat(TTmID(m_home), 1), 1);
}

TEST_F(OpenGameTest, ANewRowTakesTheOpenGameAndPeriodWhenNoneIsGiven) {
  OpenTheGame();
  CTavrixDBSinglePeriodScore score(1);
  CTavrixDBRecordset& periods = m_periods.GetActivePeriodScore();
  // AddNewRecord only prepares the row; the caller's Update stores it. Competition 0 and period 0
  // are replaced by m_key and by period 2 of the open game, not by the 1 given to the score's
  // constructor.
  ASSERT_EQ(score.AddNewRecord(periods, TTmID(m_home), TCompID(0), 0), 1);
  periods.Update();
  EXPECT_EQ(Query("SELECT COMPID || ':' || PERIODNUM || ':' || SCORE FROM PERIODS"),
            std::vector<std::string>{std::to_string(m_key) + ":2:0"});
}

}  // namespace
}  // namespace competitions_testing
