// A game whose play-by-play file and statistics part ways: the season
// records the digest of the file with every commit of the game's
// statistics, and opening the game for entry rebuilds the statistics from
// a file the digest does not name, once, saying so. A file that cannot be
// read is never rebuilt from, and the digest row goes with the game's play
// by play.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/database/compstats/CompetitionWrites.h"
#include "engine/foundation/types/CompID.h"
#include "platform/archive/AtomicFile.h"
#include "platform/archive/Digest.h"
#include "platform/db/SqliteConnection.h"
#include "platform/db/testing/FailingCommit.h"
#include "tests/scenarios/LiveGame.h"
#include "tests/support/TempFolder.h"

namespace scenario_testing {
namespace {

const std::vector<std::string> kNothingShown;
const std::vector<std::string> kRebuiltShown = {kRebuiltOnOpening};

class InterruptedEntryTest : public LiveGameTest {
 protected:
  // Enters the script's steps from `first` up to (not including) `last`.
  void EnterSteps(size_t first, size_t last) {
    const std::vector<SGameStep> steps = Script();
    for (size_t i = first; i < last && i < steps.size(); ++i) ASSERT_EQ(EnterStep(steps[i]), 1) << "step " << i;
  }
  // The game's PBPDIGEST rows (none or one).
  std::vector<std::string> RecordedDigest() const {
    return Rows(platform::Format("SELECT SHA256 FROM PBPDIGEST WHERE COMPID=%u", m_comp));
  }
  std::vector<std::string> FileDigest() const {
    return {platform::Sha256Hex(platform::ReadFileBytes(PbpFile(m_comp)))};
  }
  // The file is the one whose digest the season recorded: opening the game
  // rebuilds nothing, shows nothing and keeps `statistics`.
  void ExpectOpeningWithoutRebuild(const std::vector<std::string>& statistics) {
    EXPECT_EQ(RecordedDigest(), FileDigest());
    const SOpening opening = Reopen();
    EXPECT_EQ(opening.opened, 1);
    EXPECT_FALSE(opening.rebuilt);
    EXPECT_EQ(opening.messages, kNothingShown);
    EXPECT_EQ(StatisticsContents(), statistics);
  }
  // Opens the game twice: the first opening rebuilds the statistics into
  // `statistics`, saying so once; the second finds nothing to rebuild.
  void ExpectOneRebuildThenNone(const std::vector<std::string>& statistics) {
    const SOpening first = Reopen();
    EXPECT_EQ(first.opened, 1);
    EXPECT_TRUE(first.rebuilt);
    EXPECT_EQ(first.messages, kRebuiltShown);
    EXPECT_EQ(StatisticsContents(), statistics);
    EXPECT_EQ(RecordedDigest(), FileDigest());

    const SOpening second = Reopen();
    EXPECT_FALSE(second.rebuilt);
    EXPECT_EQ(second.messages, kNothingShown);
    EXPECT_EQ(StatisticsContents(), statistics);
  }
};

TEST_F(InterruptedEntryTest, AGameEnteredThenEditedOpensWithoutARebuild) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  // An edit and a deletion save the file outside any play's transaction.
  EditPlay(FindPlay(SOC_PLAY_SHOT, "H9"), [](CVXSocSegment& play) { play.SetTime(TTime(420)); });
  ASSERT_EQ(m_mediator.DeleteObject(FindPlay(SOC_PLAY_FOUL, "H2")), 1);
  ExpectOpeningWithoutRebuild(StatisticsContents());
}

TEST_F(InterruptedEntryTest, AFilePutBackFromAnEarlierSaveIsRebuiltOnOpening) {
  constexpr size_t kThroughTheGoal = 25;
  ASSERT_NO_FATAL_FAILURE(EnterSteps(0, kThroughTheGoal));
  const std::vector<std::string> earlier = StatisticsContents();
  const std::vector<uint8_t> earlierFile = platform::ReadFileBytes(PbpFile(m_comp));
  ASSERT_NO_FATAL_FAILURE(EnterSteps(kThroughTheGoal, Script().size()));
  ASSERT_NE(StatisticsContents(), earlier);

  Game()->CloseCompetition();
  platform::ReplaceFileBytes(PbpFile(m_comp), earlierFile);
  ExpectOneRebuildThenNone(earlier);
}

TEST_F(InterruptedEntryTest, ASeasonMadeWithoutDigestsRebuildsAGameOnceThenNever) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  const std::vector<std::string> statistics = StatisticsContents();
  Game()->CloseCompetition();
  const std::shared_ptr<platform::SqliteConnection>& season = GTavrixSeasonDBClient::GetSeasonDB()->Connection();
  season->Run("DROP TABLE PBPDIGEST");
  season->SchemaChanged();
  ExpectOneRebuildThenNone(statistics);
}

// A play whose commit fails is taken out and the file saved without it:
// the file and its recorded digest agree, so the next opening rebuilds
// nothing.
TEST_F(InterruptedEntryTest, APlayRefusedByAFailedCommitLeavesNothingToRebuild) {
  const std::vector<SGameStep> steps = Script();
  const auto goal = std::find_if(steps.begin(), steps.end(),
                                 [](const SGameStep& step) { return step.m_playType == SOC_PLAY_GOAL; });
  ASSERT_NE(goal, steps.end());
  const size_t goalStep = static_cast<size_t>(goal - steps.begin());
  ASSERT_NO_FATAL_FAILURE(EnterSteps(0, goalStep));
  const std::vector<std::string> statistics = StatisticsContents();
  platform::testing::FailCommitsAdding(*GTavrixSeasonDBClient::GetSeasonDB(), SeasonFile(kSeason).string(), "GOALS");
  EXPECT_EQ(EnterStep(*goal), 0);
  RunSql(SeasonFile(kSeason), "DROP TRIGGER FAILING_COMMIT;");
  ExpectOpeningWithoutRebuild(statistics);
}

TEST_F(InterruptedEntryTest, ARebuildWhoseCommitFailsIsTriedAgainAtTheNextOpening) {
  ASSERT_NO_FATAL_FAILURE(EnterSteps(0, 25));
  const std::vector<std::string> statistics = StatisticsContents();
  Game()->CloseCompetition();
  Execute(platform::Format("DELETE * FROM PBPDIGEST WHERE COMPID=%u", m_comp));

  ASSERT_EQ(Game()->OpenComp(kSeason, m_comp, 1), 1);
  m_prompt->Clear();
  sqlite3* season = GTavrixSeasonDBClient::GetSeasonDB()->Connection()->Handle();
  sqlite3_commit_hook(season, [](void*) { return 1; }, nullptr);
  m_mediator.Initialize();
  sqlite3_commit_hook(season, nullptr, nullptr);
  const std::vector<std::string> shown = m_prompt->Texts();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kRebuiltOnOpening), 0);
  EXPECT_EQ(shown.size(), 1u) << "the failed commit";
  EXPECT_EQ(RecordedDigest(), std::vector<std::string>{});

  ExpectOneRebuildThenNone(statistics);
}

// A game's file that a rebuild would replay (its digest row names another
// file) and statistics that a rebuild would change (a cell set by hand),
// then the file spoilt: only a file that can be read is rebuilt from.
struct SSpoiltFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> spoil;
  bool rebuilt;
  const char* shown;  // a message the opening shows, or null
  bool keepsRow;      // the game keeps a digest row (a game opened in box mode has none)
};

void PrintTo(const SSpoiltFile& file, std::ostream* out) { *out << file.name; }

class SpoiltFileTest : public InterruptedEntryTest, public ::testing::WithParamInterface<SSpoiltFile> {};

TEST_P(SpoiltFileTest, OnlyAReadableFileIsRebuiltFrom) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  Game()->CloseCompetition();
  Execute(platform::Format("UPDATE PBPDIGEST SET SHA256 = 'another file' WHERE COMPID=%u", m_comp));
  Execute(platform::Format("UPDATE SEASON SET USERDEF1 = 7 WHERE COMPID=%u", m_comp));
  const std::vector<std::string> statistics = StatisticsContents();
  GetParam().spoil(PbpFile(m_comp));

  const SOpening opening = Reopen();
  EXPECT_EQ(opening.rebuilt, GetParam().rebuilt);
  EXPECT_EQ(std::count(opening.messages.begin(), opening.messages.end(), kRebuiltOnOpening),
            GetParam().rebuilt ? 1 : 0);
  if (GetParam().shown) {
    EXPECT_EQ(std::count(opening.messages.begin(), opening.messages.end(), GetParam().shown), 1);
  }
  EXPECT_EQ(StatisticsContents() == statistics, !GetParam().rebuilt);
  EXPECT_EQ(RecordedDigest().size(), GetParam().keepsRow ? 1u : 0u);
}

const SSpoiltFile kSpoiltFiles[] = {
    {"Readable", [](const std::filesystem::path&) {}, true, nullptr, true},
    {"Missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, false,
     "Play By Play File Not Found! Will Open In Box Mode.", false},
    {"NotAGameFile", [](const std::filesystem::path& file) { testing_support::WriteFile(file, "not a game"); }, false,
     nullptr, true},
    {"CutShort",
     [](const std::filesystem::path& file) {
       std::vector<uint8_t> bytes = platform::ReadFileBytes(file);
       bytes.resize(bytes.size() / 2);
       platform::ReplaceFileBytes(file, bytes);
     },
     false, nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Files, SpoiltFileTest, ::testing::ValuesIn(kSpoiltFiles),
                         [](const ::testing::TestParamInfo<SSpoiltFile>& info) { return info.param.name; });

// What takes a game's play by play away takes its digest row too.
struct SLeaving {
  const char* name;
  std::function<int(const TCompID& game)> leave;
};

void PrintTo(const SLeaving& leaving, std::ostream* out) { *out << leaving.name; }

class LeavingTest : public InterruptedEntryTest, public ::testing::WithParamInterface<SLeaving> {};

TEST_P(LeavingTest, TakesTheDigestRowAway) {
  EXPECT_EQ(RecordedDigest(), std::vector<std::string>{}) << "a game not started";
  ASSERT_NO_FATAL_FAILURE(EnterSteps(0, 25));
  EXPECT_EQ(RecordedDigest(), FileDigest());
  EXPECT_EQ(GetParam().leave(TCompID(m_comp)), 1);
  EXPECT_EQ(RecordedDigest(), std::vector<std::string>{});
}

const SLeaving kLeavings[] = {
    {"StatisticsDeleted", [](const TCompID& game) { return competition_writes::DeleteStats(game); }},
    {"BoxScoreEntry", [](const TCompID& game) { return competition_writes::ChangeEntryMode(game, EM_BOX_BY_PERIOD); }},
    {"GameDeleted",
     [](const TCompID& game) {
       GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
       return competition_writes::Delete(game);
     }},
};

INSTANTIATE_TEST_SUITE_P(Games, LeavingTest, ::testing::ValuesIn(kLeavings),
                         [](const ::testing::TestParamInfo<SLeaving>& info) { return info.param.name; });

}  // namespace
}  // namespace scenario_testing
