// Which games may be merged, and the merge's decision by the statistics each
// game holds, with its messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/admin/statistics/CompMerge.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"

namespace {

using Strings = std::vector<std::string>;

// Each test works on real season tables: games go in through NewGame, statistics rows through
// Rows, and the merge is judged by what Counts and Exists read back. One player stands for each
// side, m_homeKeeper for the home team and m_visitorKeeper for the visitors, so a game's row
// counts per player are its counts per team.
class CompMergeTest : public activecomp_testing::ActiveCompTest {
 protected:
  // The settings go to an ini file under the test's own root, so the sort setting written by a
  // test does not reach the user's settings. The destructor takes the path back.
  CompMergeTest() { platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini"); }
  ~CompMergeTest() override { platform::AppProfile::SetIniPath({}); }

  // A game of the two teams, home and visitor as given.
  uint32_t NewGame(uint32_t home, uint32_t visitor, uint8_t entryMode = EM_BOX_GAME_TOTALS, int day = 14,
                   int hour = 19) const {
    CTavrixDBCompRec game;
    game.SetHomeTMID(home);
    game.SetVisitorTMID(visitor);
    game.SetDate(platform::COleDateTime(2019, 9, day, 0, 0, 0));
    // 1899-12-30 is day zero of an OLE date, so only the time of day is left in the start time.
    game.SetStartTime(platform::COleDateTime(1899, 12, 30, hour, 0, 0));
    game.SetStatus(CS_COMPLETE);
    game.SetEntryMode(entryMode);
    EXPECT_EQ(game.AddRecord(), 1);
    return game.GetAutoNumber();
  }
  // `rows` SEASON rows of the player in the game, one a period.
  void Rows(uint32_t game, const CTavrixDBPlayerRec& player, int rows) const {
    // PERIODNUM runs from 1 to `rows`, which keeps the rows of one player in one game distinct.
    // With 0 rows the loop does nothing, which is how a side without statistics is made.
    for (int period = 1; period <= rows; ++period)
      RunSql(SeasonFile(kSeason), platform::Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, G) "
                                                   "VALUES (%u, %u, %d, %d);",
                                                   game, player.GetAutoNumber(), period, period));
  }
  // "home visitor" row counts of the game.
  std::string Counts(uint32_t game) const {
    auto count = [&](const CTavrixDBPlayerRec& player) {
      return QueryOne(
          platform::Format("SELECT COUNT(*) FROM SEASON WHERE COMPID=%u AND PLRID=%u", game, player.GetAutoNumber()));
    };
    // Five rows of the home player and two of the visitor's give "5 2".
    return count(m_homeKeeper) + " " + count(m_visitorKeeper);
  }
  std::string Exists(uint32_t game) const {
    return QueryOne(platform::Format("SELECT COUNT(*) FROM COMPETITIONS WHERE COMPID=%u", game));
  }
  static std::vector<uint32_t> Ids(const std::vector<CTavrixDBCompRec>& games) {
    std::vector<uint32_t> ids;
    for (const CTavrixDBCompRec& game : games) ids.push_back(game.GetAutoNumber());
    return ids;
  }
  // The merge's choices made as the window makes them.
  void Choose(CTavrixCompMerge& merge, uint32_t team) {
    // The season comes first: a change of season sets the team back to none, so a team selected
    // before it would be lost.
    merge.SelectSeason(kSeason);
    merge.SelectTeam(team);
  }
};

// Each case creates its games, then compares the list with EnableMerge for a selection. The two
// differ on purpose: games in box modes 0 and 1 are both listed, yet the pair cannot be merged,
// and three listed games cannot be merged at once.
TEST_F(CompMergeTest, OnlyBoxScoreGamesOfTheSameHomeAndVisitingTeamsAreListed) {
  const uint32_t third = AddTeam("THR").m_ulTmID;
  struct SGame {
    uint32_t home, visitor;
    uint8_t mode;
  };
  // home0 and home1 differ in the entry mode alone, while away has the same two teams with the
  // sides swapped, which must not count as the same pairing.
  const SGame home0{m_home, m_visitor, 0}, home1{m_home, m_visitor, 1}, away{m_visitor, m_home, 0};
  const SGame pbp{m_home, m_visitor, EM_PLAY_BY_PLAY}, other{m_home, third, 0};
  struct Case {
    const char* name;
    std::vector<SGame> games;      // of m_home
    std::vector<size_t> listed;    // indexes into games
    std::vector<size_t> selected;  // indexes into games
    int mergeEnabled;
  } const cases[] = {
      {"one home and one away game", {home0, away}, {}, {0, 1}, 0},
      {"home games in different box modes", {home0, home1}, {0, 1}, {0, 1}, 0},
      {"two play-by-play games", {pbp, pbp}, {}, {0, 1}, 0},
      {"three home games, three selected", {home0, home0, home0}, {0, 1, 2}, {0, 1, 2}, 0},
      {"two of three home games", {home1, home1, home1}, {0, 1, 2}, {0, 2}, 1},
      {"two away games and another opponent", {away, other, away}, {0, 2}, {0, 2}, 1},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> games, listed, selected;
    for (const SGame& game : c.games) games.push_back(NewGame(game.home, game.visitor, game.mode));
    for (size_t index : c.listed) listed.push_back(games[index]);
    for (size_t index : c.selected) selected.push_back(games[index]);
    // The merge object is made after the games are stored, because choosing the season reads them;
    // games added later would not be in its list.
    CTavrixCompMerge merge;
    Choose(merge, m_home);
    EXPECT_EQ(Ids(merge.ListCompetitions()), listed) << c.name;
    EXPECT_EQ(merge.EnableMerge(selected), c.mergeEnabled) << c.name;
    // Team 0 means none: the same ids that could be merged a moment ago must now be refused, and
    // the list must be empty.
    merge.SelectTeam(0);
    EXPECT_EQ(merge.EnableMerge(selected), 0) << c.name << ": without a team";
    EXPECT_TRUE(merge.ListCompetitions().empty()) << c.name;
    // Games left over from this case would find partners among the next one's and be listed there.
    Execute("DELETE FROM COMPETITIONS");
  }
}

TEST_F(CompMergeTest, TheSettingListsTheGamesByDateAndStartTime) {
  // The games are stored latest first, so that the stored order and the sorted order are exact
  // opposites. The 20th comes last when sorted, and the two games of the 14th are told apart by
  // their start times, 13:00 before 19:00.
  const uint32_t late = NewGame(m_home, m_visitor, 0, 20, 19);
  const uint32_t early = NewGame(m_home, m_visitor, 0, 14, 19);
  const uint32_t earlier = NewGame(m_home, m_visitor, 0, 14, 13);
  for (int sorted : {0, 1}) {
    // The setting is written before the season is chosen, since the list keeps the order in which
    // the games were read.
    CVxRegistry().SetSortCompsMergeDlg(sorted);
    CTavrixCompMerge merge;
    Choose(merge, m_home);
    EXPECT_EQ(Ids(merge.ListCompetitions()),
              sorted ? (std::vector<uint32_t>{earlier, early, late}) : (std::vector<uint32_t>{late, early, earlier}));
  }
}

// The game with more home rows and fewer visitor rows is kept and takes the
// other's visitor rows; any other counts merge nothing.
TEST_F(CompMergeTest, TheMergeDecidesByTheRowsEachGameHolds) {
  // The same ending follows each refusal text below.
  const std::string failed = "\n\nMerge Failed!";
  enum eKept { kA, kB, kNone };
  struct Case {
    const char* name;
    int homeA, visitorA, homeB, visitorB;
    eKept kept;
    std::string text;
  } const cases[] = {
      {"A holds the home rows", 5, 2, 1, 5, kA, ""},
      {"B holds the home rows", 1, 5, 5, 2, kB, ""},
      {"equal home counts", 3, 2, 3, 4, kNone,
       "Ambigous statistics.  There is no clear way to merge these competitions.\n"
       "ABC at XYZ 09/14/2019\t Home team has 3 records, Guest team has 2 records\n"
       "ABC at XYZ 09/14/2019\t Home team has 3 records, Guest team has 4 records\n"
       "\nEdit the competition files to have the Home team records in one and the Visiting team records in the "
       "other." +
           failed},
      {"no home rows", 1, 3, 0, 4, kNone,
       "The Home team (XYZ) has no records in either competition. No stats to merge." + failed},
      {"no visitor rows", 3, 0, 4, 1, kNone,
       "The Visiting team (ABC) has no records in either competition. No stats to merge." + failed},
  };
  for (const Case& c : cases) {
    // For the first case A has 5 home and 2 visitor rows, B has 1 and 5. A leads in home rows and
    // trails in visitor rows, so A stays and B goes.
    const uint32_t a = NewGame(m_home, m_visitor), b = NewGame(m_home, m_visitor);
    Rows(a, m_homeKeeper, c.homeA), Rows(a, m_visitorKeeper, c.visitorA);
    Rows(b, m_homeKeeper, c.homeB), Rows(b, m_visitorKeeper, c.visitorB);
    CTavrixCompMerge merge;
    Choose(merge, m_home);
    // EnableMerge is more than a check here: it keeps the two ids that Merge then works on, so it
    // must run first.
    ASSERT_EQ(merge.EnableMerge({a, b}), 1) << c.name;
    m_prompt->Clear();
    EXPECT_EQ(merge.Merge(), c.kept != kNone) << c.name;
    EXPECT_EQ(m_prompt->Texts(), c.text.empty() ? Strings{} : Strings{c.text}) << c.name;
    // A refused merge must leave the rows of both games alone and keep the season chosen, as there
    // is nothing to reload.
    if (c.kept == kNone) {
      EXPECT_EQ(Counts(a), platform::Format("%d %d", c.homeA, c.visitorA)) << c.name;
      EXPECT_EQ(Counts(b), platform::Format("%d %d", c.homeB, c.visitorB)) << c.name;
      EXPECT_EQ(merge.GetSeason(), kSeason) << c.name;
    } else {
      const uint32_t kept = c.kept == kA ? a : b, gone = c.kept == kA ? b : a;
      // The kept game's own 2 visitor rows are replaced, not added to: 5 home rows stay and the 5
      // visitor rows come over, where adding would give 7.
      EXPECT_EQ(Counts(kept), "5 5") << c.name << ": the kept home rows and the other's visitor rows";
      EXPECT_EQ(Exists(gone), "0") << c.name;
      // The deleted game must leave no statistics behind either, neither its single home row nor
      // visitor rows under the old COMPID.
      EXPECT_EQ(Counts(gone), "0 0") << c.name;
      EXPECT_EQ(merge.GetSeason(), "") << c.name << ": the window reloads the season";
    }
    // Both tables are emptied, so each case counts its own games and rows.
    Execute("DELETE FROM COMPETITIONS");
    Execute("DELETE FROM SEASON");
  }
}

// The counts are those of a pair that merges when no game is open, so the open game is the one
// reason left for the refusal.
TEST_F(CompMergeTest, TheOpenGameIsNeverMerged) {
  const uint32_t a = NewGame(m_home, m_visitor), b = NewGame(m_home, m_visitor);
  Rows(a, m_homeKeeper, 5), Rows(a, m_visitorKeeper, 2), Rows(b, m_homeKeeper, 1), Rows(b, m_visitorKeeper, 5);
  // The game opened is b, the one that would be deleted.
  ASSERT_EQ(Game()->OpenComp(kSeason, b, 1), 1);
  CTavrixCompMerge merge;
  Choose(merge, m_home);
  merge.EnableMerge({a, b});
  m_prompt->Clear();
  EXPECT_EQ(merge.Merge(), 0);
  EXPECT_EQ(m_prompt->Texts(),
            Strings{"You can NOT merge a file that is currently open.  Please close the competition first.\n\n"
                    "Merge Failed!"});
  EXPECT_EQ(Counts(a), "5 2");
  EXPECT_EQ(Counts(b), "1 5");
}

TEST_F(CompMergeTest, AMoveThatFailsLeavesBothGamesAsTheyWere) {
  const uint32_t a = NewGame(m_home, m_visitor), b = NewGame(m_home, m_visitor);
  Rows(a, m_homeKeeper, 5), Rows(a, m_visitorKeeper, 2), Rows(b, m_homeKeeper, 1), Rows(b, m_visitorKeeper, 5);
  // The trigger makes SQLite abort each statement that changes COMPID in SEASON, which is how the
  // visitor rows would pass to the kept game.
  RunSql(SeasonFile(kSeason),
         "CREATE TRIGGER NO_MOVES BEFORE UPDATE OF COMPID ON SEASON "
         "BEGIN SELECT RAISE(ABORT, 'no moves'); END;");
  CTavrixCompMerge merge;
  Choose(merge, m_home);
  merge.EnableMerge({a, b});
  m_prompt->Clear();
  merge.Merge();
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u) << "the failed move is shown";
  // Still 2 visitor rows in a: the removal of the kept game's own visitor rows must be undone as
  // well when the move fails.
  EXPECT_EQ(Counts(a), "5 2");
  EXPECT_EQ(Counts(b), "1 5");
  EXPECT_EQ(Exists(b), "1");
}

// Choosing a season in the merge switches the one open season database, so the test needs an open
// game in kSeason for the switch to be undone to.
TEST_F(CompMergeTest, AnotherSeasonChosenIsOpenUntilTheMergeEnds) {
  MakeSeason("Spring");
  ASSERT_EQ(Game()->OpenComp(kSeason, NewGame(m_home, m_visitor), 1), 1);
  {
    // The inner scope ends the merge object's life, and its destructor is what brings the open
    // game's season back.
    CTavrixCompMerge merge;
    EXPECT_EQ(merge.SelectSeason("Spring"), 1);
    EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "Spring");
    EXPECT_EQ(merge.SelectSeason("Spring"), 0) << "the same season again does nothing";
  }
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason) << "the open game's season again";
}

TEST_F(CompMergeTest, TwoGamesMustBeSelected) {
  const uint32_t a = NewGame(m_home, m_visitor);
  CTavrixCompMerge merge;
  Choose(merge, m_home);
  // A single id is not kept as a pair, so the Merge call that follows has nothing to work on and
  // must answer with a message.
  EXPECT_EQ(merge.EnableMerge({a}), 0);
  EXPECT_EQ(merge.Merge(), 0);
  EXPECT_EQ(m_prompt->Texts(), Strings{"You can only have TWO competitions selected to be merged.\n\nMerge Failed!"});
}

}  // namespace
