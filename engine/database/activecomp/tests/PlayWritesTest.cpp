// The transaction of one play: what it keeps when an exception ends the play
// or a nested part of it, what its commit answers, and what a failed commit
// leaves for the plays after it.
#include "engine/database/activecomp/PlayWrites.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "platform/db/testing/FailingCommit.h"

namespace activecomp_testing {
namespace {

// Opens a new game before each test. The check is an EXPECT because GoogleTest's fatal assertions
// cannot be used in a constructor.
class PlayWritesTest : public ActiveCompTest {
 protected:
  PlayWritesTest() { EXPECT_EQ(Game()->OpenComp(kSeason, AddGame().GetAutoNumber(), 1), 1); }
};

TEST_F(PlayWritesTest, NestedScopesRollBackWhenAnExceptionEndsThePlay) {
  // A failing commit would show a box: an unwinding scope does not commit.
  platform::testing::FailCommitsAdding(*GTavrixSeasonDBClient::GetSeasonDB(), SeasonFile(kSeason).string(), "TEAMS");
  // The nested scope has already ended normally when the exception is thrown, so its NICKNAME
  // write must fall together with the outer scope.
  try {
    CTavrixPlayWrites play;
    Execute("UPDATE TEAMS SET COACH = 'Lee'");
    {
      CTavrixPlayWrites nested;
      Execute("UPDATE TEAMS SET NICKNAME = 'Owls'");
    }
    Execute("INSERT INTO TEAMS (ABBREV) VALUES ('NEW')");
    throw std::runtime_error("the play stops");
  } catch (const std::runtime_error&) {
  }
  // Read outside the engine: only committed rows are seen.
  EXPECT_EQ(Query("SELECT COACH || '/' || NICKNAME FROM TEAMS"), (std::vector<std::string>{" / ", " / "}));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

// The exception is caught inside the outer scope, which then ends normally and commits. COACH is
// kept as Lee, while NICKNAME stays blank in both rows.
TEST_F(PlayWritesTest, AnInnerScopeEndedByAnExceptionTakesBackOnlyItsOwnPart) {
  {
    CTavrixPlayWrites play;
    Execute("UPDATE TEAMS SET COACH = 'Lee'");
    try {
      CTavrixPlayWrites nested;
      Execute("UPDATE TEAMS SET NICKNAME = 'Owls'");
      throw std::runtime_error("the nested part stops");
    } catch (const std::runtime_error&) {
    }
  }
  EXPECT_EQ(Query("SELECT COACH || '/' || NICKNAME FROM TEAMS"), (std::vector<std::string>{"Lee/ ", "Lee/ "}));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(PlayWritesTest, AFailedCommitIsShownAndTheNextPlayIsSaved) {
  // The failure is tied to rows added to TEAMS: the first play inserts one and fails, while the
  // second only updates and goes through.
  platform::testing::FailCommitsAdding(*GTavrixSeasonDBClient::GetSeasonDB(), SeasonFile(kSeason).string(), "TEAMS");
  {
    CTavrixPlayWrites play;
    Execute("UPDATE TEAMS SET COACH = 'Lee'");
    Execute("INSERT INTO TEAMS (ABBREV) VALUES ('NEW')");
  }
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  {
    CTavrixPlayWrites play;
    Execute("UPDATE TEAMS SET NICKNAME = 'Owls'");
  }
  // Lee is gone and no third row exists, so the failed play was taken back whole and did not slip
  // into the next commit. The box count below stays at 1 for the same reason.
  EXPECT_EQ(Query("SELECT COACH || '/' || NICKNAME FROM TEAMS"), (std::vector<std::string>{" /Owls", " /Owls"}));
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
}

TEST_F(PlayWritesTest, CommitTellsWhetherTheWritesAreKept) {
  {
    CTavrixPlayWrites play;
    Execute("UPDATE TEAMS SET COACH = 'Lee'");
    EXPECT_EQ(play.Commit(), 1);
    // Read while the scope is still alive, so the values come from Commit and not from the end of
    // the scope.
    EXPECT_EQ(Query("SELECT COACH FROM TEAMS"), (std::vector<std::string>{"Lee", "Lee"})) << "committed at once";
  }
  platform::testing::FailCommitsAdding(*GTavrixSeasonDBClient::GetSeasonDB(), SeasonFile(kSeason).string(), "TEAMS");
  {
    CTavrixPlayWrites play;
    Execute("UPDATE TEAMS SET COACH = 'Kim'");
    Execute("INSERT INTO TEAMS (ABBREV) VALUES ('NEW')");
    EXPECT_EQ(play.Commit(), 0);
    // A repeated call gives the same answer without trying again, so no second box appears.
    EXPECT_EQ(play.Commit(), 0);
    EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  }
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u) << "the scope's end commits nothing more";
  EXPECT_EQ(Query("SELECT COACH FROM TEAMS"), (std::vector<std::string>{"Lee", "Lee"}));
}

}  // namespace
}  // namespace activecomp_testing
