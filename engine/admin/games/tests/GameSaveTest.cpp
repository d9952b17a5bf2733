// Saving the game dialog's values: new games with their period rows, changed
// games keeping what the dialog does not edit, and the period check.
#include <gtest/gtest.h>

#include "engine/admin/games/GameFull.h"
#include "engine/admin/games/testing/GamesFixture.h"

namespace {

using games_testing::GamesTest;

// The tests judge a save by three things: the value Save returns, the texts m_prompt collected,
// and the rows read back by SQL. A test that saves more than once has to clear m_prompt in
// between, or the texts of the earlier save stay in the comparison.
class GameSaveTest : public GamesTest {
 protected:
  // CTavrixGameFull::Save takes the step that adds the period rows as a callback. Passing
  // AddPeriodRows here is what lets the tests below count rows in PERIODS after a save.
  int Save(CTavrixGameFull& game, const STavrixGameValues& values) {
    return game.Save(values, [](CTavrixDBCompRec& record) { return CTavrixGameFull::AddPeriodRows(record); });
  }
  int Games() const { return std::stoi(QueryOne("SELECT COUNT(*) FROM COMPETITIONS")); }
};

TEST_F(GameSaveTest, TwoDifferentTeamsAreNeeded) {
  CTavrixGameFull game(CTavrixGameFull::kModeNew, kSeason, 0);
  STavrixGameValues oneTeam = Values();
  // A missing visitor and a visitor equal to the home team are two ways to lack a second team;
  // both have to end in the same message and a return of 0.
  oneTeam.m_visitor.reset();
  STavrixGameValues sameTeam = Values();
  sameTeam.m_visitor = m_home;
  for (const STavrixGameValues& values : {oneTeam, sameTeam}) {
    m_prompt->Clear();
    EXPECT_EQ(Save(game, values), 0);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Two Different Teams Need To Be Selected!"});
  }
  // Counted after both attempts, so a row left behind by either refused save would show.
  EXPECT_EQ(Games(), 0);
}

TEST_F(GameSaveTest, ANewGameIsAddedWithThePeriodRowsOfItsMode) {
  // One entry mode with the number of PERIODS rows and the number of added totals that its save
  // must produce.
  struct Case {
    int mode;
    int periodRows;
    int totalsAdded;
  };
  for (const Case& mode : {Case{EM_BOX_GAME_TOTALS, 4, 1}, Case{EM_BOX_BY_PERIOD, 4, 0}, Case{EM_PLAY_BY_PLAY, 0, 0}}) {
    SCOPED_TRACE(mode.mode);
    m_prompt->Clear();
    // The counter is static and outlives each pass; without the reset the second case would still
    // see the 1 of the first.
    games_testing::GameRecord::s_nTotalsAdded = 0;
    CTavrixGameFull game(CTavrixGameFull::kModeNew, kSeason, 0);
    // Stands for teams picked since the last save. Save clears it on success, which the last check
    // of the loop confirms and the next test builds on.
    game.m_bTeamsChanged = true;
    ASSERT_EQ(Save(game, Values(mode.mode)), 1);
    const uint32_t id = game.m_compID.GetValue();
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"The Game Has Been Saved!"});
    // Joining the columns with '|' lets one query compare six values. A new game gets status 2,
    // and both ENTRYMODE and OE hold the chosen mode.
    EXPECT_EQ(Stored(id, "STATUS || '|' || CSTV_COMPID || '|' || H_TMID || '|' || V_TMID || '|' || ENTRYMODE || '|' || OE"),
              platform::Format("2|1|%u|%u|%d|%d", m_home, m_visitor, mode.mode, mode.mode));
    EXPECT_EQ(Count("PERIODS", id), mode.periodRows);
    EXPECT_EQ(games_testing::GameRecord::s_nTotalsAdded, mode.totalsAdded);
    EXPECT_FALSE(game.m_bTeamsChanged);
  }
}

TEST_F(GameSaveTest, SavingAgainWithoutNewTeamsAsksWhetherToModifyTheLastGame) {
  CTavrixGameFull game(CTavrixGameFull::kModeNew, kSeason, 0);
  game.m_bTeamsChanged = true;
  ASSERT_EQ(Save(game, Values()), 1);
  const uint32_t first = game.m_compID.GetValue();
  m_prompt->Clear();
  m_prompt->Answer(platform::IDYES);
  STavrixGameValues changed = Values();
  changed.m_sAttendance = "512";
  // The first save cleared m_bTeamsChanged, so this one asks first. On Yes it writes to the row of
  // the first game: the count stays at 1 and that row's attendance becomes 512.
  ASSERT_EQ(Save(game, changed), 1);
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"Would You Like To Modify The Last Game?", "The Game Has Been Saved!"}));
  EXPECT_EQ(Games(), 1);
  EXPECT_EQ(Stored(first, "ATTENDANCE"), "512");

  // On No the same values become a second game, so the count rises to 2 and m_compID moves on to
  // the new row.
  m_prompt->Answer(platform::IDNO);
  ASSERT_EQ(Save(game, changed), 1);
  EXPECT_EQ(Games(), 2);
  EXPECT_NE(game.m_compID.GetValue(), first);
}

TEST_F(GameSaveTest, AChangedGameKeepsWhatTheDialogDoesNotEdit) {
  const CTavrixDBCompRec stored = AddGame(CS_COMPLETE, EM_BOX_BY_PERIOD);
  const uint32_t id = stored.GetAutoNumber();
  // These columns are set behind the dialog's back, so a save that rebuilt the row from the
  // dialog's values alone would lose them.
  Execute(platform::Format("UPDATE COMPETITIONS SET LEAGUEID=77, CSTV_COMPID='C9', OE=1, OC=5, OFT=6 WHERE COMPID=%u", id));
  CTavrixGameFull game(CTavrixGameFull::kModeEdit, kSeason, id);
  STavrixGameValues values = Values(EM_BOX_BY_PERIOD, "0");
  values.m_selectedGame = id;
  values.m_sAttendance = "1500";
  ASSERT_EQ(Save(game, values), 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"The game changes have been saved!"});
  // Only the attendance differs from what was stored. The status 0 is the CS_COMPLETE the game was
  // added with, so an edit does not put a played game back to not started.
  EXPECT_EQ(Stored(id, "ATTENDANCE || '|' || STATUS || '|' || LEAGUEID || '|' || CSTV_COMPID || '|' || OE || '|' || OC || '|' || OFT"),
            "1500|0|77|C9|1|5|6");
}

TEST_F(GameSaveTest, AStartedGameKeepsAnEntryModeTheListDoesNotOffer) {
  // A game not started stores mode 0 when the list shows none.
  for (const uint8_t status : {CS_COMPLETE, CS_NOT_STARTED}) {
    const uint32_t id = AddGame(status, EM_FULL_PLAY_BY_PLAY).GetAutoNumber();
    CTavrixGameFull game(CTavrixGameFull::kModeEdit, kSeason, id);
    STavrixGameValues values = Values(EM_BOX_GAME_TOTALS, "0");
    // An empty index is a list with nothing selected, which is the case when the stored mode is
    // not among those offered.
    values.m_entryModeIndex.reset();
    values.m_selectedGame = id;
    ASSERT_EQ(Save(game, values), 1);
    // Both games were added with mode 3. The complete one keeps it, while the one not started
    // takes the empty selection as 0.
    EXPECT_EQ(Stored(id, "ENTRYMODE"), status == CS_NOT_STARTED ? "0" : "3");
  }
}

// NUMPERIODS counts overtimes only, on top of two regular periods: 2 overtimes make periods 1 to
// 4, and saving with 1 overtime leaves 1 to 3, so period 4 is the one at stake.
class PeriodCheckTest : public GameSaveTest {
 protected:
  // A started game of 2 overtimes with statistics in each of its 4 periods.
  PeriodCheckTest() : m_id(AddGame(CS_INCOMPLETE, EM_BOX_BY_PERIOD).GetAutoNumber()) {
    Execute(platform::Format("UPDATE COMPETITIONS SET NUMPERIODS=2 WHERE COMPID=%u", m_id));
    for (int period = 1; period <= 4; ++period) AddStatistics(m_id, period);
  }
  // Lowers the overtimes from 2 to 1, so a check that fires does so because of the statistics in
  // period 4.
  int SaveOneOvertime() {
    CTavrixGameFull game(CTavrixGameFull::kModeEdit, kSeason, m_id);
    STavrixGameValues values = Values(EM_BOX_BY_PERIOD, "1");
    values.m_selectedGame = m_id;
    return Save(game, values);
  }
  // Gives the period numbers a table holds for the game as text such as "1,2,3". DISTINCT folds
  // several rows of one period and the ordering keeps the text comparable.
  std::string Periods(const std::string& table) const {
    return platform::Join(Query(platform::Format("SELECT DISTINCT PERIODNUM FROM %s WHERE COMPID=%u ORDER BY 1",
                                                 table.c_str(), m_id)),
                          ",");
  }
  const uint32_t m_id;
};

constexpr const char kStatisticsQuestion[] =
    "Statistics found in the period(s) you are trying to remove.\n"
    "Statistics in these periods will be DELETED if you continue.\n"
    "Do you wish to delete these statistics?";

TEST_F(PeriodCheckTest, FewerOvertimesAskBeforeTheirStatisticsGo) {
  // On No the save as a whole is dropped: it returns 0, and neither the overtime count nor the
  // statistics change.
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(SaveOneOvertime(), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kStatisticsQuestion});
  EXPECT_EQ(Stored(m_id, "NUMPERIODS"), "2");
  EXPECT_EQ(Periods("SEASON"), "1,2,3,4");

  m_prompt->Clear();
  // On Yes period 4 goes from both SEASON and PERIODS, while periods 1 to 3 keep their statistics.
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(SaveOneOvertime(), 1);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{kStatisticsQuestion, "The game changes have been saved!"}));
  EXPECT_EQ(Stored(m_id, "NUMPERIODS"), "1");
  EXPECT_EQ(Periods("SEASON"), "1,2,3");
  EXPECT_EQ(Periods("PERIODS"), "1,2,3");
}

TEST_F(PeriodCheckTest, TheOpenGameKeepsItsPeriods) {
  // With the game open the save is refused outright. The user is not asked about the statistics,
  // so there is no answer to prepare.
  ASSERT_EQ(Game()->OpenComp(kSeason, m_id, 1), 1);
  // Drops whatever opening the game may have shown, so only the texts of the save are compared.
  m_prompt->Clear();
  EXPECT_EQ(SaveOneOvertime(), 0);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"You can not reduce the number of periods in the current open competition.\n"
                                     "Please close the competition and try to make the changes again."});
  EXPECT_EQ(Periods("SEASON"), "1,2,3,4");
}

TEST_F(PeriodCheckTest, AGameNotStartedIsNotChecked) {
  // Status 2 marks a game not started. The overtimes can then be lowered without a question, and
  // the statistics of period 4 stay where they are.
  Execute(platform::Format("UPDATE COMPETITIONS SET STATUS=2 WHERE COMPID=%u", m_id));
  EXPECT_EQ(SaveOneOvertime(), 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"The game changes have been saved!"});
  EXPECT_EQ(Periods("SEASON"), "1,2,3,4");
}

TEST_F(GameSaveTest, QuotesAndMarkupAreStoredAsTyped) {
  const std::string hostile = "O'Neil \"<b>&amp;</b>";
  CTavrixGameFull game(CTavrixGameFull::kModeNew, kSeason, 0);
  game.m_bTeamsChanged = true;
  STavrixGameValues values = Values();
  // The text is 20 characters long, so the limit of 25 leaves it whole.
  values.m_sCity = hostile.substr(0, 25);
  values.m_sHomeRecord = hostile;
  values.m_sVisitorRecord = "'); DROP TABLE TEAMS; --";
  ASSERT_EQ(Save(game, values), 1);
  // Read back through a fresh record, so the comparison is with the database and not with values
  // still held by the dialog's game.
  CTavrixDBCompRec stored(game.m_compID.GetValue());
  ASSERT_EQ(stored.GetRecord(), 1);
  EXPECT_EQ(stored.GetCity(), values.m_sCity);
  EXPECT_EQ(stored.GetHomeRecord(), hostile);
  EXPECT_EQ(stored.GetVisitorRecord(), values.m_sVisitorRecord);
  // The two teams are still there, so the DROP TABLE in the visitor's record was kept as text and
  // not run.
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM TEAMS"), "2");
}

}  // namespace
