/*
 * Exercises the card, goal and kick rows without a window. The tests load the open game with
 * Initialize, edit cells through BeginEdit and EndEdit, and compare both the cell texts and the
 * season's tables. Edits stay in the rows object until SaveRows writes them, whereas DeleteRow
 * removes a stored row from its table at once, so the order of those calls decides what a query
 * may find. The posted change codes show how many rows a save or a deletion touched.
 */
#include <gtest/gtest.h>

#include "engine/database/records/ChangeCodes.h"
#include "platform/text/Text.h"
#include "soccer/ui/details/core/CardRows.h"
#include "soccer/ui/details/core/GoalRows.h"
#include "soccer/ui/details/core/KickRows.h"
#include "soccer/ui/details/testing/DetailsFixture.h"

namespace {

using details_testing::DetailsTest;
using platform::Format;
constexpr const char* kNone = CVXSocDetailRows::kNone;

// Chooses the entry from the cell's drop-down, as the grid's editor ends.
void Choose(CVXSocDetailRows& rows, int row, int column, const std::string& entry) {
  // A cell that opens no drop-down fails here and returns before EndEdit, since no edit was begun.
  // The fatal check leaves only this helper; the calling test runs on.
  const SDetailEditor editor = rows.BeginEdit(row, column);
  ASSERT_EQ(editor.m_kind, SDetailEditor::kDropDown) << "column " << column;
  for (size_t index = 0; index < editor.m_choices.size(); ++index) {
    if (editor.m_choices[index].m_sText != entry) continue;
    // Both the text and its index are handed over, as a drop-down reports them; Type below has no
    // list and passes -1.
    rows.EndEdit(row, column, &entry, static_cast<int>(index));
    return;
  }
  // Abandon the open edit before failing: while one is open, BeginEdit refuses the next, and later
  // steps of the test would fail for the wrong reason.
  rows.EndEdit(row, column, nullptr, -1);
  FAIL() << entry << " is no entry of column " << column;
}

// Goes through BeginEdit first, so a cell that is closed or has a drop-down fails the test instead
// of taking the text. The rows may reformat what is typed: "5:3" reads back as "05:03".
void Type(CVXSocDetailRows& rows, int row, int column, const std::string& text) {
  ASSERT_EQ(rows.BeginEdit(row, column).m_kind, SDetailEditor::kEdit) << "column " << column;
  rows.EndEdit(row, column, &text, -1);
}

std::vector<std::string> RowTexts(const CVXSocDetailRows& rows, int row) {
  std::vector<std::string> texts;
  for (size_t column = 0; column < rows.GetColumns().size(); ++column)
    texts.push_back(rows.GetText(row, static_cast<int>(column)));
  return texts;
}

using DetailRowsTest = DetailsTest;

// A new card starts with the visitor as its team, which is why Type can be edited straight away.
// Its period is 0 and it has no player.
TEST_F(DetailRowsTest, ANewCardReadsYellowVisitorAndNoPlayerAndOpensTypeAndPlayerOnlyWithATeam) {
  CVXSocCardRows cards(1);
  cards.Initialize();
  ASSERT_EQ(cards.AddRow(), 0);
  EXPECT_EQ(RowTexts(cards, 0), (std::vector<std::string>{"1", "Yellow", "ABC", kNone, "0", "00:00", ""}));
  EXPECT_TRUE(cards.CanEditCell(0, CVXSocCardRows::kType));
  EXPECT_FALSE(cards.CanEditCell(0, CVXSocCardRows::kNumber));

  // Taking the team away must close both cells that depend on it, Type and Player, while Period
  // stays open.
  Choose(cards, 0, CVXSocCardRows::kTeam, kNone);
  EXPECT_EQ(cards.GetText(0, CVXSocCardRows::kTeam), kNone);
  for (int column : {CVXSocCardRows::kType, CVXSocCardRows::kPlayer}) {
    EXPECT_FALSE(cards.CanEditCell(0, column));
    EXPECT_EQ(cards.BeginEdit(0, column).m_kind, SDetailEditor::kNone);
  }
  EXPECT_TRUE(cards.CanEditCell(0, CVXSocCardRows::kPeriod));

  // The list holds the empty entry, then the visitor, then the home team. Entry 0 is preselected
  // because the step above set the team to none.
  const SDetailEditor team = cards.BeginEdit(0, CVXSocCardRows::kTeam);
  ASSERT_EQ(team.m_choices.size(), 3u);
  EXPECT_EQ(team.m_choices[1].m_sText, "ABC");
  EXPECT_EQ(team.m_choices[1].m_value, m_visitor);
  EXPECT_EQ(team.m_choices[2].m_value, m_home);
  EXPECT_EQ(team.m_nSelected, 0) << "the cell's own team";
  // The team edit from above is still open, so Period, which could be edited a moment ago, opens
  // nothing. The null text with -1 below then closes the team edit without a change.
  EXPECT_EQ(cards.BeginEdit(0, CVXSocCardRows::kPeriod).m_kind, SDetailEditor::kNone) << "one edit at a time";
  cards.EndEdit(0, CVXSocCardRows::kTeam, nullptr, -1);
  EXPECT_EQ(cards.GetText(0, CVXSocCardRows::kTeam), kNone) << "an abandoned edit changes nothing";
}

TEST_F(DetailRowsTest, ACardEnteredInItsCellsIsStoredByOKWithChangeCodeOne) {
  CVXSocCardRows cards(1);
  cards.Initialize();
  cards.AddRow();
  // Type can be chosen before the team here only because the new row already has the visitor. The
  // player has to come after the team, since its list is the chosen team's and a change of team
  // clears it.
  Choose(cards, 0, CVXSocCardRows::kType, "Red");
  Choose(cards, 0, CVXSocCardRows::kTeam, "XYZ");
  const SDetailEditor players = cards.BeginEdit(0, CVXSocCardRows::kPlayer);
  // This look at the list must be ended before Choose opens the same cell again.
  cards.EndEdit(0, CVXSocCardRows::kPlayer, nullptr, -1);
  std::vector<std::string> texts;
  for (const SDetailChoice& choice : players.m_choices) texts.push_back(choice.m_sText);
  EXPECT_EQ(texts, (std::vector<std::string>{kNone, " 1 Berg", " 7 Oneil", "TM TEAM"})) << "jersey order";
  Choose(cards, 0, CVXSocCardRows::kPlayer, " 7 Oneil");
  Choose(cards, 0, CVXSocCardRows::kPeriod, "OT 1");
  Type(cards, 0, CVXSocCardRows::kTime, "5:3");
  Type(cards, 0, CVXSocCardRows::kDescription, "dissent");
  EXPECT_EQ(RowTexts(cards, 0),
            (std::vector<std::string>{"1", "Red", "XYZ", " 7 Oneil", "OT 1", "05:03", "dissent"}));
  EXPECT_TRUE(Rows("SELECT * FROM CARDS").empty()) << "nothing is written before OK";

  EXPECT_EQ(cards.SaveRows(), 1);
  // "Red" is stored as type 1 and "OT 1" as period 3, while the time is kept in its padded form
  // "05:03".
  EXPECT_EQ(Rows("SELECT COMPID, PLRID, CARDTYPE, PERIOD, CARDTIME, CARDDESC FROM CARDS"),
            (std::vector<std::string>{Format("%u|%u|1|3|05:03|dissent", m_comp, m_homeScorer)}));
  EXPECT_EQ(PostedCodes(), (std::vector<uintptr_t>{kChangeSingleStat}));
  // The key is needed so that a later save or deletion of this row can address the stored card.
  EXPECT_NE(cards.GetRecord(0).m_dwCardID, 0u) << "its key read back";

  // A second object starts from the table alone, so these texts prove the round trip and not just
  // what the first object still holds in memory.
  CVXSocCardRows again(1);
  again.Initialize();
  ASSERT_EQ(again.GetRowCount(), 1);
  EXPECT_EQ(RowTexts(again, 0), (std::vector<std::string>{"1", "Red", "XYZ", " 7 Oneil", "OT 1", "05:03", "dissent"}));
  // Stored period 3 is the third entry of the list, hence index 2.
  EXPECT_EQ(again.BeginEdit(0, CVXSocCardRows::kPeriod).m_nSelected, 2) << "its own period preselected";
}

// Choosing "ABC" again for Diaz of "ABC" is no change and keeps him; "XYZ" is a change, and both
// the text and the player id must go.
TEST_F(DetailRowsTest, AnotherTeamClearsThePlayerAndTheSameTeamKeepsIt) {
  StoreCard(m_visitorScorer, 1, "10:00");
  CVXSocCardRows cards(1);
  cards.Initialize();
  ASSERT_EQ(cards.GetRowCount(), 1);
  Choose(cards, 0, CVXSocCardRows::kTeam, "ABC");
  EXPECT_EQ(cards.GetText(0, CVXSocCardRows::kPlayer), " 9 Diaz");
  EXPECT_EQ(cards.GetRecord(0).m_PlrID, TPlrID(m_visitorScorer));
  Choose(cards, 0, CVXSocCardRows::kTeam, "XYZ");
  EXPECT_EQ(cards.GetText(0, CVXSocCardRows::kPlayer), kNone);
  EXPECT_FALSE(cards.GetRecord(0).m_PlrID.IsValid());
}

TEST_F(DetailRowsTest, OKStoresNoCardWithoutPlayerAndDeletesAStoredCardWhosePlayerWasCleared) {
  StoreCard(m_visitorScorer, 1, "10:00");
  StoreCard(m_homeKeeper, 2, "50:00");
  CVXSocCardRows cards(1);
  cards.Initialize();
  ASSERT_EQ(cards.GetRowCount(), 2);
  // Changing the team is what clears the stored card's player, so row 0 reaches the save stored
  // but without a player.
  Choose(cards, 0, CVXSocCardRows::kTeam, "XYZ");
  Type(cards, 1, CVXSocCardRows::kDescription, "late");
  cards.AddRow();
  Choose(cards, 2, CVXSocCardRows::kPeriod, "2");
  // Cleared here so that the codes below come from SaveRows alone.
  m_prompt->Clear();
  cards.SaveRows();
  EXPECT_EQ(Rows("SELECT PLRID, PERIOD, CARDDESC FROM CARDS"),
            (std::vector<std::string>{Format("%u|2|late", m_homeKeeper)}));
  // One code is for the deleted card and one for the rewritten one. The new row without a player
  // is not stored and posts nothing.
  EXPECT_EQ(PostedCodes(), (std::vector<uintptr_t>{kChangeSingleStat, kChangeSingleStat}));
}

TEST_F(DetailRowsTest, DeleteTakesAStoredCardAtOnceAndKeepsTheNumbersOfTheOthers) {
  StoreCard(m_visitorScorer, 1, "10:00");
  StoreCard(m_homeKeeper, 2, "50:00");
  CVXSocCardRows cards(1);
  cards.Initialize();
  // With two rows the valid indexes are 0 and 1, so 2 is refused and nothing is deleted.
  EXPECT_EQ(cards.DeleteRow(2), 0);
  EXPECT_EQ(cards.DeleteRow(0), 1);
  EXPECT_EQ(Rows("SELECT PLRID FROM CARDS"), (std::vector<std::string>{std::to_string(m_homeKeeper)}));
  EXPECT_EQ(PostedCodes(), (std::vector<uintptr_t>{kChangeSingleStat}));
  cards.AddRow();
  ASSERT_EQ(cards.GetRowCount(), 2);
  EXPECT_EQ(cards.GetText(0, 0), "2");
  // Numbers are handed out, not recomputed: the remaining card keeps "2", and the new one gets 1
  // row + 1 = 2 as well. The number therefore doesn't identify a row.
  EXPECT_EQ(cards.GetText(1, 0), "2") << "the row count plus 1";
  cards.AddRow();
  EXPECT_EQ(cards.DeleteRow(2), 1) << "a new row goes without a write";
  // The row just dropped had never been stored, so the table still has its one card.
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM CARDS"), (std::vector<std::string>{"1"}));
}

// Read-only closes the cells but not the save: the untouched card is written again with the same
// values and posts its code.
TEST_F(DetailRowsTest, ReadOnlyRowsOpenNoCellAndOKRewritesTheStoredRowsUnchanged) {
  StoreCard(m_visitorScorer, 1, "10:00");
  CVXSocCardRows cards(0);
  cards.Initialize();
  for (int column = 0; column < 7; ++column) EXPECT_EQ(cards.BeginEdit(0, column).m_kind, SDetailEditor::kNone);
  m_prompt->Clear();
  cards.SaveRows();
  EXPECT_EQ(Rows("SELECT PLRID, CARDTIME FROM CARDS"),
            (std::vector<std::string>{Format("%u|10:00", m_visitorScorer)}));
  EXPECT_EQ(PostedCodes(), (std::vector<uintptr_t>{kChangeSingleStat}));
}

// Scorer and both assists belong to the team. Without a team their cells stay shut, and a change
// of team empties all three, ids as well as texts, so no player of the old team can be stored with
// the goal.
TEST_F(DetailRowsTest, AGoalStoresScorerAssistsPeriodAndTimeAndAnotherTeamClearsAllThree) {
  CVXSocGoalRows goals(1);
  goals.Initialize();
  goals.AddRow();
  EXPECT_EQ(RowTexts(goals, 0), (std::vector<std::string>{"1", "00:00", "0", "ABC", kNone, kNone, kNone, ""}));
  Choose(goals, 0, CVXSocGoalRows::kTeam, kNone);
  for (int column : {CVXSocGoalRows::kScorer, CVXSocGoalRows::kAssist1, CVXSocGoalRows::kAssist2})
    EXPECT_EQ(goals.BeginEdit(0, column).m_kind, SDetailEditor::kNone);
  Choose(goals, 0, CVXSocGoalRows::kTeam, "ABC");
  Choose(goals, 0, CVXSocGoalRows::kScorer, " 9 Diaz");
  Choose(goals, 0, CVXSocGoalRows::kAssist1, " 4 Lund");
  Choose(goals, 0, CVXSocGoalRows::kAssist2, "TM TEAM");
  Choose(goals, 0, CVXSocGoalRows::kTeam, "XYZ");
  EXPECT_EQ(RowTexts(goals, 0), (std::vector<std::string>{"1", "00:00", "0", "XYZ", kNone, kNone, kNone, ""}));
  EXPECT_FALSE(goals.GetRecord(0).m_Asst1ID.IsValid());
  EXPECT_FALSE(goals.GetRecord(0).m_Asst2ID.IsValid());

  Choose(goals, 0, CVXSocGoalRows::kScorer, " 7 Oneil");
  Choose(goals, 0, CVXSocGoalRows::kAssist1, " 1 Berg");
  Choose(goals, 0, CVXSocGoalRows::kPeriod, "2");
  // Four digits without a colon are split in the middle: "6712" becomes "67:12".
  Type(goals, 0, CVXSocGoalRows::kTime, "6712");
  Type(goals, 0, CVXSocGoalRows::kDescription, "header");
  EXPECT_EQ(goals.GetText(0, CVXSocGoalRows::kTime), "67:12");
  goals.SaveRows();
  // TRIM removes blanks around the stored time, so the comparison doesn't depend on padding.
  EXPECT_EQ(Rows("SELECT PLRID, ASST1ID, ASST2ID, PERIOD, TRIM(GOALTIME), GOALDESC FROM GOALS"),
            (std::vector<std::string>{Format("%u|%u|0|2|67:12|header", m_homeScorer, m_homeKeeper)}));
  EXPECT_EQ(PostedCodes(), (std::vector<uintptr_t>{kChangeSingleStat}));
}

// The scorer alone decides whether a goal is kept. The stored goal loses its scorer and is
// deleted, and the new one has only an assist and is never inserted, so the table ends empty.
TEST_F(DetailRowsTest, AGoalWithAssistsAndNoScorerIsNotStoredOrIsDeleted) {
  StoreGoal(m_homeScorer, m_homeKeeper, 1, " 12:00");
  CVXSocGoalRows goals(1);
  goals.Initialize();
  ASSERT_EQ(goals.GetRowCount(), 1);
  EXPECT_EQ(RowTexts(goals, 0), (std::vector<std::string>{"1", " 12:00", "1", "XYZ", " 7 Oneil", " 1 Berg", kNone, ""}));
  Choose(goals, 0, CVXSocGoalRows::kScorer, kNone);
  goals.AddRow();
  Choose(goals, 1, CVXSocGoalRows::kTeam, "XYZ");
  Choose(goals, 1, CVXSocGoalRows::kAssist1, " 7 Oneil");
  goals.SaveRows();
  EXPECT_TRUE(Rows("SELECT * FROM GOALS").empty());
}

TEST_F(DetailRowsTest, KicksAreNumberedInListOrderAndContinueAfterTheHighestKept) {
  CVXSocKickRows kicks(1);
  kicks.Initialize();
  for (int kick = 0; kick < 3; ++kick) {
    kicks.AddRow();
    // Unlike a new card or goal, a new kick starts without a team, and it shows no row number.
    EXPECT_EQ(RowTexts(kicks, kick), (std::vector<std::string>{kNone, kNone, kNone}));
    Choose(kicks, kick, CVXSocKickRows::kTeam, kick == 1 ? "XYZ" : "ABC");
    Choose(kicks, kick, CVXSocKickRows::kPlayer, kick == 1 ? " 7 Oneil" : " 9 Diaz");
  }
  Choose(kicks, 0, CVXSocKickRows::kResult, "Made");
  Choose(kicks, 1, CVXSocKickRows::kResult, "No Shot");
  kicks.AddRow();  // no kicker: not stored
  kicks.SaveRows();
  // "Made" is stored as 2, "No Shot" as 3 and a kick without a result as 0. The fourth row has no
  // kicker, so it gets neither an order nor a change code.
  EXPECT_EQ(Rows("SELECT ORD, PLRID, RESULT FROM SHOOTOUT ORDER BY ORD"),
            (std::vector<std::string>{Format("1|%u|2", m_visitorScorer), Format("2|%u|3", m_homeScorer),
                                      Format("3|%u|0", m_visitorScorer)}));
  EXPECT_EQ(PostedCodes(), (std::vector<uintptr_t>{kChangeSingleStat, kChangeSingleStat, kChangeSingleStat}));

  CVXSocKickRows again(1);
  again.Initialize();
  ASSERT_EQ(again.GetRowCount(), 3);
  EXPECT_EQ(RowTexts(again, 1), (std::vector<std::string>{"XYZ", " 7 Oneil", "No Shot"}));
  EXPECT_EQ(RowTexts(again, 2), (std::vector<std::string>{"ABC", " 9 Diaz", kNone}));
  // Deleting the second kick leaves orders 1 and 3, so the row added next is at index 2.
  EXPECT_EQ(again.DeleteRow(1), 1);
  again.AddRow();
  Choose(again, 2, CVXSocKickRows::kTeam, "XYZ");
  Choose(again, 2, CVXSocKickRows::kPlayer, " 1 Berg");
  Choose(again, 0, CVXSocKickRows::kTeam, "XYZ");  // clears the stored kick's kicker
  again.SaveRows();
  // The new kick takes 3 + 1 = 4, not the free 2, so stored kicks keep their order. Kick 1 lost
  // its kicker but stays with player 0, where a card or goal would have been deleted.
  EXPECT_EQ(Rows("SELECT ORD, PLRID FROM SHOOTOUT ORDER BY ORD"),
            (std::vector<std::string>{"1|0", Format("3|%u", m_visitorScorer), Format("4|%u", m_homeKeeper)}));
}

TEST_F(DetailRowsTest, TheShootoutTableIsLookedForByItsExactName) {
  EXPECT_EQ(CVXSocKickRows::HasShootoutTable(), 1);
  // The season is closed while the table is dropped and then opened again, so the second answer
  // comes from a database that never had the table while open.
  GTavrixSeasonDBClient::CloseSeason();
  Sql("DROP TABLE SHOOTOUT;");
  OpenSeason(kSeason);
  EXPECT_EQ(CVXSocKickRows::HasShootoutTable(), 0);
}

}  // namespace
