// An entry that cannot be kept, through the soccer mediator: its commit
// fails (a deferred foreign key of a row it adds) or its file save fails
// (the season folder gone). The file, the tree and the season database then
// agree: the refused entry is in none of them, a later play's save does not
// bring it back, and a goal entered once the season takes it counts once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/db/SqliteConnection.h"
#include "platform/db/testing/FailingCommit.h"
#include "platform/error/Exception.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace soc_mediator_testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotCommitted = ": its statistics could not be saved.\n";

// Entries made at once: a new period (and the play closing the one before),
// both line-ups of the dialog, the home line-up edited in the dialog (home
// player 3 for player 1), a substitution of the dialog (home substitute 11
// for player 1).
enum class Entry { kPeriod, kDialogLineups, kDialogLineupsEdited, kDialogSubstitution };

class SocEntryFailureTest : public SocMediatorTest {
 protected:
  // Starters, then a foul, all kept.
  void StartGame() {
    ASSERT_TRUE(EnterBothStarters(2));
    ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 300));
    ClearLogs();
  }

  // Every commit of a transaction that adds a row to the table fails.
  void FailCommitsAdding(const std::string& table) {
    platform::testing::FailCommitsAdding(*GTavrixSeasonDBClient::GetSeasonDB(), SeasonFile(kSeason).string(), table);
  }
  // Commits succeed again.
  static void AllowCommits() { RunSql(SeasonFile(kSeason), "DROP TRIGGER FAILING_COMMIT;"); }

  // The goal of home player 1, assisted by home player 2.
  CVXSocSegment* Goal(int32_t seconds = 600) {
    return Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_homePlayers[1], 0, m_homePlayers[2]}, seconds);
  }
  // "G/A/goals rows" of the goal's scorer and assistant.
  std::string GoalCounts() const {
    return Cell(m_homePlayers[1], "G") + "/" + Cell(m_homePlayers[2], "A") + "/" +
           QueryOne(platform::Format("SELECT COUNT(*) FROM GOALS WHERE COMPID=%u", m_comp));
  }
  // The game's SEASON, GOALS and PERIODS rows in short.
  std::string Statistics() const {
    return QueryOne(platform::Format(
        "SELECT COUNT(*) || ' ' || TOTAL(PLAYED) || ' ' || TOTAL(STARTED) || ' ' || TOTAL(G) || ' ' || TOTAL(A) || ' ' "
        "|| (SELECT COUNT(*) FROM GOALS WHERE COMPID=%u) || ' ' || (SELECT COUNT(*) FROM PERIODS WHERE COMPID=%u) "
        "FROM SEASON WHERE COMPID=%u",
        m_comp, m_comp, m_comp));
  }

  // The live tree, the file and the statistics agree with what they were
  // before the refused entry.
  void ExpectAsBefore(const std::string& tree, const std::string& statistics) {
    EXPECT_EQ(LiveTree(), tree);
    EXPECT_EQ(FileTree(), tree);
    EXPECT_EQ(Statistics(), statistics);
  }

  // An entry of the cases below.
  int EnterEntry(Entry entry) {
    switch (entry) {
      case Entry::kPeriod:
        return m_mediator.AddPeriod(new CVXSocPeriod(2));
      case Entry::kDialogLineups:
        return m_mediator.ApplyStartersFromDialog(Rows(m_visitor, Lineup(m_visitor)), Rows(m_home, Lineup(m_home)),
                                                  0, nullptr);
      case Entry::kDialogLineupsEdited: {
        SVXSocLineupRows home = Rows(m_home, Lineup(m_home, 2));
        home.m_rows[1].m_player = TPlrID(m_homePlayers[3]);
        return m_mediator.ApplyStartersFromDialog(Rows(m_visitor, Lineup(m_visitor, 2)), home, 1,
                                                  Root()->GetHeadPeriod());
      }
      case Entry::kDialogSubstitution: {
        SVXSocLineupRows home = Rows(m_home, Lineup(m_home, 2));
        home.m_rows[1].m_player = TPlrID(m_homePlayers[11]);
        return m_mediator.ApplySubstitutionsFromDialog(Rows(m_visitor, Lineup(m_visitor, 2)), home, 0,
                                                       Root()->GetHeadPeriod(), nullptr, TTime());
      }
    }
    return 0;
  }

  // The answer of `entry` made while the game's folder is gone, so that its
  // file cannot be written (the old one is kept).
  int WithoutFolder(const std::function<int()>& entry) {
    const fs::path folder = PbpFile(m_comp).parent_path();
    const fs::path away = folder.string() + ".away";
    fs::rename(folder, away);
    const int answer = entry();
    fs::rename(away, folder);
    return answer;
  }

  // One message, beginning with `notEntered` and the commit's reason.
  void ExpectNotEnteredMessage(const std::string& notEntered) {
    ASSERT_EQ(m_prompt->Texts().size(), 1u);
    EXPECT_EQ(m_prompt->Texts()[0].rfind(notEntered + kNotCommitted, 0), 0u) << m_prompt->Texts()[0];
    EXPECT_GT(m_prompt->Texts()[0].size(), notEntered.size() + std::string(kNotCommitted).size()) << "and why";
  }
};

TEST_F(SocEntryFailureTest, AGoalWhoseCommitFailsIsNotKept) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  const std::string tree = LiveTree();
  const std::string counts = GoalCounts();
  const std::string statistics = Statistics();
  FailCommitsAdding("GOALS");

  EXPECT_EQ(Enter(Goal()), 0);
  ExpectNotEnteredMessage("The play was not entered");
  ExpectAsBefore(tree, statistics);
  EXPECT_EQ(m_mediator.GetCurrentSegment(), Root()->GetLastChildLeaf()) << "the foul is the current play again";

  // A later play saves the file: the goal does not come back.
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_visitorPlayers[1]}, 700));
  EXPECT_EQ(FileTree(), LiveTree());
  EXPECT_EQ(Shape().find("p" + std::to_string(SOC_PLAY_GOAL)), std::string::npos);
  EXPECT_EQ(GoalCounts(), counts);

  // Entered again once the season takes it, it counts once, and deleting it
  // takes it back to nothing.
  AllowCommits();
  CVXSocSegment* goal = Goal(800);
  ASSERT_EQ(Enter(goal), 1);
  EXPECT_EQ(GoalCounts(), "1/1/1") << "before: " << counts;
  EXPECT_EQ(FileTree(), LiveTree());
  ASSERT_EQ(m_mediator.DeleteObject(goal), 1);
  EXPECT_EQ(GoalCounts(), "0/0/0");
}

// The season's connection refuses every write while the goal is entered:
// each statistics write fails on its own, and the goal goes as a whole, with
// one message, instead of staying in the tree and the file without its
// statistics.
TEST_F(SocEntryFailureTest, AGoalWhoseStatisticsWritesFailIsNotKept) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  const std::string tree = LiveTree();
  const std::string counts = GoalCounts();
  const std::string statistics = Statistics();
  platform::SqliteConnection& season = *GTavrixSeasonDBClient::GetSeasonDB()->Connection();
  season.Run("PRAGMA query_only = 1");
  const int entered = Enter(Goal());
  season.Run("PRAGMA query_only = 0");

  EXPECT_EQ(entered, 0);
  ExpectNotEnteredMessage("The play was not entered");
  EXPECT_NE(m_prompt->Texts()[0].find("read-only"), std::string::npos) << m_prompt->Texts()[0];
  ExpectAsBefore(tree, statistics);

  // A later play does not bring it back, and opening the game again finds
  // the file and the statistics agreeing: nothing is rebuilt.
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_visitorPlayers[1]}, 700));
  EXPECT_EQ(FileTree(), LiveTree());
  EXPECT_EQ(GoalCounts(), counts);
  Game()->CloseCompetition();
  ClearLogs();
  ASSERT_EQ(Game()->OpenComp(kSeason, m_comp, 1), 1);
  m_mediator.Initialize();
  EXPECT_TRUE(m_prompt->Texts().empty()) << m_prompt->Texts()[0];
  EXPECT_EQ(GoalCounts(), counts);
  EXPECT_EQ(Cell(m_homePlayers[1], "G"), "0");
}

// A deletion whose file cannot be saved is undone: the goal is back in the
// tree with its statistics, as the file still has it.
TEST_F(SocEntryFailureTest, ADeletionWhoseSaveFailsIsUndone) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  CVXSocSegment* goal = Goal();
  ASSERT_EQ(Enter(goal), 1);
  ClearLogs();
  const std::string tree = LiveTree();
  const std::string statistics = Statistics();
  EXPECT_EQ(WithoutFolder([&] { return m_mediator.DeleteObject(goal); }), 0);
  EXPECT_FALSE(m_prompt->Texts().empty()) << "the failed save is shown";
  ExpectAsBefore(tree, statistics);
  EXPECT_EQ(GoalCounts(), "1/1/1");

  // Deleted once the file can be written, it goes with its statistics.
  CVXSocSegment* kept = nullptr;
  for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject())
    if (auto* play = dynamic_cast<CVXSocSegment*>(node); play && play->GetPlayType() == SOC_PLAY_GOAL) kept = play;
  ASSERT_NE(kept, nullptr);
  ASSERT_EQ(m_mediator.DeleteObject(kept), 1);
  EXPECT_EQ(GoalCounts(), "0/0/0");
  EXPECT_EQ(FileTree(), LiveTree());
}

// A play whose entry an exception ends (here the webcast client's) leaves
// neither the tree nor the file holding it, nor any of its statistics.
TEST_F(SocEntryFailureTest, AnEntryEndedByAnExceptionLeavesNoPlay) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  const std::string tree = LiveTree();
  const std::string statistics = Statistics();
  m_webcast.m_bNative = 1;
  bool failed = false;  // once: the client works again afterwards
  m_webcast.m_onLine = [&failed] {
    if (failed) return;
    failed = true;
    throw platform::CUserException("the webcast client failed");
  };
  EXPECT_THROW(Enter(Goal()), platform::CUserException);
  m_webcast.m_onLine = nullptr;
  ExpectAsBefore(tree, statistics);
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_visitorPlayers[1]}, 700));
  EXPECT_EQ(FileTree(), LiveTree());
  EXPECT_NE(Shape().find("p" + std::to_string(SOC_PLAY_FOUL)), Shape().rfind("p" + std::to_string(SOC_PLAY_FOUL)))
      << "the later foul is in the game beside the first";
}

// Ending the game removes an empty last period when the user agrees; when
// that removal cannot be saved, the period stays and the game is not ended.
TEST_F(SocEntryFailureTest, ARemovalOfAnEmptyPeriodThatCannotBeSavedIsUndone) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(2)), 1);
  ClearLogs();
  const std::string tree = LiveTree();
  const std::string statistics = Statistics();
  m_prompt->Answer(platform::IDYES);  // remove the empty period
  EXPECT_EQ(WithoutFolder([&] { return Enter(TeamPlay(m_home, SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, 5400)); }),
            0);
  ExpectAsBefore(tree, statistics);
  EXPECT_EQ(m_mediator.GetCurrentPeriod()->GetPeriodNum(), 2);
  EXPECT_EQ(Game()->GetOpenPeriod(), 2);
}

TEST_F(SocEntryFailureTest, AGoalWhoseSaveFailsIsNotKept) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  const fs::path folder = PbpFile(m_comp).parent_path();
  const fs::path away = folder.string() + ".away";
  // Into the foul's event, then after a timeout into an event of its own,
  // whose save fails first.
  for (const char* where : {"in the current event", "in a new event"}) {
    SCOPED_TRACE(where);
    const std::string tree = LiveTree();
    const std::string counts = GoalCounts();
    const std::string statistics = Statistics();
    fs::rename(folder, away);  // the file cannot be written; the old one is kept
    EXPECT_EQ(Enter(Goal()), 0);
    fs::rename(away, folder);
    EXPECT_FALSE(m_prompt->Texts().empty()) << "the failed save is shown";
    ExpectAsBefore(tree, statistics);

    ASSERT_TRUE(EnterPlay(SOC_PLAY_TIMEOUT, SOC_SUB_NONE, {m_visitorTeamPlayer}, 700));
    EXPECT_EQ(FileTree(), LiveTree());
    EXPECT_EQ(Shape().find("p" + std::to_string(SOC_PLAY_GOAL)), std::string::npos) << "the next save left it out";
    EXPECT_EQ(GoalCounts(), counts);
    ClearLogs();
  }
}

// An entry whose writes add rows to the table, refused as a whole: the
// objects it made are in neither the tree nor the file.
struct SEntryCase {
  const char* name;
  Entry entry;
  bool started;  // entered after the starters and a foul
  const char* table;
  const char* notEntered;
};

void PrintTo(const SEntryCase& c, std::ostream* out) { *out << c.name; }

class SocEntryCommitTest : public SocEntryFailureTest, public ::testing::WithParamInterface<SEntryCase> {};

TEST_P(SocEntryCommitTest, AnEntryWhoseCommitFailsIsTakenOutWhole) {
  const SEntryCase& c = GetParam();
  if (c.started) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
  }
  const std::string tree = LiveTree();
  const std::string statistics = Statistics();
  FailCommitsAdding(c.table);

  EXPECT_EQ(EnterEntry(c.entry), 0);
  ExpectNotEnteredMessage(c.notEntered);
  ExpectAsBefore(tree, statistics);

  // The game goes on in the period it was in.
  ClearLogs();
  AllowCommits();
  if (!c.started) {
    ASSERT_TRUE(EnterBothStarters(2));
  }
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_visitorPlayers[1]}, 700));
  EXPECT_EQ(FileTree(), LiveTree());
  EXPECT_EQ(Root()->GetHeadPeriod()->GetNext(), nullptr);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SocEntryCommitTest,
    ::testing::Values(SEntryCase{"Period", Entry::kPeriod, true, "PERIODS",
                                 "The period was not entered"},
                      SEntryCase{"DialogLineups", Entry::kDialogLineups, false, "SEASON",
                                 "The line-ups were not entered"},
                      SEntryCase{"DialogLineupsEdited", Entry::kDialogLineupsEdited, true, "SEASON",
                                 "The line-ups were not entered"},
                      SEntryCase{"DialogSubstitution", Entry::kDialogSubstitution, true,
                                 "SEASON", "The substitutions were not entered"}),
    [](const ::testing::TestParamInfo<SEntryCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace soc_mediator_testing
