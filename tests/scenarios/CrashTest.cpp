// The program killed in the middle of a game: a child process enters the
// scripted game and reports every step it finished on a pipe; the parent
// kills it once a given number of steps is reported, while it goes on
// entering, and then finds the season and the game as the program would on
// its next start. Opening the game as the program does gives the statistics
// that the plays found in the file give when entered without a kill: a file
// ahead of its statistics has them rebuilt once, with one message.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/DatabaseMaintenance.h"
#include "platform/text/Text.h"
#include "tests/scenarios/LiveGame.h"
#include "tests/support/TempFolder.h"

namespace scenario_testing {
namespace {

struct SCrashCase {
  const char* name;
  size_t steps;      // steps of the script reported before the kill
  useconds_t delay;  // then the child goes on this long, into its next steps
  // A webcast line the child stops at after those steps, reporting it:
  // the kill comes while the program announces the item, before the
  // statistics of its step are committed.
  const char* line = nullptr;
  // The child stops instead in the commit of its next step, reporting it:
  // the kill comes after the step's file save, before its statistics are
  // committed.
  bool atCommit = false;
  // The file is ahead of the statistics at the kill. A new plays event is
  // not: it reaches the file with its first play, in that play's one save.
  bool fileAhead = true;
};

void PrintTo(const SCrashCase& crash, std::ostream* out) { *out << crash.name; }

// The rows only one list holds, a line each: "+row" for the first list,
// "-row" for the second.
std::string RowDifferences(std::vector<std::string> actual, std::vector<std::string> expected) {
  std::sort(actual.begin(), actual.end());
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> extra, missing;
  std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
  std::string text;
  for (const std::string& row : extra) text += "+" + row + "\n";
  for (const std::string& row : missing) text += "-" + row + "\n";
  return text;
}

// The child's webcast client: reports the line on the pipe when the program
// announces it, and waits there for the kill.
class StopAtLine : public CRecordingWebCast {
 public:
  StopAtLine(std::string line, int pipe) : m_line(std::move(line)), m_pipe(pipe) {}
  void PbpAdd(int32_t parent, int32_t index, uint32_t item, uint32_t team, const std::string& text,
              const std::string& extra) override {
    if (text == m_line) {
      const char announced = 1;
      if (write(m_pipe, &announced, 1) != 1) _exit(3);
      for (;;) pause();
    }
    CRecordingWebCast::PbpAdd(parent, index, item, team, text, extra);
  }

 private:
  std::string m_line;
  int m_pipe;
};

// The child's commit hook: reports the commit on the pipe and waits there
// for the kill.
int StopAtCommit(void* pipe) {
  const char committing = 1;
  if (write(*static_cast<int*>(pipe), &committing, 1) != 1) _exit(3);
  for (;;) pause();
}

class CrashTest : public LiveGameTest, public ::testing::WithParamInterface<SCrashCase> {
 protected:
  // The child's part: enters the script, one byte on the pipe after each
  // step. It ends with _exit, never returning into the test framework.
  [[noreturn]] void EnterInChild(int pipe) {
    StopAtLine stop(GetParam().line ? GetParam().line : "", pipe);
    size_t reported = 0;
    int status = 0;
    try {
      for (const SGameStep& step : Script()) {
        const char entered = 1;
        if (!EnterStep(step)) {
          status = 2;
          break;
        }
        if (write(pipe, &entered, 1) != 1) {
          status = 3;
          break;
        }
        if (++reported != GetParam().steps) continue;
        if (GetParam().line) GTavrixWebCast::SetPbpClients(&stop, nullptr);
        if (GetParam().atCommit)
          sqlite3_commit_hook(GTavrixSeasonDBClient::GetSeasonDB()->Connection()->Handle(), StopAtCommit, &pipe);
      }
    } catch (...) {
      status = 4;
    }
    _exit(status);
  }

  // Keeps the season and the game's file as they are before the game.
  void SaveBeforeTheGame() {
    platform::DatabaseMaintenance::BackupDatabase(SeasonFile(kSeason).string(), (m_saved / "season").string());
    m_hadFile = std::filesystem::exists(PbpFile(m_comp));
    if (m_hadFile) std::filesystem::copy_file(PbpFile(m_comp), m_saved / "game");
  }
  // Puts them back and opens the game for entry again.
  void RestoreBeforeTheGame() {
    Game()->CloseCompetition();
    GTavrixSeasonDBClient::CloseSeason();
    platform::DatabaseMaintenance::BackupDatabase((m_saved / "season").string(), SeasonFile(kSeason).string());
    std::filesystem::remove(PbpFile(m_comp));
    if (m_hadFile) std::filesystem::copy_file(m_saved / "game", PbpFile(m_comp));
    OpenSeason(kSeason);
    ASSERT_EQ(Game()->OpenComp(kSeason, m_comp, 1), 1);
    m_mediator.Initialize();
  }

  // The steps that enter the first plays of the script: every step whose
  // plays are all among them, then the rest one play at a time (a line-up
  // that the kill cut short).
  std::vector<SGameStep> StepsEntering(const std::vector<std::string>& plays) const {
    const std::vector<SGameStep> script = Script();
    const std::vector<std::vector<std::string>> made = ExpectedPlays(script);
    std::vector<SGameStep> steps;
    size_t entered = 0;
    for (size_t i = 0; i < script.size() && entered < plays.size(); ++i) {
      if (entered + made[i].size() <= plays.size()) {
        steps.push_back(script[i]);
        entered += made[i].size();
        continue;
      }
      for (; entered < plays.size(); ++entered) {
        // A signature is "type sub-type player clock".
        const platform::StringArray fields = platform::Split(plays[entered], ' ');
        steps.push_back(
            {SGameStep::kPlay, std::stoi(fields[0]), std::stoi(fields[1]), {Id(fields[2])}, std::stoi(fields[3])});
      }
    }
    return steps;
  }

  testing_support::TempFolder m_saved;
  bool m_hadFile = false;
};

TEST_P(CrashTest, EveryEnteredPlaySurvivesAKill) {
  const std::vector<SGameStep> steps = Script();
  ASSERT_LE(GetParam().steps, steps.size());
  SaveBeforeTheGame();
  int pipes[2];
  ASSERT_EQ(pipe(pipes), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipes[0]);
    EnterInChild(pipes[1]);
  }
  close(pipes[1]);
  const bool stopsInAStep = GetParam().line || GetParam().atCommit;
  const size_t reports = GetParam().steps + (stopsInAStep ? 1 : 0);
  size_t reported = 0;
  char byte = 0;
  while (reported < reports && read(pipes[0], &byte, 1) == 1) ++reported;
  usleep(GetParam().delay);  // a test of time itself: the delay places the kill within the step
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(pipes[0]);
  ASSERT_EQ(reported, reports) << "the child stopped with status " << status;
  EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;

  platform::StringArray problems;
  EXPECT_TRUE(platform::DatabaseMaintenance::CheckIntegrity(SeasonFile(kSeason).string(), problems))
      << (problems.empty() ? std::string() : problems.front());

  // The file holds every play of the reported steps, and beyond them only
  // the script's next plays in order.
  const std::vector<std::vector<std::string>> expected = ExpectedPlays(steps);
  const std::vector<std::string> script = Flatten(expected, steps.size());
  CTavrixPbpDoc file(0);
  file.OnOpenDocument(PbpFile(m_comp));
  const std::vector<std::string> found = PlaysOf(file);
  ASSERT_GE(found.size(), Flatten(expected, GetParam().steps).size());
  ASSERT_LE(found.size(), script.size());
  EXPECT_EQ(found, std::vector<std::string>(script.begin(), script.begin() + found.size()));
  if (GetParam().atCommit) {
    EXPECT_EQ(found.size(), Flatten(expected, GetParam().steps + 1).size());
  }

  // The next start opens the game from its file and takes up entry there;
  // a kill inside a step left the file ahead of the statistics, which the
  // opening rebuilds, saying so once.
  const SOpening first = Reopen();
  ASSERT_EQ(first.opened, 1);
  // The plays of the file; a rebuild writes the card's CARDS row anew, and
  // the play names the new row.
  EXPECT_EQ(PlaysOf(m_document), found);
  EXPECT_EQ(m_mediator.GetCurrentPeriod(), Root()->GetTailPeriod());
  EXPECT_EQ(FileTree(), LiveTree());
  if (stopsInAStep) {
    EXPECT_EQ(first.rebuilt, GetParam().fileAhead);
  }
  EXPECT_EQ(first.messages, first.rebuilt ? std::vector<std::string>{kRebuiltOnOpening} : std::vector<std::string>{});
  const std::vector<std::string> rebuilt = StatisticsContents();

  // The next opening finds file and statistics agreeing.
  const SOpening second = Reopen();
  EXPECT_FALSE(second.rebuilt);
  EXPECT_EQ(second.messages, std::vector<std::string>{});
  EXPECT_EQ(StatisticsContents(), rebuilt);

  // The statistics are those of entering the plays found in the file on the
  // season as it was before the game.
  ASSERT_NO_FATAL_FAILURE(RestoreBeforeTheGame());
  for (const SGameStep& step : StepsEntering(found)) ASSERT_EQ(EnterStep(step), 1);
  ASSERT_EQ(PlaysOf(m_document), found);
  EXPECT_EQ(RowDifferences(rebuilt, StatisticsContents()), "");
}

// Step numbers of the script: 22 starters, then the shots (23, 24), the goal
// (25), the card, the foul and the substitution (28), the second half (29),
// its line-ups (30), the corner kick (31) and the end of the game (32).
// A play that opens an event is announced after the event.
const SCrashCase kCrashCases[] = {
    {"AfterTheFirstStarter", 1, 0},
    {"AfterTheLineups", 22, 2000},
    {"AfterTheGoal", 25, 5000},
    {"AtHalfTime", 29, 20000},
    {"InTheSecondHalf", 31, 3000},
    {"TheCornerKicksEventAlone", 30, 0, "Plays", false, false},
    {"TheCornerKickUncredited", 30, 0, "30:00 Corner Kick by   Player6 (ABC)"},
    {"TheGamesEndEventAlone", 31, 0, "End of Competition"},
    {"TheGoalSavedNotCommitted", 24, 0, nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Kills, CrashTest, ::testing::ValuesIn(kCrashCases),
                         [](const ::testing::TestParamInfo<SCrashCase>& info) { return info.param.name; });

}  // namespace
}  // namespace scenario_testing
