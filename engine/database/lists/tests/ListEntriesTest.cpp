/*
 * Runs the list builders against a real season made by the fixture, comparing mostly the ids,
 * since these show both which rows were kept and in what order. Games are added with chosen dates,
 * league ids and tournaments, and expected texts are read back from the records instead of being
 * written out. The prompt recorder shows which messages were or were not given.
 */
#include "engine/database/lists/ListEntries.h"

#include <gtest/gtest.h>

#include "engine/database/lists/testing/ListsFixture.h"

namespace {

using lists_testing::ListsTest;

std::vector<uint32_t> Ids(const ListEntries& entries) {
  std::vector<uint32_t> ids;
  for (const SListEntry& entry : entries) ids.push_back(entry.m_dwItemData);
  return ids;
}

class ListEntriesTest : public ListsTest {};

TEST_F(ListEntriesTest, CompetitionsFollowTheDateSortAndTheTeamFilter) {
  const uint32_t third = m_home + m_visitor + 1;  // a team id no game has
  // Added out of date order, on the 20th, 3rd and 9th, so a list in order of entry would fail the
  // checks below.
  const uint32_t late = AddGameOn(20, m_home, m_visitor);
  const uint32_t early = AddGameOn(3, m_visitor, third);
  const uint32_t middle = AddGameOn(9, m_visitor, m_home);

  ListEntries entries = GetCompetitionEntries(0, 1, 0, nullptr);
  EXPECT_EQ(Ids(entries), (std::vector<uint32_t>{early, middle, late}));
  EXPECT_EQ(entries[0].m_sText, TextOf(early));
  // The home team plays at home in one game and as visitor in the other, so both sides of the
  // filter are tested; the game of the 3rd is without it and drops out.
  EXPECT_EQ(Ids(GetCompetitionEntries(m_home, 1, 0, nullptr)), (std::vector<uint32_t>{middle, late}));

  ASSERT_EQ(CVxRegistry().SetOpenCompSort(1), 1);
  EXPECT_EQ(Ids(GetCompetitionEntries(0, 1, 0, nullptr)), (std::vector<uint32_t>{late, middle, early}));
  // Every call above asked for the message, but a season with games must not give it.
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(ListEntriesTest, GamesSharingALeagueIdAreMarked) {
  // Two games share league id 55 and the third has 56, so exactly the first two must end in "+".
  const uint32_t a = AddGameOn(1, m_home, m_visitor, 55);
  const uint32_t b = AddGameOn(2, m_home, m_visitor, 55);
  const uint32_t c = AddGameOn(3, m_home, m_visitor, 56);
  int hasDuplicates = 0;
  ListEntries entries = GetCompetitionEntries(0, 1, 1, &hasDuplicates);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].m_sText, TextOf(a) + "+");
  EXPECT_EQ(entries[1].m_sText, TextOf(b) + "+");
  EXPECT_EQ(entries[2].m_sText, TextOf(c));
  EXPECT_EQ(hasDuplicates, 1);

  // Without the mark (the combo-box form) the texts stay plain.
  EXPECT_EQ(GetCompetitionEntries(0, 1, 0, nullptr)[0].m_sText, TextOf(a));
  hasDuplicates = 0;
  // The season still holds the pair with id 55, but the filter keeps no game, so the flag must
  // stay 0. The empty result is also no reason for the message, which depends on the season and
  // not on the filter.
  EXPECT_EQ(GetCompetitionEntries(m_home + m_visitor + 1, 1, 1, &hasDuplicates).size(), 0u);
  EXPECT_EQ(hasDuplicates, 0);
}

TEST_F(ListEntriesTest, AnEmptySeasonIsAnnouncedOnlyWhenAsked) {
  EXPECT_TRUE(GetCompetitionEntries(0, 0, 1, nullptr).empty());
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_TRUE(GetCompetitionEntries(0, 1, 0, nullptr).empty());
  // Exactly one text is recorded, from the second call; the first did not ask for it.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"There are no competitions in this season."}));
}

TEST_F(ListEntriesTest, TournamentListKeepsThatTournamentsGames) {
  // The last argument is stored as attendance, which the fixture's record gives back as the
  // tournament id. The four games have tournaments 4, 7, 0 and 7.
  AddGameOn(1, m_home, m_visitor, 0, 4);
  const uint32_t second = AddGameOn(2, m_home, m_visitor, 0, 7);
  AddGameOn(3, m_home, m_visitor);
  const uint32_t fourth = AddGameOn(4, m_visitor, m_home, 0, 7);

  // The entry already in the list must vanish when the call succeeds, and must survive the refused
  // call further down.
  ListEntries entries = {{"kept", 1}};
  ASSERT_EQ(GetTourneyCompetitionEntries(7, entries), 1);
  EXPECT_EQ(Ids(entries), (std::vector<uint32_t>{second, fourth}));

  entries = {{"kept", 1}};
  EXPECT_EQ(GetTourneyCompetitionEntries(0, entries), 0);
  EXPECT_EQ(Ids(entries), (std::vector<uint32_t>{1}));
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Illegal Tournament Id.  Must be non-zero."}));
}

TEST_F(ListEntriesTest, TeamsByLocationAfterAllTeams) {
  const uint32_t inactive = AddTeam("OLD", 0, 0).m_ulTmID;
  ListEntries entries = GetTeamEntries(1, 0);
  // "ALL TEAMS", the fixture's two teams and the inactive one added above.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].m_sText, "ALL TEAMS");
  EXPECT_EQ(entries[0].m_dwItemData, 0u);
  EXPECT_EQ(entries[1].m_sText, "XYZ City");
  EXPECT_EQ(entries[1].m_dwItemData, m_home);
  // Without "ALL TEAMS" and with active teams only, just the fixture's two remain.
  EXPECT_EQ(Ids(GetTeamEntries(0, 1)), (std::vector<uint32_t>{m_home, m_visitor}));
  EXPECT_EQ(Ids(GetTeamEntries(0, 0)).back(), inactive);
}

TEST_F(ListEntriesTest, ConferencesByNameAndId) {
  AddConference("Big North");
  AddConference("Coastal");
  ListEntries entries = GetConferenceEntries(kSeason);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].m_sText, "Big North");
  // The ids run from 1 in the order the conferences were saved.
  EXPECT_EQ(entries[0].m_dwItemData, 1u);
  EXPECT_EQ(entries[1].m_sText, "Coastal");
  EXPECT_EQ(entries[1].m_dwItemData, 2u);
}

TEST_F(ListEntriesTest, OnlySeasonFoldersWithTheirDatabaseAreListed) {
  // The names mix upper and lower case on purpose: a plain byte comparison would put "Zulu" before
  // "alpha".
  AddSeasonFolder("alpha", true);
  AddSeasonFolder("Empty", false);
  AddSeasonFolder("Zulu", true);
  // A file directly in the data folder must not be taken for a season.
  testing_support::WriteFile(GTavrixNameGenerator::GetCommonTavrixAppPath() / "stray.mdb", "");
  const platform::StringArray expected = {"alpha", kSeason, "Zulu"};
  EXPECT_EQ(GetSeasonDBNames(), expected);
  // The old name must be gone from the result, since ListSeasonDBs replaces the array.
  platform::StringArray seasons = {"old"};
  EXPECT_EQ(ListSeasonDBs(seasons), 1);
  EXPECT_EQ(seasons, expected);
}

}  // namespace
