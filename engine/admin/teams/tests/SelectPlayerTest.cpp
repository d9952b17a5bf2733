/*
 * Checks the player choice that opens when a jersey does not lead to one player. Choose mode lists
 * given players that share a jersey; add mode lists the team's roster and can add the typed jersey
 * as a new player. Either way the entries and first selection are fetched after the mode is set,
 * and GetResult turns the outcome into an id, with its argument telling confirmed from cancelled.
 */
#include "engine/admin/teams/SelectPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"

namespace {

class SelectPlayerTest : public activecomp_testing::ActiveCompTest {
 protected:
  static std::vector<std::string> Texts(const ListEntries& entries) {
    std::vector<std::string> texts;
    for (const SListEntry& entry : entries) texts.push_back(entry.m_sText);
    return texts;
  }
  // A player as a caller would pass it to add mode: team and jersey are set, and no row has been
  // stored for it.
  CTavrixDBPlayerRec Typed(const std::string& jersey) const {
    CTavrixDBPlayerRec player;
    player.m_lTmID = static_cast<int32_t>(m_home);
    player.m_sNumber = jersey;
    return player;
  }
  CTavrixSelectPlayer m_select;
};

// The order goes by jersey text and not by name: a blank sorts before '0', so " 5" Dunn precedes
// "05" Cole. Selecting id 0 is refused with a message, and cancelling gives the id 0.
TEST_F(SelectPlayerTest, ChooseModeOffersTheGivenPlayersFirstSortedSelected) {
  const CTavrixDBPlayerRec dunn = AddPlayer(m_home, "5", "Dunn", "Di");
  const CTavrixDBPlayerRec cole = AddPlayer(m_home, "05", "Cole", "Cy");
  TPlrIDArray ids;
  ids.Add(TPlrID(dunn.GetAutoNumber()));
  ids.Add(TPlrID(9999));  // no row: left out
  ids.Add(TPlrID(cole.GetAutoNumber()));
  m_select.SetChooseMode(ids, "", "");
  EXPECT_EQ(m_select.GetCaption(), "Select Appropriate Player");
  EXPECT_EQ(m_select.GetMessage(), "Multiple Players with Identical Jerseys\nwere found!");
  const ListEntries entries = m_select.GetEntries();
  EXPECT_EQ(Texts(entries), (std::vector<std::string>{" 5  Dunn, Di", "05  Cole, Cy"}));
  EXPECT_EQ(m_select.GetFirstSelection(entries), 0);
  EXPECT_FALSE(m_select.Select(0));
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please Select a Player before continuing!"});
  EXPECT_EQ(m_select.GetResult(false), TPlrID(0));
  EXPECT_TRUE(m_select.Select(cole.GetAutoNumber()));
  EXPECT_EQ(m_select.GetResult(true), TPlrID(cole.GetAutoNumber()));
}

// The typed "7 " is turned into the stored form " 7" for both the message and the new row. Add
// mode lists the pseudo-player too and preselects nothing (-1). Cancelling gives the id -1, which
// is not valid, where choose mode gives 0.
TEST_F(SelectPlayerTest, AddModeOffersTheRosterAndAddsAnUnknownPlayer) {
  AddPlayer(m_home, "9", "Ford", "Fe");
  ASSERT_TRUE(m_select.SetAddMode(Typed("7 "), "Add/Select Appropriate Defensive Player"));
  EXPECT_EQ(m_select.GetMessage(), "No Players were found\nwith Jersey  7 !");
  const ListEntries entries = m_select.GetEntries();
  EXPECT_EQ(Texts(entries), (std::vector<std::string>{" 1   Keeper, Ann", " 9   Ford, Fe", "TM   TEAM,  "}));
  EXPECT_EQ(m_select.GetFirstSelection(entries), -1);
  EXPECT_EQ(m_select.GetResult(false), TPlrID(static_cast<uint32_t>(-1)));
  EXPECT_FALSE(m_select.GetResult(false).IsValid());
  ASSERT_TRUE(m_select.AddNew());
  const TPlrID added = m_select.GetResult(true);
  EXPECT_EQ(QueryOne("SELECT NUMBER || '|' || LASTNAME || '|' || PLRACTIVE FROM ROSTERS WHERE PLRID = " +
                     added.GetString()),
            " 7|Unknown|-1");
}

// "123" is cut to the two characters "12", and an empty caption falls back to the one of choose
// mode. The open game finds the player without being opened again.
TEST_F(SelectPlayerTest, AnAddedPlayerIsInTheOpenGamesRosterAtOnce) {
  const CTavrixDBCompRec game = AddGame(CS_INCOMPLETE);
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  ASSERT_TRUE(m_select.SetAddMode(Typed("123"), ""));
  EXPECT_EQ(m_select.GetCaption(), "Select Appropriate Player");
  EXPECT_EQ(m_select.GetMessage(), "No Players were found\nwith Jersey 12 !");
  ASSERT_TRUE(m_select.AddNew());
  TPlrID found;
  EXPECT_EQ(Game()->GetIDFromJersey("12", TTmID(m_home), found), 1);
  EXPECT_EQ(found, m_select.GetResult(true));
}

// False means there is nothing to choose, so a caller need not open the selection. Trimming keeps
// " 8" and "08" apart, since they are different jerseys.
TEST_F(SelectPlayerTest, ABlankJerseyNeedsNoChoice) {
  EXPECT_FALSE(m_select.SetAddMode(Typed("   "), ""));
  EXPECT_EQ(CTavrixSelectPlayer::TrimJersey(" 8"), " 8");
  EXPECT_EQ(CTavrixSelectPlayer::TrimJersey("08"), "08");
}

}  // namespace
