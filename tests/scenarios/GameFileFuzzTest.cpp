// A saved game's play-by-play file, damaged in many small ways, opened as
// the program opens a game for entry: each damaged file is refused with a
// message or opened, and nothing it holds can make the program fault (the
// sanitizers of the test build stop the test on any undefined behaviour).
// The damage is drawn from a fixed seed, so every run tries the same files.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "tests/scenarios/LiveGame.h"
#include "tests/support/Mutations.h"
#include "tests/support/TempFolder.h"

namespace scenario_testing {
namespace {

class GameFileFuzzTest : public LiveGameTest {
 protected:
  // Puts the bytes in the game's file and opens the game for entry, as the
  // program does: a file that is not the one the statistics were made from
  // is rebuilt from on opening. The open game shows every play's text and
  // clock.
  void OpenWith(const std::string& bytes) {
    Game()->CloseCompetition();
    testing_support::WriteFile(PbpFile(m_comp), bytes);
    m_prompt->Clear();
    if (Game()->OpenComp(kSeason, m_comp, 1) != 1) return;
    m_mediator.Initialize();
    for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject()) {
      if (auto* play = dynamic_cast<CVXSocSegment*>(node)) {
        play->GetString();
        play->GetClockText();
      }
    }
  }
};

TEST_F(GameFileFuzzTest, NoDamagedFileOfASavedGameMakesTheProgramFault) {
  EnterGame();
  const std::string text = testing_support::ReadFile(PbpFile(m_comp));
  ASSERT_GT(text.size(), 1000u);
  std::mt19937 random(16);
  constexpr int kFiles = 100;
  for (int file = 0; file < kFiles; ++file) {
    std::string bytes = text;
    for (uint32_t damage = 1 + random() % 3; damage > 0; --damage)
      bytes = testing_support::Damage(std::move(bytes), random);
    SCOPED_TRACE("damaged file " + std::to_string(file));
    OpenWith(bytes);
  }
  // The undamaged file still opens to the game entered.
  OpenWith(text);
  EXPECT_EQ(LiveTree(), FileTree());
}

// Damaged files that made the program fault once, kept from earlier runs
// of the test above: each is a damaged save of the same game.
TEST_F(GameFileFuzzTest, KeptDamagedFilesOpenWithoutFault) {
  EnterGame();
  const std::filesystem::path kept = VX_DAMAGED_GAMES;
  size_t files = 0;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(kept)) {
    SCOPED_TRACE(entry.path().filename().string());
    OpenWith(testing_support::ReadFile(entry.path()));
    ++files;
  }
  EXPECT_GT(files, 0u);
}

}  // namespace
}  // namespace scenario_testing
