// A saved game's play-by-play file, damaged in many small ways, opened as
// the program opens a game for entry: each damaged file is refused with a
// message or opened, and nothing it holds can make the program fault (the
// sanitizers of the test build stop the test on any undefined behaviour).
// The damage is drawn from a fixed seed, so every run tries the same files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "tests/scenarios/LiveGame.h"
#include "tests/support/TempFolder.h"

namespace scenario_testing {
namespace {

using Bytes = std::vector<uint8_t>;

// One kind of damage at a place the generator picks.
Bytes Damage(Bytes bytes, std::mt19937& random) {
  const auto at = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };
  if (bytes.empty()) return bytes;
  switch (random() % 6) {
    case 0:  // one bit flipped
      bytes[at(bytes.size())] ^= static_cast<uint8_t>(1u << (random() % 8));
      break;
    case 1: {  // one byte set to a boundary value
      static constexpr uint8_t kBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
      bytes[at(bytes.size())] = kBytes[random() % std::size(kBytes)];
      break;
    }
    case 2: {  // a 32-bit field set to a boundary value
      static constexpr uint32_t kWords[] = {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x0000FFFFu, 0x00010000u, 0};
      const uint32_t word = kWords[random() % std::size(kWords)];
      const size_t offset = at(bytes.size());
      for (size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) bytes[offset + i] = uint8_t(word >> (8 * i));
      break;
    }
    case 3:  // cut short
      bytes.resize(at(bytes.size()));
      break;
    case 4: {  // a stretch removed
      const size_t from = at(bytes.size());
      const size_t count = std::min<size_t>(1 + random() % 64, bytes.size() - from);
      bytes.erase(bytes.begin() + from, bytes.begin() + from + count);
      break;
    }
    default: {  // a stretch repeated
      const size_t from = at(bytes.size());
      const size_t count = std::min<size_t>(1 + random() % 64, bytes.size() - from);
      const Bytes stretch(bytes.begin() + from, bytes.begin() + from + count);
      bytes.insert(bytes.begin() + from, stretch.begin(), stretch.end());
      break;
    }
  }
  return bytes;
}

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
  const Bytes saved(text.begin(), text.end());
  ASSERT_GT(saved.size(), 1000u);
  std::mt19937 random(16);
  constexpr int kFiles = 100;
  for (int file = 0; file < kFiles; ++file) {
    Bytes bytes = saved;
    for (uint32_t damage = 1 + random() % 3; damage > 0; --damage) bytes = Damage(std::move(bytes), random);
    SCOPED_TRACE("damaged file " + std::to_string(file));
    OpenWith(std::string(bytes.begin(), bytes.end()));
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
