// Player messages without their window: padding, numbering, the rows and the
// word wrap of typed lines.
#include "engine/admin/notes/PlayerNotes.h"

#include <gtest/gtest.h>

#include "engine/database/teams/testing/TeamsFixture.h"

namespace {

// Gives every test a season with one team and one player, Ann Lee with jersey 10, who has no
// messages yet.
class PlayerNotesTest : public teams_testing::TeamsTest {
 protected:
  PlayerNotesTest()
      : m_team(AddTeam("Aces").m_ulTmID), m_player(AddPlayer(m_team, "10", "Lee", "Ann").GetAutoNumber()) {}
  // Inserts the row by SQL, past AddMessage, so that a test can choose the numbers itself, gaps
  // included.
  void AddRow(uint32_t player, int number) {
    RunSql(SeasonFile(kSeason),
           platform::Format("INSERT INTO PLR_MESSAGES (PLRID, MSGNUM) VALUES (%u, %d);", player, number));
  }
  // Must stay declared before m_player: members are initialised in the order of declaration, and
  // m_player is added to this team.
  const uint32_t m_team;
  const uint32_t m_player;
};

// The limit is 26 throughout, so "AB" leaves 24 blanks to place. "ABC" leaves 23 and comes out
// centred at 25 characters. Alignment 7 is no known value and falls back to the left.
TEST(PadStringWithSpacesTest, FillsToTheLimitByAlignment) {
  struct SCase {
    const char* m_pText;
    int m_nAlignment;
    std::string m_sStored;
  } cases[] = {
      {"  AB ", kAlignLeft, "AB" + std::string(24, ' ')},
      {"  AB ", kAlignCenter, std::string(12, ' ') + "AB" + std::string(12, ' ')},
      {"  AB ", kAlignRight, std::string(24, ' ') + "AB"},
      {"ABC", kAlignCenter, std::string(11, ' ') + "ABC" + std::string(11, ' ')},
      {"AB", 7, "AB" + std::string(24, ' ')},
      {"", kAlignRight, std::string(26, ' ')},
  };
  for (const SCase& test : cases)
    EXPECT_EQ(CTavrixPlayerNotes::PadStringWithSpaces(test.m_pText, 26, test.m_nAlignment), test.m_sStored)
        << test.m_pText << " " << test.m_nAlignment;
}

TEST(WrapMessageLinesTest, MovesTheLastWordOnAndMakesRoomFurtherDown) {
  const std::string full = "aaaa bbbb cccc dddd eeeeee";  // 26
  // Without a blank there is no word to cut off, so just the focus moves to the start of the next
  // line.
  const std::string fullNoBlank(26, 'x');
  struct SCase {
    const char* m_pName;
    MessageLines m_before;
    // Counted from 0, while the case names count lines from 1.
    int m_nLine;
    int m_nCaret;
    MessageLines m_after;
    int m_nFocus;
    int m_nCaretAfter;
  } cases[] = {
      {"short line", {"abc", "", "", ""}, 0, 3, {"abc", "", "", ""}, 0, 3},
      {"at the end", {full, "next", "", ""}, 0, 26, {"aaaa bbbb cccc dddd", "eeeeeenext", "", ""}, 1, 6},
      {"mid-line", {full, "next", "", ""}, 0, 5, {"aaaa bbbb cccc dddd", "eeeeee next", "", ""}, 0, 5},
      {"caret past the cut", {full, "", "", ""}, 0, 24, {"aaaa bbbb cccc dddd", "eeeeee ", "", ""}, 0, 19},
      {"no blank", {fullNoBlank, "", "", ""}, 0, 26, {fullNoBlank, "", "", ""}, 1, 0},
      {"full line 2 passes its last word",
       {full, "12345678901234567 1234", "z", ""},
       0,
       26,
       {"aaaa bbbb cccc dddd", "eeeeee12345678901234567", "1234 z", ""},
       1,
       6},
      {"lines 2 to 4 full", {full, full, full, full}, 0, 26, {full, full, full, full}, 0, 26},
      {"room made word by word",
       {full, "1234567890 1234567890 123", "", ""},
       0,
       26,
       {"aaaa bbbb cccc dddd", "eeeeee1234567890", "1234567890 123 ", ""},
       1,
       6},
      {"typing in line 3", {"", "", full, "end"}, 2, 26, {"", "", "aaaa bbbb cccc dddd", "eeeeeeend"}, 3, 6},
  };
  for (const SCase& test : cases) {
    const SWrapResult result = WrapMessageLines(test.m_before, test.m_nLine, 26, test.m_nCaret);
    EXPECT_EQ(result.m_lines, test.m_after) << test.m_pName;
    EXPECT_EQ(result.m_nFocusLine, test.m_nFocus) << test.m_pName;
    EXPECT_EQ(result.m_nCaret, test.m_nCaretAfter) << test.m_pName;
  }
}

TEST_F(PlayerNotesTest, ANewMessageFollowsTheLastInIdOrder) {
  EXPECT_EQ(CTavrixPlayerNotes::FindCurrMsgNum(m_player), 0);
  for (int number : {1, 2, 5}) AddRow(m_player, number);
  // This row has the highest ID and number of all, so a search that ignored the player would
  // return 9 instead of 5.
  AddRow(m_player + 1, 9);
  EXPECT_EQ(CTavrixPlayerNotes::FindCurrMsgNum(m_player), 5);
  const uint32_t id = CTavrixPlayerNotes::AddMessage(m_player);
  SPlayerMessage message;
  ASSERT_TRUE(CTavrixPlayerNotes::LoadMessage(id, message));
  EXPECT_EQ(message.m_lMsgNum, 6);
  EXPECT_EQ(message.m_lines[0], "Add New Message");
  // The new row has the highest ID and so comes last. It has no description, hence no tab after
  // the number.
  EXPECT_EQ(CTavrixPlayerNotes::GetMessageEntries(m_player).back().m_sText, "Message6");
}

TEST_F(PlayerNotesTest, TextsAreStoredAndListedAsTyped) {
  const uint32_t id = CTavrixPlayerNotes::AddMessage(m_player);
  // The percent signs, quotes and apostrophe would do harm if the text were used as a format or
  // pasted into an SQL string.
  const std::string description = "50% \"%s\" O'Neil <b>";
  ASSERT_TRUE(CTavrixPlayerNotes::SaveMessage(id, description, {"  AB ", "x", "", "y"}, 26, kAlignRight));
  // Reads the columns by SQL, past LoadMessage, to see the padding as stored. The bars show where
  // each column ends; the empty third line has become 26 blanks.
  EXPECT_EQ(Query(platform::Format("SELECT MSGDESCR || '|' || LINE1 || '|' || LINE3 FROM PLR_MESSAGES WHERE ID=%u",
                                   id)),
            (std::vector<std::string>{description + "|" + std::string(24, ' ') + "AB|" + std::string(26, ' ')}));
  EXPECT_EQ(CTavrixPlayerNotes::GetMessageEntries(m_player).front().m_sText, "Message1\t" + description);
  const SMessageTextLimits limits = CTavrixPlayerNotes::LimitTextLength();
  EXPECT_EQ(limits.m_nDescription, 50);
  EXPECT_EQ(limits.m_nLine[3], 26);
}

TEST_F(PlayerNotesTest, AGoneRowIsNeitherSavedNorDeleted) {
  const uint32_t id = CTavrixPlayerNotes::AddMessage(m_player);
  EXPECT_TRUE(CTavrixPlayerNotes::DeleteMessage(id));
  EXPECT_FALSE(CTavrixPlayerNotes::DeleteMessage(id));
  EXPECT_FALSE(CTavrixPlayerNotes::SaveMessage(id, "d", {"a", "b", "c", "d"}, 26, kAlignLeft));
  // Shows that saving to the deleted id did not add a row either.
  EXPECT_EQ(QueryOne("SELECT count(*) FROM PLR_MESSAGES"), "0");
}

TEST_F(PlayerNotesTest, PlayersAreListedByJerseyTextWithoutThePseudoPlayer) {
  AddPlayer(m_team, " 2", "Kim", "Bo");
  ListEntries entries = CTavrixPlayerNotes::GetPlayerEntries(m_team);
  // The entries are indexed below, so a wrong count has to end the test. An entry for the
  // pseudo-player would make it three.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].m_sText, "10\tLee, Ann");
  // The jersey was added as " 2"; its leading blank is gone from the entry.
  EXPECT_EQ(entries[1].m_sText, "2\tKim, Bo");
}

}  // namespace
