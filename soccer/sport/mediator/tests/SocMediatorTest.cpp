/*
 * Drives the soccer play-by-play mediator through entering, deleting, showing and rebuilding
 * plays, and checks what each step leaves behind. The state under test exists side by side in the
 * live tree, the play-by-play file, the statistics in the database, and the panes and bars that
 * log their calls; comparing FileTree() with LiveTree() shows that a change also reached the file.
 * Shape() strings list periods (P), events by class (E) and plays by type (p), so "P1 E1 p5 E5
 * p13" is a foul in a plays event, then the event that closes the period. Two derived fixtures add
 * a look at the file in the middle of a rebuild and a game that ends on an empty period.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/mediator/StatsReplay.h"
#include "engine/playbyplay/mediator/testing/FileSaves.h"
#include "platform/db/SqliteConnection.h"
#include "platform/db/testing/FailingCommit.h"
#include "soccer/sport/mediator/SocPeriodTimes.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace soc_mediator_testing {
namespace {

// The play that closes the period before the current one.
const CVXSocSegment* ClosingPlayOfPreviousPeriod(CTavrixPeriod* current) {
  // A dynamic_cast of null gives null, so the first period, which has no predecessor, needs no
  // check of its own. A period whose last leaf is not a soccer play ends as nullptr in the same
  // way.
  auto* previous = dynamic_cast<CTavrixPeriod*>(current->GetPrev());
  return previous ? dynamic_cast<const CVXSocSegment*>(previous->GetLastChildLeaf()) : nullptr;
}

// The table is in minutes and the functions answer in seconds. With halves of 40 and overtimes of
// 5, period 3 runs from 2 * 40 = 80 to 85 and period 4 from 85 to 90. Period 5 gets the times of
// period 4 again instead of 90 to 95.
TEST(UVXSocPeriodTimesTest, OnlyTwoOvertimesHaveTimesOfTheirOwn) {
  struct Case {
    int period;
    int32_t start, end;
  } const cases[] = {{1, 0, 40}, {2, 40, 80}, {3, 80, 85}, {4, 85, 90}, {5, 85, 90}};
  for (const Case& c : cases) {
    EXPECT_EQ(UVXSocPeriodTimes::StartOf(c.period, 40, 5), c.start * 60) << c.period;
    EXPECT_EQ(UVXSocPeriodTimes::EndOf(c.period, 40, 5), c.end * 60) << c.period;
  }
}

// Here a half lasts 45 minutes and an overtime 10, so the periods close at 45, 90, 100 and 110.
// Each pass opens the period named in the case and then looks at the closing play that this put
// into the one before it.
TEST_F(SocMediatorTest, StartingAPeriodClosesTheCurrentOneAtItsEnd) {
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  struct Case {
    int period;
    int32_t closedAt;
  } const cases[] = {{2, 45 * 60}, {3, 90 * 60}, {4, 100 * 60}, {5, 110 * 60}};
  for (const Case& c : cases) {
    auto* period = new CVXSocPeriod(0);
    ASSERT_EQ(m_mediator.AddPeriod(period), 1);
    EXPECT_EQ(period->GetPeriodNum(), c.period);
    EXPECT_EQ(m_mediator.GetCurrentPeriod(), period);
    EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), c.period);
    EXPECT_EQ(m_gipBar.m_nPeriod, c.period);
    const CVXSocSegment* closing = ClosingPlayOfPreviousPeriod(period);
    ASSERT_NE(closing, nullptr) << c.period;
    EXPECT_EQ(closing->GetPlayType(), SOC_PLAY_END_OF_PERIOD);
    EXPECT_EQ(closing->GetTime().GetTotalSeconds(), c.closedAt) << c.period;
    // The new period holds no event yet, so none can be current; the next play has to open one.
    EXPECT_EQ(m_mediator.GetCurrentEvent(), nullptr);
    EXPECT_EQ(FileTree(), LiveTree());
  }
  // Only period 1 had a play entered. Periods 2 to 4 were empty when the next one started and
  // still got an E5 with its closing play; period 5 is open and has none.
  EXPECT_EQ(Shape(), "P1 E1 p5 E5 p13 P2 E5 p13 P3 E5 p13 P4 E5 p13 P5");
  EXPECT_TRUE(m_homeInGame.Logged("clear"));
  EXPECT_TRUE(m_homeStats.Logged("refresh"));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

// The timeout gets an E2 around its p11, and the offside after it opens a fresh E1 instead of
// going back to the first. The foul at 900 then joins the offside, which is why the shape ends in
// a single E1 with p9 p5.
TEST_F(SocMediatorTest, ATimeoutHasAnEventOfItsOwn) {
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  // The current event could still take plays, so the split that follows is due to the timeout
  // itself and not to a closed event.
  ASSERT_TRUE(m_mediator.GetCurrentEvent()->CanAcceptPlays());
  ASSERT_TRUE(Enter(TeamPlay(m_home, SOC_PLAY_TIMEOUT, SOC_SUB_NONE, 700)));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_OFFSIDE, SOC_SUB_NONE, {m_visitorPlayers[9]}, 800));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_visitorPlayers[2]}, 900));
  EXPECT_EQ(Shape(), "P1 E1 p5 E2 p11 E1 p9 p5");
  EXPECT_EQ(FileTree(), LiveTree());
  EXPECT_EQ(Cell(m_visitorPlayers[2], "F"), "1");
  EXPECT_TRUE(m_gipBar.Logged("gip"));
  EXPECT_TRUE(m_lineScore.Logged("update"));
}

// Deletion works upwards: an event that loses its last play goes with it, and a period that loses
// its last event follows. The neighbours of a removed event are not merged, so two E1 stand next
// to each other once the timeout is gone.
TEST_F(SocMediatorTest, DeletingTheLastChildDeletesTheEmptiedParents) {
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  CVXSocSegment* timeout = TeamPlay(m_visitor, SOC_PLAY_TIMEOUT, SOC_SUB_NONE, 700);
  ASSERT_TRUE(Enter(timeout));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[2]}, 800));

  EXPECT_EQ(m_mediator.DeleteObject(timeout), 1);
  EXPECT_EQ(Shape(), "P1 E1 p5 E1 p5") << "the timeout event went with its play";
  EXPECT_EQ(FileTree(), LiveTree());

  auto* lastEvent = dynamic_cast<CTavrixEvent*>(Root()->GetHeadPeriod()->GetTailEvent());
  EXPECT_EQ(m_mediator.DeleteObject(lastEvent->GetHeadSegment()), 1);
  EXPECT_EQ(Shape(), "P1 E1 p5");

  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[3]}, 3000));
  ASSERT_EQ(Shape(), "P1 E1 p5 E5 p13 P2 E1 p5");
  CTavrixPeriod* first = Root()->GetHeadPeriod();
  // The same expression names two different plays. The first call removes the foul and its E1, so
  // the head event is then E5, and the second call removes the closing play, the last thing in the
  // period. `first` must not be used after that.
  EXPECT_EQ(m_mediator.DeleteObject(first->GetHeadEvent()->GetHeadSegment()), 1);
  EXPECT_EQ(m_mediator.DeleteObject(first->GetHeadEvent()->GetHeadSegment()), 1);
  EXPECT_EQ(Shape(), "P1 E1 p5") << "the last event took its period along";
  EXPECT_EQ(FileTree(), LiveTree());
  // The foul's count was taken back from the statistics too, not just its node from the tree.
  EXPECT_EQ(Cell(m_homePlayers[1], "F"), "0");
  EXPECT_TRUE(m_homeStats.Logged("refresh"));
  // Deleting null is reported as success.
  EXPECT_EQ(m_mediator.DeleteObject(nullptr), 1);
}

TEST_F(SocMediatorTest, AnEmptiedPeriodTakesBackItsOwnMarks) {
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  CVXSocSegment* foul = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[2]}, 3000);
  ASSERT_TRUE(foul);
  const uint32_t team = m_homeTeamPlayer;
  // Cell() gives text, so + joins the two marks: "1" and "1" make "11", and the "00" further down
  // means that both were taken back. The last argument is the period whose marks are read.
  ASSERT_EQ(Cell(team, "PLAYED", 2) + Cell(team, "STARTED", 2), "11");

  ASSERT_EQ(m_mediator.ShowObject(foul), 1);  // the scorer selects the play
  EXPECT_EQ(m_mediator.DeleteObject(foul), 1);
  EXPECT_EQ(Shape(), "P1 E1 p5 E5 p13");
  // The delete showed the play before it, in period 1; the emptied period
  // still took back its own marks.
  EXPECT_EQ(Cell(team, "PLAYED", 1) + Cell(team, "STARTED", 1), "11");
  EXPECT_EQ(Cell(team, "PLAYED", 2) + Cell(team, "STARTED", 2), "00");
  EXPECT_EQ(Cell(m_homePlayers[2], "F", 2), "0");
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 1) << "the open period follows the play shown";
}

// The opening clock depends on the rules, so Initialize() runs again after each SetRules().
// Counting up starts at 00:00 and counting down at the period's length: 45:00 with
// CountUpOrDown=0, and 40:00 in the last case, which sets only the length.
TEST_F(SocMediatorTest, ANewGamesClockStartsAfterTheRules) {
  struct Case {
    const char* rules;
    const char* clock;
  } const cases[] = {{"CountUpOrDown=1\r\n", "00:00"}, {"CountUpOrDown=0\r\n", "45:00"},
                     {"PeriodLength=40\r\n", "40:00"}};
  for (const Case& c : cases) {
    SetRules(c.rules);
    // The same "start first play" entry is expected in each pass, so one left from the pass before
    // would hide a missing call.
    ClearLogs();
    m_mediator.Initialize();
    EXPECT_EQ(m_bar.m_sMainClockText, c.clock) << c.rules;
    EXPECT_TRUE(m_bar.Logged(std::string("gip time ") + c.clock)) << c.rules;
    EXPECT_EQ(m_gipBar.m_sClock, c.clock) << c.rules;
    EXPECT_EQ(m_gipBar.m_nPeriod, 1);
    EXPECT_TRUE(m_bar.Logged("start first play"));
  }
}

// A decision of H credits the home keeper with a win and the guest with a loss, V does the
// reverse, and T gives a tie. A keeper id of 0 leaves that side without any entry, and X credits
// nobody even though both keepers are set.
TEST_F(SocMediatorTest, TheRebuildCreditsTheGoalkeepersDecision) {
  const uint32_t home = m_homePlayers[0], guest = m_visitorPlayers[0];
  struct Case {
    const char* decision;
    uint32_t homeGoalie, guestGoalie;
    const char *homeWin, *homeLoss, *homeTie, *guestWin, *guestLoss, *guestTie;
  } const cases[] = {
      {"T", home, 0, "0", "0", "1", "<none>", "<none>", "<none>"},
      {"H", home, guest, "1", "0", "0", "0", "1", "0"},
      {"V", home, guest, "0", "1", "0", "1", "0", "0"},
      {"X", home, guest, "<none>", "<none>", "<none>", "<none>", "<none>", "<none>"},
  };
  for (const Case& c : cases) {
    SetGoalieDecision(c.homeGoalie, c.guestGoalie, c.decision);
    m_mediator.RebuildComp(1);
    // The three cells are compared as one joined text in the order win, loss, tie; a home tie
    // reads "001".
    EXPECT_EQ(Cell(home, "WIN", 1) + Cell(home, "LOSS", 1) + Cell(home, "TIE", 1),
              std::string(c.homeWin) + c.homeLoss + c.homeTie)
        << c.decision;
    EXPECT_EQ(Cell(guest, "WIN", 1) + Cell(guest, "LOSS", 1) + Cell(guest, "TIE", 1),
              std::string(c.guestWin) + c.guestLoss + c.guestTie)
        << c.decision;
  }
  EXPECT_TRUE(m_homeStats.Logged("refresh"));
}

// The first half has no play at its end other than the one AddPeriod() writes at 2700, so both
// home players get the full half. The keeper's MINUTES cell holds seconds, 2700, while the field
// player's MINUTES_NGL holds minutes, 2700 / 60 = 45.
TEST_F(SocMediatorTest, TheRebuildWritesTimeOnTheField) {
  ASSERT_TRUE(EnterBothStarters(2));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  ASSERT_TRUE(EnterStarters({m_homePlayers[0]}, 2700));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[0]}, 3000));

  m_mediator.RebuildComp(1);
  EXPECT_EQ(Cell(m_homePlayers[0], "MINUTES", 1), "2700") << "the whole first half in goal";
  EXPECT_EQ(Cell(m_homePlayers[1], "MINUTES_NGL", 1), "45");
  // Period 2 has no closing play, so time runs from the line-up at 2700 to the foul at 3000, which
  // is 300 seconds.
  EXPECT_EQ(Cell(m_homePlayers[0], "MINUTES", 2), "300") << "up to the last play of the last period";
  EXPECT_EQ(Cell(m_homePlayers[1], "F"), "1");
}

// A kill between the save of a new event and the save of its first play
// leaves the event without plays in the file: the rebuild credits the
// plays before it as if the event were not there.
TEST_F(SocMediatorTest, AnEventWithoutPlaysTakesNoPartInTheRebuild) {
  ASSERT_TRUE(EnterBothStarters(2));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  ASSERT_TRUE(EnterStarters(Lineup(m_home, 2), 2700));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 3000));
  struct Case {
    const char* name;
    eEventClass eventClass;
    int32_t group;  // the mediator's: 1 plays, 0 ends
    uint32_t team;
  } const cases[] = {{"plays", kEventStartOfPlay, 1, m_home}, {"end of the game", kEventEndOfCompetition, 0, 0}};
  // Period 2 still counts from the line-up at 2700 to the foul at 3000: 300 seconds for the keeper
  // and 5 minutes for the other player. An end-of-game event without its play must not finish the
  // game either, so the status stays incomplete.
  for (const Case& c : cases) {
    auto* event = new CVXSocEvent(c.eventClass, c.group, TTmID(c.team));
    ASSERT_EQ(m_mediator.AddEvent(event), 1) << c.name;
    ClearLogs();
    m_mediator.RebuildComp(1);
    EXPECT_EQ(Cell(m_homePlayers[0], "MINUTES", 2), "300") << c.name << ": up to the last play";
    EXPECT_EQ(Cell(m_homePlayers[1], "MINUTES_NGL", 2), "5") << c.name;
    EXPECT_EQ(Stored(m_comp, "STATUS"), std::to_string(CS_INCOMPLETE)) << c.name;
    EXPECT_TRUE(m_prompt->m_boxes.empty()) << c.name << ": no win/loss question";
    EXPECT_EQ(FileTree(), LiveTree()) << c.name << ": the event stays";
    // The tree goes back to its former state here, so the second kind of event is tested alone.
    ASSERT_EQ(m_mediator.DeleteObject(event), 1);
  }
}

// A game with a goal and a card, rebuilt through a runner that looks at
// the file as the replay leaves it and may then fail.
class RebuildSaveTest : public SocMediatorTest {
 protected:
  // The runner is a plain function and gets no fixture passed in, so the fixture publishes itself
  // for ReplayAndLook() to find.
  RebuildSaveTest() { m_pTest = this; }
  // The runner is set for the whole class, not for this object. Left installed, it would be called
  // by a rebuild in a later test and go through a null m_pTest.
  ~RebuildSaveTest() override {
    CTavrixStatsReplay::SetRunner(nullptr);
    m_pTest = nullptr;
  }

  // The runner goes in last, when file and live tree are known to agree. A failed ASSERT leaves
  // only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
  void EnterGoalAndCard() {
    ASSERT_TRUE(EnterBothStarters(2));
    ASSERT_TRUE(EnterPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_homePlayers[1]}, 600));
    ASSERT_TRUE(EnterPlay(SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, {m_visitorPlayers[1]}, 900));
    ASSERT_EQ(FileLinks(), LiveLinks());
    CTavrixStatsReplay::SetRunner(&ReplayAndLook);
  }

  // "goal <GOALID> card <CARDID>" of the game's goal and card plays.
  static std::string Links(CTavrixPbpDoc& document) {
    // A goal names its row through GetGoalID(), a card through player slot 1. Rows 3 and 7 would
    // give " goal 3 card 7", with a leading space.
    std::string text;
    for (IQelLibEditableObject* node = document.GetRoot(); node; node = node->GetNextObject())
      if (auto* play = dynamic_cast<CVXSocSegment*>(node)) {
        if (play->GetPlayType() == SOC_PLAY_GOAL) text += " goal " + std::to_string(play->GetGoalID());
        if (play->GetPlayType() == SOC_PLAY_CARD) text += " card " + std::to_string(play->GetPlayer(1).GetValue());
      }
    return text;
  }
  std::string LiveLinks() { return Links(m_document); }
  // Reads the file into a second document, so a change that exists only in m_document cannot show
  // up here.
  std::string FileLinks() const {
    CTavrixPbpDoc document(0);
    document.OnOpenDocument(PbpFile(m_comp));
    return Links(document);
  }

  // Replays as usual, then notes the links in memory and on disk while the rebuild's writes are
  // still uncommitted. Both are noted before the throw, so a test can still see the new ids that a
  // failed rebuild takes back.
  static bool ReplayAndLook(CTavrixPbpDoc* document, int, CTavrixPlaybyPlayMediator* mediator) {
    CTavrixStatsReplay(document, mediator).Go();
    m_pTest->m_sReplayedLinks = m_pTest->LiveLinks();
    m_pTest->m_sFileAfterReplay = m_pTest->FileLinks();
    if (m_pTest->m_bFail) throw std::runtime_error("the rebuild fails");
    return true;
  }

  // The live links right after the replay, before the rebuild commits or gives up.
  std::string m_sReplayedLinks;
  // The links in the file at that same moment; they differ from the entered ones if something was
  // saved too early.
  std::string m_sFileAfterReplay;
  // Set before a rebuild to make the runner throw once the replay is done.
  bool m_bFail = false;
  static inline RebuildSaveTest* m_pTest = nullptr;
};

TEST_F(RebuildSaveTest, TheFileTakesTheNewRowIdsInOneSaveAfterTheRebuild) {
  ASSERT_NO_FATAL_FAILURE(EnterGoalAndCard());
  const std::string entered = LiveLinks();
  CFileSaves saves(PbpFile(m_comp));
  // The rows changed when the rebuild commits: its save after the commit
  // finds the digest recorded already and changes none.
  sqlite3* season = GTavrixSeasonDBClient::GetSeasonDB()->Connection()->Handle();
  // SQLite takes a C function pointer, so the lambda below may capture nothing and needs a static
  // to write to. A static outlives the test, hence the reset to -1 for repeated runs.
  static int64_t changesAtCommit;
  changesAtCommit = -1;
  sqlite3_commit_hook(
      season,
      [](void* db) {
        // Only the first commit is noted, so rows changed after it make the totals differ at the
        // end. Returning 0 lets the commit go on; another value would turn it into a rollback.
        if (changesAtCommit < 0) changesAtCommit = sqlite3_total_changes64(static_cast<sqlite3*>(db));
        return 0;
      },
      season);
  m_mediator.RebuildComp(1);
  sqlite3_commit_hook(season, nullptr, nullptr);
  EXPECT_EQ(sqlite3_total_changes64(season), changesAtCommit) << "one write of the database, in the commit";
  EXPECT_NE(m_sReplayedLinks, entered) << "the replay writes new GOALS and CARDS rows";
  EXPECT_EQ(m_sFileAfterReplay, entered) << "nothing saved while the rebuild's writes are open";
  EXPECT_EQ(LiveLinks(), m_sReplayedLinks);
  EXPECT_EQ(FileLinks(), m_sReplayedLinks);
  EXPECT_EQ(saves.Count(), 1);
  EXPECT_EQ(FileTree(), LiveTree());
}

// The exception has to reach the caller, and on the way the live plays get their former ids back.
// The file needs no such repair because it was not written at all.
TEST_F(RebuildSaveTest, AFailedRebuildLeavesTheFileAsItWas) {
  ASSERT_NO_FATAL_FAILURE(EnterGoalAndCard());
  const std::string entered = LiveLinks();
  m_bFail = true;
  CFileSaves saves(PbpFile(m_comp));
  EXPECT_THROW(m_mediator.RebuildComp(1), std::runtime_error);
  EXPECT_NE(m_sReplayedLinks, entered);
  EXPECT_EQ(LiveLinks(), entered) << "the plays name the rows of before again";
  EXPECT_EQ(FileLinks(), entered);
  EXPECT_EQ(saves.Count(), 0);
}

TEST_F(RebuildSaveTest, ARebuildWhoseCommitFailsLeavesTheFileAsItWas) {
  ASSERT_NO_FATAL_FAILURE(EnterGoalAndCard());
  const std::string entered = LiveLinks();
  // The replay adds GOALS rows, so its commit fails.
  platform::testing::FailCommitsAdding(*GTavrixSeasonDBClient::GetSeasonDB(), SeasonFile(kSeason).string(), "GOALS");
  // The qualified call skips virtual dispatch and runs the engine's own RebuildComp(), so both
  // versions are tested. They can share one game because the first must leave the links as
  // entered.
  const std::pair<const char*, std::function<void()>> rebuilds[] = {
      {"soccer", [this] { m_mediator.RebuildComp(1); }},
      {"engine", [this] { m_mediator.CTavrixPlaybyPlayMediator::RebuildComp(1); }},
  };
  for (const auto& [name, rebuild] : rebuilds) {
    // Each pass expects exactly one message box, so those of the pass before have to go first.
    ClearLogs();
    CFileSaves saves(PbpFile(m_comp));
    rebuild();
    EXPECT_NE(m_sReplayedLinks, entered) << name;
    EXPECT_EQ(m_prompt->m_boxes.size(), 1u) << name << ": the failed commit is shown";
    EXPECT_EQ(saves.Count(), 0) << name;
    EXPECT_EQ(FileLinks(), entered) << name << ": no ids of rolled-back rows";
    EXPECT_EQ(LiveLinks(), entered) << name;
  }
}

// Whatever the play opens or links, the entry writes the file once, and the
// file then holds the play with the id of the GOALS or CARDS row it made.
TEST_F(SocMediatorTest, EveryPlaySavesTheFileOnce) {
  ASSERT_TRUE(EnterBothStarters(2));
  struct Case {
    const char* name;
    int32_t type;
    int32_t subtype;
    int assist;  // home player giving the assist, 0 for none
  } const cases[] = {{"a foul opening the plays", SOC_PLAY_FOUL, SOC_SUB_NONE, 0},
                     {"a foul in the same event", SOC_PLAY_FOUL, SOC_SUB_NONE, 0},
                     {"a goal", SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, 2},
                     {"a card", SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, 0},
                     {"a scored penalty kick", SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED, 0},
                     {"a time-out", SOC_PLAY_TIMEOUT, SOC_SUB_NONE, 0},
                     {"a goal opening the plays again", SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, 0},
                     {"a second time-out", SOC_PLAY_TIMEOUT, SOC_SUB_NONE, 0},
                     {"a card opening the plays again", SOC_PLAY_CARD, SOC_SUB_RED_CARD, 0}};
  int32_t seconds = 600;
  // The counter is new in each pass, so opening an event and linking a row still have to fit in
  // one save. The time is raised before use: the plays come at 660, 720 and so on up to 1140.
  for (const Case& c : cases) {
    CFileSaves saves(PbpFile(m_comp));
    const uint32_t assist = c.assist ? m_homePlayers[c.assist] : 0;
    CVXSocSegment* play = EnterPlay(c.type, c.subtype, {m_homePlayers[1], 0, assist}, seconds += 60);
    ASSERT_TRUE(play) << c.name;
    EXPECT_EQ(saves.Count(), 1) << c.name;
    EXPECT_EQ(FileTree(), LiveTree()) << c.name;
    // Reading the file back shows that the single save came after the play got its row id; a save
    // made earlier would hold the old one.
    CTavrixPbpDoc file(0);
    file.OnOpenDocument(PbpFile(m_comp));
    const auto* saved = dynamic_cast<const CVXSocSegment*>(UTavrixDocIterator(&file).GetLastSegment());
    ASSERT_TRUE(saved) << c.name;
    EXPECT_EQ(saved->GetGoalID(), play->GetGoalID()) << c.name;
    EXPECT_EQ(saved->GetPlayer(1), play->GetPlayer(1)) << c.name << ": the card's row";
  }
  // The goals are the kicked one, the scored penalty kick and the headed one; the cards are the
  // yellow and the red.
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM GOALS WHERE COMPID=%u", m_comp)), "3");
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM CARDS WHERE COMPID=%u", m_comp)), "2");
}

TEST_F(SocMediatorTest, ALineupOrSubstitutionPlayOpensTheDialogOnce) {
  ASSERT_TRUE(EnterBothStarters(2));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  CVXSocSegment* substitution = Play(SOC_PLAY_SUBSTITUTION, PositionSubType(m_homePlayers[11]),
                                     {m_homePlayers[11], m_homePlayers[1]}, 1200);
  ASSERT_TRUE(Enter(substitution));
  EXPECT_EQ(FileTree(), LiveTree());
  // Cleared so that the check of the current event below can only pass if ShowObject() sets it.
  m_mediator.SetCurrentEvent(nullptr);

  int innerResult = -1;
  // Stands in for the open dialog and shows the same play again from inside it. The inner call
  // must report success without opening a second dialog, which is why the count stays at 1.
  m_dialogs.m_onSubstitution = [&](CTavrixPeriod* period, const TTmID& team, CVXSocSegment* play) {
    EXPECT_EQ(period, Root()->GetHeadPeriod());
    EXPECT_EQ(team, TTmID(m_home));
    EXPECT_EQ(play, substitution);
    EXPECT_EQ(m_mediator.GetDialogOpen(), 1);
    innerResult = m_mediator.ShowObject(play);
    return static_cast<int>(platform::IDOK);
  };
  ClearLogs();
  EXPECT_EQ(m_mediator.ShowObject(substitution), 1);
  EXPECT_EQ(innerResult, 1);
  EXPECT_EQ(m_dialogs.Count("substitution dialog"), 1);
  EXPECT_EQ(m_mediator.GetDialogOpen(), 0);
  EXPECT_EQ(m_mediator.GetCurrentEvent(), substitution->GetParent());
  EXPECT_TRUE(m_bar.Logged("edit mode 0 1"));
  EXPECT_FALSE(m_bar.Logged("show play")) << "the keypad does not edit line-up plays";

  // The handler expects the substitution play and period 1, so it has to go before a line-up play
  // opens the dialog.
  m_dialogs.m_onSubstitution = nullptr;
  EXPECT_EQ(m_mediator.ShowObject(Root()->GetHeadPeriod()->GetHeadEvent()), 1) << "a line-up shows its first play";
  EXPECT_EQ(m_dialogs.Count("substitution dialog"), 2);
}

TEST_F(SocMediatorTest, OrdinaryPlaysAndEventsShowInTheKeypad) {
  ASSERT_TRUE(EnterBothStarters(2));
  CVXSocSegment* foul = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_visitorPlayers[1]}, 600);
  ASSERT_TRUE(foul);
  ClearLogs();
  EXPECT_EQ(m_mediator.ShowObject(foul), 1);
  EXPECT_EQ(m_bar.m_pShown, foul);
  EXPECT_EQ(m_mediator.GetCurrentEvent(), Root()->GetHeadPeriod()->GetHeadEvent()->GetNext())
      << "the state before the play's event: after the visitor's line-up";
  // The visitor pane lists the two starters, as they stood before the foul.
  EXPECT_EQ(m_visitorInGame.m_sShown,
            std::to_string(m_visitorPlayers[0]) + " " + std::to_string(m_visitorPlayers[1]));
  EXPECT_EQ(m_mediator.ShowObject(dynamic_cast<ITavrixEditableObject*>(foul->GetParent())), 1)
      << "an event shows its first play";
  EXPECT_EQ(m_mediator.ShowObject(nullptr), 0);
  EXPECT_EQ(m_dialogs.Count("substitution dialog"), 0);
}

// The refusal has to come before anything is changed: the entry returns 0, the message is shown,
// and both tree and file still match the text taken beforehand.
TEST_F(SocMediatorTest, ASubstitutionRightAfterTheStartersIsRefused) {
  ASSERT_TRUE(EnterBothStarters(2));
  const std::string before = LiveTree();
  EXPECT_EQ(Enter(Play(SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_DEFENDER, {m_homePlayers[11], m_homePlayers[1]}, 60)), 0);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"There cannot be a substitution event \ndirectly after the starters event."});
  EXPECT_EQ(LiveTree(), before);
  EXPECT_EQ(FileTree(), before);
}

// The game ends while the period after the first one holds no event yet.
class EndOfGameTest : public SocMediatorTest {
 protected:
  // Period 1 is closed at 45:00 by AddPeriod() and period 2 stays empty, so ending the game at
  // 5400 seconds, 90:00, raises the question. The answer has to be queued before the play is
  // entered, since the box comes up during the entry.
  void EndWithEmptyPeriod(platform::MessageAnswer answer) {
    ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
    ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
    ClearLogs();
    m_prompt->Answer(answer);
    ASSERT_EQ(Enter(TeamPlay(m_home, SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, 5400)), 1);
    ASSERT_FALSE(m_prompt->m_boxes.empty());
    EXPECT_EQ(m_prompt->m_boxes.front().text, "There Is An Empty Period!  Should This Period Be Removed?");
    // The mask keeps only the button set, so an icon or default button in the same flags does not
    // matter.
    EXPECT_EQ(m_prompt->m_boxes.front().buttons & platform::MB_TYPEMASK, platform::MB_YESNO);
    EXPECT_EQ(FileTree(), LiveTree());
    EXPECT_TRUE(m_bar.Logged("start next play"));
    EXPECT_EQ(m_bar.m_sMainClockText, m_gipBar.m_sClock);
  }
};

// With period 2 gone, the end event lands in period 1, behind the E5 that already closed it.
TEST_F(EndOfGameTest, YesRemovesTheEmptyPeriod) {
  EndWithEmptyPeriod(platform::IDYES);
  EXPECT_EQ(Shape(), "P1 E1 p5 E5 p13 E6 p14");
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 1);
  EXPECT_EQ(m_gipBar.m_sClock, "45:00") << "90:00 counted down in the first half";
}

// Period 2 stays and takes the end event. It runs from 45 to 90 minutes, so at 90:00 nothing is
// left on a clock that counts down.
TEST_F(EndOfGameTest, NoKeepsIt) {
  EndWithEmptyPeriod(platform::IDNO);
  EXPECT_EQ(Shape(), "P1 E1 p5 E5 p13 P2 E6 p14");
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 2);
  EXPECT_EQ(m_gipBar.m_sClock, "00:00");
}

// Takes away the bars, lists, score, dialogs and view, then walks through starting, entering,
// showing, ending, rebuilding and deleting. Each step must still give its normal result, and the
// file must still follow the tree.
TEST_F(SocMediatorTest, NoPanesAndNoKeypadBreakNothing) {
  const auto noBar = GTavrixPlayDialogClient::Install(nullptr);
  m_mediator.SetLists(nullptr, nullptr, nullptr, nullptr);
  m_mediator.SetGIPBar(nullptr);
  m_mediator.SetGameScore(nullptr);
  m_mediator.SetLineupDialogs(nullptr);
  const auto noView = CVXSocPlaybyPlayMediator::InstallSocView(nullptr);
  m_mediator.Initialize();
  ASSERT_TRUE(EnterBothStarters(2));
  CVXSocSegment* foul = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600);
  ASSERT_TRUE(foul);
  EXPECT_EQ(m_mediator.ShowObject(Root()->GetHeadPeriod()->GetHeadEvent()), 1);
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  EXPECT_EQ(Enter(TeamPlay(m_home, SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, 5400)), 1);
  m_mediator.RebuildComp(1);
  EXPECT_EQ(m_mediator.DeleteObject(foul), 1);
  EXPECT_EQ(FileTree(), LiveTree());
}

// Line-ups alone do not start a period: it counts as in progress from the first foul until the
// end-of-period play. Starters count as present only when both sides have players on the field.
TEST_F(SocMediatorTest, PeriodProgressStartersAndPositions) {
  EXPECT_FALSE(m_mediator.HaveStarters());
  ASSERT_TRUE(EnterStarters(Lineup(m_home, 2)));
  EXPECT_FALSE(m_mediator.HaveStarters()) << "the visitor has nobody on the field";
  ASSERT_TRUE(EnterStarters(Lineup(m_visitor, 2)));
  EXPECT_TRUE(m_mediator.HaveStarters());
  EXPECT_FALSE(m_mediator.IsPeriodInProgress());
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  EXPECT_TRUE(m_mediator.IsPeriodInProgress());
  EXPECT_TRUE(m_mediator.IsPlayerOnField(TPlrID(m_homePlayers[1])));
  EXPECT_FALSE(m_mediator.IsPlayerOnField(TPlrID(m_homePlayers[11])));

  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_homePlayers[0])), "G");
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_visitorPlayers[1])), "D");
  // The same player stands in both slots, so nobody leaves the field and only the position
  // changes, from defender to forward.
  ASSERT_TRUE(Enter(Play(SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_FORWARD, {m_homePlayers[1], m_homePlayers[1]}, 900)));
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_homePlayers[1])), "F") << "a change of position";
  // A player who is not on the field and an empty id both give an empty position.
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_homePlayers[11])), "");
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID()), "");

  ASSERT_TRUE(Enter(TeamPlay(m_home, SOC_PLAY_END_OF_PERIOD, SOC_SUB_NONE, 2700)));
  m_mediator.RestoreState();
  EXPECT_FALSE(m_mediator.IsPeriodInProgress());
  EXPECT_EQ(m_mediator.GetCurrentEvent(), nullptr) << "restored after a period's end";
  EXPECT_EQ(FileTree(), LiveTree());
}

}  // namespace
}  // namespace soc_mediator_testing
