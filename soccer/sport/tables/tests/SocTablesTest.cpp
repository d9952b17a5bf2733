/*
 * Runs the soccer records for cards, goals, period totals and shootout kicks against the season
 * database of the fixture. The tests write through a record and then look at the row with plain
 * SQL or through a second record, so that an error in writing is not hidden by the same error in
 * reading. Cards and goals are found again by their auto number, period totals by game, period and
 * team. GetNextOrder, and a loader given no competition, depend on the open game, so OpenGame has
 * to come first there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Text.h"
#include "soccer/sport/tables/SocDBPeriodTotRec.h"
#include "soccer/sport/tables/SocDBShootoutRec.h"
#include "soccer/sport/tables/SocDbCardRec.h"
#include "soccer/sport/tables/SocDbGoalRec.h"
#include "soccer/sport/tables/tests/SocTablesFixture.h"

namespace soc_tables_testing {
namespace {

using platform::Format;

// Builds a red card in period 1 without saving it. The fixed type lets a test switch to yellow and
// see the change in the table.
CVXSocDbCardRec Card(uint32_t comp, uint32_t player, const std::string& clock, const std::string& desc = {}) {
  CVXSocDbCardRec card;
  card.m_CompID = TCompID(comp);
  card.m_PlrID = TPlrID(player);
  card.m_nPeriod = 1;
  card.m_sCardTime = clock;
  card.m_nCardType = CVXSocDbCardRec::CARD_RED;
  card.m_sCardDesc = desc;
  return card;
}

// Builds an unsaved goal in period 2. The first assist is the scorer's id plus 100, so a mix-up of
// the two columns would show, and the second assist keeps its default.
CVXSocDbGoalRec Goal(uint32_t comp, uint32_t player, const std::string& clock, const std::string& desc = {}) {
  CVXSocDbGoalRec goal;
  goal.m_CompID = TCompID(comp);
  goal.m_PlrID = TPlrID(player);
  goal.m_nPeriod = 2;
  goal.m_Asst1ID = TPlrID(player + 100);
  goal.m_sGoalTime = clock;
  goal.m_sGoalDesc = desc;
  return goal;
}

TEST_F(SocTablesTest, ACardIsAddedReadChangedAndDeleted) {
  // Both kinds of quotation mark are in the text because either could break an SQL statement if it
  // were not escaped.
  CVXSocDbCardRec card = Card(m_comp, m_homePlayer, "12:30", "Said \"that's it\" to O'Neil");
  ASSERT_EQ(card.AddRecord(), 1);
  ASSERT_NE(card.GetAutoNumber(), 0u);

  CVXSocDbCardRec read;
  read.SetAutoNumber(card.GetAutoNumber());
  ASSERT_EQ(read.GetRecord(), 1);
  // The clock 12:30 already fills five characters, so padding on storage cannot make the two
  // records differ.
  EXPECT_TRUE(read == card);
  EXPECT_EQ(read.m_sCardDesc, "Said \"that's it\" to O'Neil");

  read.m_nCardType = CVXSocDbCardRec::CARD_YELLOW;
  ASSERT_EQ(read.SetRecord(), 1);
  EXPECT_EQ(QueryOne(Format("SELECT CARDTYPE FROM CARDS WHERE CARDID=%u", card.GetAutoNumber())), "0");
  EXPECT_TRUE(read != card);

  EXPECT_EQ(read.DeleteRecord(), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM CARDS"), "0");
  // A second delete finds no row and returns 0. The check of the prompts below shows that this
  // happens without a message to the user.
  EXPECT_EQ(read.DeleteRecord(), 0) << "a card that is gone";
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocTablesTest, CardClocksAreStoredWithLeadingZerosAndReadAsStored) {
  // Padding goes by length alone, up to five characters: 5:03 gets one zero, while a bare 7 gets
  // four and becomes 00007.
  const struct {
    const char* written;
    const char* stored;
  } cases[] = {{"5:03", "05:03"}, {"10:00", "10:00"}, {"0:45", "00:45"}, {"7", "00007"}};
  for (const auto& c : cases) {
    CVXSocDbCardRec card = Card(m_comp, m_homePlayer, c.written);
    ASSERT_EQ(card.AddRecord(), 1);
    EXPECT_EQ(QueryOne(Format("SELECT CARDTIME FROM CARDS WHERE CARDID=%u", card.GetAutoNumber())), c.stored)
        << c.written;
    CVXSocDbCardRec read;
    read.SetAutoNumber(card.GetAutoNumber());
    ASSERT_EQ(read.GetRecord(), 1);
    EXPECT_EQ(read.m_sCardTime, c.stored);
  }
}

TEST_F(SocTablesTest, GoalClocksAreRightAlignedInTheColumnAndLoseLeadingZerosOnReading) {
  // The clock is trimmed and then right-aligned in six characters. The four characters of 5:03 get
  // two blanks in front, and the seven of 1234:56 lose their first digit.
  const struct {
    const char* written;
    const char* stored;
  } writes[] = {{" 5:03 ", "  5:03"}, {"45:00", " 45:00"}, {"1234:56", "234:56"}};
  for (const auto& c : writes) {
    CVXSocDbGoalRec goal = Goal(m_comp, m_homePlayer, c.written);
    ASSERT_EQ(goal.AddRecord(), 1);
    EXPECT_EQ(QueryOne(Format("SELECT GOALTIME FROM GOALS WHERE GOALID=%u", goal.GetAutoNumber())), c.stored)
        << c.written;
  }

  // Reading drops a single leading zero, so 00:45 becomes 0:45 and not :45. Leading blanks stay,
  // which is why an aligned clock comes back with them.
  const struct {
    const char* stored;
    const char* read;
  } reads[] = {{"05:03", "5:03"}, {"00:45", "0:45"}, {"  5:03", "  5:03"}, {"10:00", "10:00"}};
  for (const auto& c : reads) {
    Sql(Format("INSERT INTO GOALS (COMPID, PLRID, GOALTIME, GOALDESC) VALUES (%u, %u, '%s', '  note ');", m_comp,
               m_homePlayer, c.stored));
    CVXSocDbGoalRec goal;
    // The row was inserted by plain SQL, so no record knows its number; the highest GOALID is the
    // newest row.
    goal.SetAutoNumber(static_cast<uint32_t>(std::stoul(QueryOne("SELECT MAX(GOALID) FROM GOALS"))));
    ASSERT_EQ(goal.GetRecord(), 1);
    EXPECT_EQ(goal.m_sGoalTime, c.read) << c.stored;
    // Reading cuts the blanks in front of the description but keeps the one behind it.
    EXPECT_EQ(goal.m_sGoalDesc, "note ");
  }
}

TEST_F(SocTablesTest, AGoalIsAddedReadChangedAndDeleted) {
  CVXSocDbGoalRec goal = Goal(m_comp, m_homePlayer, "33:10", " Header off O'Neil's \"cross\" ");
  ASSERT_EQ(goal.AddRecord(), 1);
  // AddRecord trims the description at both ends, unlike reading, which trims the front only.
  EXPECT_EQ(QueryOne(Format("SELECT GOALDESC FROM GOALS WHERE GOALID=%u", goal.GetAutoNumber())),
            "Header off O'Neil's \"cross\"");

  CVXSocDbGoalRec read;
  read.SetAutoNumber(goal.GetAutoNumber());
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.m_Asst1ID.GetValue(), m_homePlayer + 100);
  EXPECT_EQ(read.m_Asst2ID.GetValue(), 0u);
  // Five characters aligned in six leave one blank in front, and reading keeps it.
  EXPECT_EQ(read.m_sGoalTime, " 33:10");
  EXPECT_EQ(read.m_nPeriod, 2);

  read.m_Asst2ID = TPlrID(m_visitorPlayer);
  ASSERT_EQ(read.SetRecord(), 1);
  EXPECT_EQ(QueryOne("SELECT ASST2ID FROM GOALS"), std::to_string(m_visitorPlayer));
  EXPECT_EQ(read.DeleteRecord(), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM GOALS"), "0");
}

TEST_F(SocTablesTest, RequiredDataOfCardsAndGoalsIsAValidGameAndPlayer) {
  // Both 0 and 0xFFFFFFFF count as no id, for the game as well as for the player.
  const struct {
    uint32_t comp;
    uint32_t player;
    int required;
  } cases[] = {{5, 7, 1}, {0, 7, 0}, {5, 0, 0}, {0xFFFFFFFF, 7, 0}, {5, 0xFFFFFFFF, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Card(c.comp, c.player, "1:00").HasRequiredData(), c.required) << c.comp << " " << c.player;
    EXPECT_EQ(Goal(c.comp, c.player, "1:00").HasRequiredData(), c.required) << c.comp << " " << c.player;
  }
}

TEST_F(SocTablesTest, LoadersReadOneGameInClockOrderOrOnePlayersRows) {
  const uint32_t other = AddGame().GetAutoNumber();
  // The clocks are added out of order so that the sorted result below cannot come from the order
  // of insertion.
  for (const char* clock : {"40:00", "05:00", "22:10"}) ASSERT_EQ(Card(m_comp, m_homePlayer, clock).AddRecord(), 1);
  ASSERT_EQ(Card(m_comp, m_visitorPlayer, "30:00").AddRecord(), 1);
  ASSERT_EQ(Card(other, m_homePlayer, "01:00").AddRecord(), 1);
  // This goal belongs to the first game, so the empty load for the other game further down proves
  // that the loader filters by game.
  ASSERT_EQ(Goal(m_comp, m_visitorPlayer, "50:00").AddRecord(), 1);

  // The vector starts with three blank records. Only the four stored clocks may remain, so the
  // loader has to replace the contents and not append to them.
  std::vector<CVXSocDbCardRec> cards(3);
  ASSERT_EQ(CVXSocDbCardRec::GetArray(cards, TCompID(m_comp), TPlrID()), 1);
  std::vector<std::string> clocks;
  for (const CVXSocDbCardRec& card : cards) clocks.push_back(card.m_sCardTime);
  EXPECT_EQ(clocks, (std::vector<std::string>{"05:00", "22:10", "30:00", "40:00"}));

  ASSERT_EQ(CVXSocDbCardRec::GetArray(cards, TCompID(m_comp), TPlrID(m_visitorPlayer)), 1);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].m_sCardTime, "30:00");

  std::vector<CVXSocDbGoalRec> goals;
  ASSERT_EQ(CVXSocDbGoalRec::GetArray(goals, TCompID(other), TPlrID()), 1);
  EXPECT_TRUE(goals.empty()) << "an empty result is still a load";
}

TEST_F(SocTablesTest, LoadersWithoutACompetitionUseTheOpenGame) {
  ASSERT_EQ(Card(m_comp, m_homePlayer, "05:00").AddRecord(), 1);
  // Two entries are there beforehand to show that a failed load empties the vector too.
  std::vector<CVXSocDbCardRec> cards(2);
  EXPECT_EQ(CVXSocDbCardRec::GetArray(cards, TCompID(0), TPlrID()), 0) << "no game open";
  EXPECT_TRUE(cards.empty());

  OpenGame(m_comp);
  // Either form of a missing competition id makes the loader fall back to the open game.
  for (const uint32_t none : {0u, 0xFFFFFFFFu}) {
    ASSERT_EQ(CVXSocDbCardRec::GetArray(cards, TCompID(none), TPlrID()), 1);
    EXPECT_EQ(cards.size(), 1u);
  }
}

TEST_F(SocTablesTest, PeriodTotalsAreWrittenByTheirKeyOnly) {
  CVXSocDBPeriodTotRec totals(TCompID(m_comp), 2, TTmID(m_home));
  totals.m_nSOG = 4;
  totals.m_nF = 9;
  ASSERT_EQ(totals.AddRecord(), 1);
  // SetRecord finds the row by game, period and team, so the 4 becomes 5 in place and the count
  // stays at 1.
  totals.m_nSOG = 5;
  ASSERT_EQ(totals.SetRecord(), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM PERIODTOTALS"), "1");

  CVXSocDBPeriodTotRec read(TCompID(m_comp), 2, TTmID(m_home));
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.m_nSOG, 5);
  EXPECT_EQ(read.m_nF, 9);
  // Nothing was written for period 1, so the read fails although game and team match.
  EXPECT_EQ(CVXSocDBPeriodTotRec(TCompID(m_comp), 1, TTmID(m_home)).GetRecord(), 0);

  // Each of these rows has one part of the key set to 0. Adding and setting are both refused, and
  // the count after the loop confirms that the table did not change.
  for (const CVXSocDBPeriodTotRec& zero :
       {CVXSocDBPeriodTotRec(TCompID(0), 1, TTmID(m_home)), CVXSocDBPeriodTotRec(TCompID(m_comp), 0, TTmID(m_home)),
        CVXSocDBPeriodTotRec(TCompID(m_comp), 1, TTmID(0))}) {
    // Elements of an initializer list are const, so the writes go through a copy.
    CVXSocDBPeriodTotRec row = zero;
    EXPECT_EQ(row.HasRequiredData(), 0);
    EXPECT_EQ(row.AddRecord(), 0);
    EXPECT_EQ(row.SetRecord(), 0);
  }
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM PERIODTOTALS"), "1");

  EXPECT_EQ(read.DeleteRecord(), 1);
  EXPECT_EQ(read.DeleteRecord(), 0) << "nothing left to delete";
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM PERIODTOTALS"), "0");
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocTablesTest, ShootoutKicksAreWrittenLoadedAndNumbered) {
  // GetNextOrder takes no game as an argument, so the game must be open before the first call.
  OpenGame(m_comp);
  EXPECT_EQ(CVXSocDBShootoutRec::GetNextOrder(), 1) << "no kick yet";
  // Order 3 is left out on purpose. The next order is then 5, the highest plus one, where counting
  // the three rows would give 4.
  for (const int32_t ord : {4, 1, 2}) {
    CVXSocDBShootoutRec kick;
    kick.m_CompID = TCompID(m_comp);
    kick.m_nOrd = ord;
    // Kick 2 goes to the visitor, which leaves kicks 1 and 4 for the home player's list below.
    kick.m_PlrID = TPlrID(ord == 2 ? m_visitorPlayer : m_homePlayer);
    kick.m_nResult = CVXSocDBShootoutRec::RESULT_SCORED;
    ASSERT_EQ(kick.AddRecord(), 1);
  }
  EXPECT_EQ(CVXSocDBShootoutRec::GetNextOrder(), 5);

  std::vector<CVXSocDBShootoutRec> kicks;
  ASSERT_EQ(CVXSocDBShootoutRec::GetArray(kicks, TCompID(m_comp), TPlrID(m_homePlayer)), 1);
  ASSERT_EQ(kicks.size(), 2u);
  EXPECT_EQ(kicks[0].m_nOrd, 1);
  EXPECT_EQ(kicks[1].m_nOrd, 4);

  kicks[1].m_nResult = CVXSocDBShootoutRec::RESULT_MISSED;
  ASSERT_EQ(kicks[1].SetRecord(), 1);
  EXPECT_EQ(QueryOne("SELECT RESULT FROM SHOOTOUT WHERE ORD=4"), "1");
  EXPECT_EQ(kicks[0].DeleteRecord(), 1);
  // Kicks 2 and 4 remain after the delete. The answer is still 5, so removing an early kick does
  // not renumber the later ones.
  EXPECT_EQ(CVXSocDBShootoutRec::GetNextOrder(), 5);

  // Only the game is set here. Without an order and a player the record is incomplete, so
  // AddRecord refuses it and the two remaining kicks are all the table holds.
  CVXSocDBShootoutRec unordered;
  unordered.m_CompID = TCompID(m_comp);
  EXPECT_EQ(unordered.HasRequiredData(), 0);
  EXPECT_EQ(unordered.AddRecord(), 0);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM SHOOTOUT"), "2");
}

}  // namespace
}  // namespace soc_tables_testing
