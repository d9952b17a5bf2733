// The program killed in the middle of a game: a child process enters the
// scripted game and reports every step it finished on a pipe; the parent
// kills it once a given number of steps is reported, while it goes on
// entering, and then finds the season and the game as the program would on
// its next start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/db/DatabaseMaintenance.h"
#include "tests/scenarios/LiveGame.h"

namespace scenario_testing {
namespace {

struct SCrashCase {
  const char* name;
  size_t steps;      // steps of the script reported before the kill
  useconds_t delay;  // then the child goes on this long, into its next steps
};

void PrintTo(const SCrashCase& crash, std::ostream* out) { *out << crash.name; }

class CrashTest : public LiveGameTest, public ::testing::WithParamInterface<SCrashCase> {
 protected:
  // The child's part: enters the script, one byte on the pipe after each
  // step. It ends with _exit, never returning into the test framework.
  [[noreturn]] void EnterInChild(int pipe) {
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
      }
    } catch (...) {
      status = 4;
    }
    _exit(status);
  }
};

TEST_P(CrashTest, EveryEnteredPlaySurvivesAKill) {
  const std::vector<SGameStep> steps = Script();
  ASSERT_LE(GetParam().steps, steps.size());
  int pipes[2];
  ASSERT_EQ(pipe(pipes), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipes[0]);
    EnterInChild(pipes[1]);
  }
  close(pipes[1]);
  size_t reported = 0;
  char byte = 0;
  while (reported < GetParam().steps && read(pipes[0], &byte, 1) == 1) ++reported;
  usleep(GetParam().delay);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(pipes[0]);
  ASSERT_EQ(reported, GetParam().steps) << "the child stopped with status " << status;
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

  // The next start opens the game from its file and takes up entry there.
  Game()->CloseCompetition();
  ASSERT_EQ(Game()->OpenComp(kSeason, m_comp, 1), 1);
  EXPECT_EQ(LiveTree(), Dump(file));
  m_mediator.Initialize();
  EXPECT_EQ(m_mediator.GetCurrentPeriod(), Root()->GetTailPeriod());
  EXPECT_EQ(FileTree(), LiveTree());
}

// Step numbers of the script: 22 starters, then the shots (23, 24), the goal
// (25), the card, the foul and the substitution (28), the second half (29),
// its line-ups (30), the corner kick (31) and the end of the game (32).
const SCrashCase kCrashCases[] = {
    {"AfterTheFirstStarter", 1, 0}, {"AfterTheLineups", 22, 2000}, {"AfterTheGoal", 25, 5000},
    {"AtHalfTime", 29, 20000},      {"InTheSecondHalf", 31, 3000},
};

INSTANTIATE_TEST_SUITE_P(Kills, CrashTest, ::testing::ValuesIn(kCrashCases),
                         [](const ::testing::TestParamInfo<SCrashCase>& info) { return info.param.name; });

}  // namespace
}  // namespace scenario_testing
