/*
 * Checks which stored profile is chosen for the open game, in what type it is returned and what
 * the user is told when none fits. Each table case stores its profiles, opens a completed game of
 * a given age and tournament, and then asks for the profile with messages on. A separate test
 * covers the season and the silent mode, which the table does not vary.
 */
#include <gtest/gtest.h>

#include "engine/shell/ventora/GameSyncProfile.h"
#include "engine/shell/ventora/tests/VentoraFixture.h"

namespace {

using ventora_testing::VentoraTest;
using Profile = CTavrixVentoraProfile;

constexpr const char kNoProfile[] =
    "Cannot sync. Please configure a Ventora profile in this season for one of the two teams playing.";

struct SProfileCase {
  const char* name;
  // Age of the game in days, on which the limit for full-sync profiles depends.
  double daysAgo;
  int32_t tournament;  // of the game
  int anytime;
  // The profiles, in file order: type and whose (0 home, 1 visitor, 2 another team).
  std::vector<std::pair<int32_t, int>> profiles;
  uint32_t chosen;  // profile id (1, 2, ... in the order above); 0: none
  int32_t chosenType;
  const char* message;  // "" for none
};

class GameSyncProfileTest : public VentoraTest, public ::testing::WithParamInterface<SProfileCase> {};

TEST_P(GameSyncProfileTest, ChoosesTheOpenGamesProfile) {
  const SProfileCase& test = GetParam();
  const uint32_t other = AddTeam("OTH").m_ulTmID;
  uint32_t id = 0;
  // Ids are counted up from 1 in the order of the list, so `chosen` in a case is also a position:
  // 2 means the second profile.
  for (const auto& [type, whose] : test.profiles)
    AddProfile(++id, type, whose == 0 ? m_home : whose == 1 ? m_visitor : other);
  OpenGame(test.daysAgo, 7001, CS_COMPLETE, EM_BOX_GAME_TOTALS, test.tournament);
  m_prompt->Clear();

  const Profile chosen = CTavrixGameSyncProfile::GetSingleGameSyncProfile(1, test.anytime);

  EXPECT_EQ(chosen.GetProfileId(), test.chosen);
  // The type is compared only when a profile is expected; for a refusal, the id of 0 is enough.
  if (test.chosen) {
    EXPECT_EQ(chosen.GetType(), test.chosenType);
  }
  // An empty message means that no prompt may appear at all, so the expected list is then empty,
  // not a list with one empty text.
  const std::vector<std::string> expected =
      *test.message ? std::vector<std::string>{test.message} : std::vector<std::string>{};
  EXPECT_EQ(m_prompt->Texts(), expected);
}

const char kFullSyncTooLate[] =
    "Cannot sync with the current profile type 'Full Sync'. This option is only available the day of and day after "
    "the competition.\nAfter that time period, we assume the visiting team will be in charge of their own stats.\n\n"
    "You will have to use the menu options to upload the game's data file and game's combined report file.";

// The full-sync cases mark the limit: 1 day after the game is accepted, 2 days is refused, and 2
// days with `anytime` is accepted, in both accepted cases as TYPE_SINGLE. "Sync Single" wins even
// when stored second. For tournament 55, profile 2 of a team not playing is taken before the home
// team's own profile and keeps its type.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSyncProfileTest,
    ::testing::Values(
        SProfileCase{"SingleSyncHasNoDateLimit", 30, 0, 0, {{Profile::TYPE_SINGLE, 1}}, 1, Profile::TYPE_SINGLE, ""},
        SProfileCase{"FullSyncTheDayAfterBecomesSingle", 1, 0, 0, {{Profile::TYPE_FULL, 0}}, 1, Profile::TYPE_SINGLE,
                     ""},
        SProfileCase{"FullSyncTwoDaysAfterIsRefused", 2, 0, 0, {{Profile::TYPE_FULL, 0}}, 0, 0, kFullSyncTooLate},
        SProfileCase{"FullSyncTwoDaysAfterWhenTheSportAllowsAnytime", 2, 0, 1, {{Profile::TYPE_FULL, 0}}, 1,
                     Profile::TYPE_SINGLE, ""},
        SProfileCase{"SingleSyncWinsOverFullSync", 30, 0, 0, {{Profile::TYPE_FULL, 0}, {Profile::TYPE_SINGLE, 1}}, 2,
                     Profile::TYPE_SINGLE, ""},
        SProfileCase{"TournamentGameTakesTheTournamentProfileOfAnyTeam", 0, 55, 0,
                     {{Profile::TYPE_SINGLE, 0}, {Profile::TYPE_TOURNEY, 2}}, 2, Profile::TYPE_TOURNEY, ""},
        SProfileCase{"TournamentProfileOfAnotherTeamIsNotForAnOrdinaryGame", 0, 0, 0, {{Profile::TYPE_TOURNEY, 2}}, 0,
                     0, kNoProfile},
        SProfileCase{"NoProfileOfEitherTeam", 0, 0, 0, {{Profile::TYPE_SINGLE, 2}}, 0, 0, kNoProfile}),
    [](const ::testing::TestParamInfo<SProfileCase>& info) { return std::string(info.param.name); });

// The profile belongs to the home team and has the preferred type, so its season is the sole
// ground for refusing it.
TEST_F(VentoraTest, AProfileOfAnotherSeasonIsNoCandidate) {
  AddProfile(1, Profile::TYPE_SINGLE, m_home, "Spring '25");
  OpenGame(0);
  m_prompt->Clear();

  EXPECT_FALSE(CTavrixGameSyncProfile::GetSingleGameSyncProfile(1, 0).IsValid());
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kNoProfile});
  EXPECT_FALSE(CTavrixGameSyncProfile::GetSingleGameSyncProfile(0, 0).IsValid());
  // The silent call refuses as well but adds no message, so the count stays at 1.
  EXPECT_EQ(m_prompt->Texts().size(), 1u);
}

}  // namespace
