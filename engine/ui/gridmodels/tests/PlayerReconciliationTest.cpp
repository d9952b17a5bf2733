/*
 * Walks through the reconciliation of four current players with three previous ones: the links
 * made at the start, the choices offered, a player picked twice, and the changes handed back for
 * storing. The first three tests work on lists in memory; the last one also stores the roster,
 * because GetPlayerArrayForUpdates reads it from the database.
 */
#include "engine/ui/gridmodels/PlayerReconciliation.h"

#include <gtest/gtest.h>

#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/ui/gridmodels/testing/PlayerLists.h"

namespace {

using reconciliation_testing::Player;

class PlayerReconciliationTest : public teams_testing::TeamsTest {
 protected:
  // Ann matches in another case, Bob's previous name differs, Cy is new
  // (league id 0), Dee has a league id without a previous-year player.
  std::vector<CTavrixDBPlayerRec> m_current{Player("Ames", "Ann", 11), Player("Bell", "Bob", 12),
                                            Player("Cole", "Cy", 0), Player("Dunn", "Dee", 14)};
  // Zed's id 20 belongs to no current player, so he appears only as a choice until a test links
  // him.
  std::vector<CTavrixDBPlayerRec> m_previous{Player("AMES", "ann", 11), Player("Bell", "Robert", 12),
                                             Player("Zane", "Zed", 20)};
};

TEST_F(PlayerReconciliationTest, RowsLinkByLeagueIdAndMarkDifferentNames) {
  CTavrixPlayerReconciliation links;
  ASSERT_EQ(links.Initialize(&m_current, &m_previous), 1);
  const auto& rows = links.GetRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].m_sCurrent, "Ames, Ann");
  EXPECT_EQ(rows[0].m_sPrevious, "AMES, ann");
  EXPECT_FALSE(rows[0].m_bMismatch);
  EXPECT_EQ(rows[1].m_sPrevious, "Bell, Robert");
  EXPECT_TRUE(rows[1].m_bMismatch);
  EXPECT_EQ(rows[2].m_sPrevious, "-- New Player --");
  EXPECT_EQ(rows[3].m_sPrevious, "-- New Player --");
  // Dee has a league id, but no previous player shares it, so her row starts as new and marked.
  EXPECT_TRUE(rows[3].m_bMismatch);
  EXPECT_EQ(rows[3].m_dwLeagueId, 14u);

  const ListEntries choices = links.GetChoices();
  // Three previous players and the new-player text, which sorts first because "-" comes before the
  // letters.
  ASSERT_EQ(choices.size(), 4u);
  EXPECT_EQ(choices[0].m_sText, "-- New Player --");
  EXPECT_EQ(choices[0].m_dwItemData, 0u);
  EXPECT_EQ(choices[3].m_sText, "Zane, Zed");
  EXPECT_EQ(choices[3].m_dwItemData, 20u);
}

TEST_F(PlayerReconciliationTest, AMissingListStopsWithTheMessage) {
  CTavrixPlayerReconciliation links;
  EXPECT_EQ(links.Initialize(&m_current, nullptr), 0);
  EXPECT_EQ(links.Initialize(nullptr, &m_previous), 0);
  // One message for each of the two failed calls, whichever list is missing.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>(2, "Invalid player list.  Can NOT continue!")));
  EXPECT_TRUE(links.GetRows().empty());
  // With no rows there is nothing to compare, so the check passes without a message.
  EXPECT_EQ(links.CheckForDuplicates(), 0);
}

TEST_F(PlayerReconciliationTest, APlayerChosenTwiceNamesTheLaterRow) {
  CTavrixPlayerReconciliation links;
  links.Initialize(&m_current, &m_previous);
  // Cy and Dee are both new at this point, which does not count as a duplicate.
  EXPECT_EQ(links.CheckForDuplicates(), 0);
  // Ann in row 0 already has 11, so linking Dee to it makes row index 3 the second use; the
  // message counts rows from 1 and says 4.
  links.Choose(3, 11, "AMES, ann");
  EXPECT_TRUE(links.GetRows()[3].m_bMismatch);
  EXPECT_EQ(links.CheckForDuplicates(), 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Row 4 for Dunn, Dee contains a duplicate player from the "
                                                        "previous years roster.  Please, select a player from the "
                                                        "previous year only once."});
  // The new player's row only changes its text.
  links.Choose(2, 20, "Zane, Zed");
  // Cy has league id 0, so the text is shown without a link being made.
  EXPECT_EQ(links.GetRows()[2].m_sPrevious, "Zane, Zed");
}

TEST_F(PlayerReconciliationTest, OnlyChangedLinksAreUpdated) {
  const CTavrixDBTeamRec team = AddTeam("HOM");
  for (const CTavrixDBPlayerRec& player : m_current) {
    CTavrixDBPlayerRec stored = player;
    // The roster is read by team, so each stored copy has to carry the id of the team asked for
    // below.
    stored.m_lTmID = static_cast<int32_t>(team.m_ulTmID);
    stored.m_sNumber = std::to_string(player.m_lLeagueID);
    ASSERT_EQ(stored.AddRecord(), 1);
  }
  CTavrixPlayerReconciliation links;
  links.Initialize(&m_current, &m_previous);
  // Leftover entries show that the call empties both lists before filling them.
  std::vector<CTavrixDBPlayerRec> players{Player("stale", "", 1)};
  std::vector<uint32_t> ids{5};
  ASSERT_EQ(links.GetPlayerArrayForUpdates(TTmID(team.m_ulTmID), players, ids), 1);
  EXPECT_TRUE(players.empty());  // unchanged, and still new
  EXPECT_TRUE(ids.empty());

  links.Choose(0, 0, "-- New Player --");  // Ann is now new
  links.Choose(3, 20, "Zane, Zed");        // Dee is Zed
  links.Choose(1, 12, "Bell, Robert");     // Bob unchanged
  // Ann went from 11 to 0 and Dee from 0 to 20, so both are reported in row order. Bob was given
  // his own id again, and Cy has no league id, so neither is.
  ASSERT_EQ(links.GetPlayerArrayForUpdates(TTmID(team.m_ulTmID), players, ids), 1);
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].m_sLastName, "Ames");
  EXPECT_EQ(players[1].m_sLastName, "Dunn");
  EXPECT_EQ(ids, (std::vector<uint32_t>{0, 20}));
  // Team id 0 is not valid: the call answers 0, yet the two players from the call before are
  // cleared.
  EXPECT_EQ(links.GetPlayerArrayForUpdates(TTmID(0), players, ids), 0);
  EXPECT_TRUE(players.empty());
}

}  // namespace
