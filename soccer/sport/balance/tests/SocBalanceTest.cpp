/*
 * Tests CVXSocBalance against a real query path: each test that needs statistics writes rows with
 * SQL and then constructs a balance. The queries run in the constructor, so rows have to be
 * inserted first and a changed row needs a new object. The tests cover passing and failing checks,
 * the choice of period by entry mode, the comparison of period totals with players' sums, the
 * choice of team and the case without a game.
 */
#include "soccer/sport/balance/SocBalance.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/types/EntryMode.h"
#include "platform/text/Text.h"
#include "tests/fixtures/socreports/SocReportFixture.h"

namespace {

using Mark = CVXSocBalance::EMark;

// The fixture game with the home side's statistics replaced by one player's
// row per period and the visitor's by one row in period 1.
class SocBalanceTest : public socreports_testing::SocReportTest {
 protected:
  // Removes only the game's SEASON rows, so that the sums come from the test's own rows; the
  // roster and competition data are still needed for the joins and the title.
  SocBalanceTest() { Sql(platform::Format("DELETE FROM SEASON WHERE COMPID = %u", m_comp)); }

  // Columns and values are pasted into the statement as text and must agree in number and order.
  void AddStats(uint32_t player, int period, const std::string& columns, const std::string& values) const {
    Sql(platform::Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, %s) VALUES (%u, %u, %d, %s)",
                         columns.c_str(), m_comp, player, period, values.c_str()));
  }
  // The values follow the column list, with saves before fouls: "3, 2, 1, 0, 1, 3, 2" means 3
  // saves and 2 fouls. The row is entered for the home team.
  void AddPeriodTotal(int period, const std::string& values) const {
    Sql(platform::Format("INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID, TM_SNOG, TM_SOG, TM_POST, TM_CROSS, "
                         "TM_CK, TM_SV, TM_F) VALUES (%u, %d, %u, %s)",
                         m_comp, period, m_teams.m_home, values.c_str()));
  }
  SVXSocBalanceGame Game(uint8_t entryMode, int openPeriod = 1) const {
    return {kSeason, m_comp, entryMode, openPeriod};
  }
  CVXSocBalance Home(uint8_t entryMode, int openPeriod = 1) const {
    return CVXSocBalance(Game(entryMode, openPeriod), m_teams.m_home);
  }
};

TEST_F(SocBalanceTest, GoalsAgainstShotsOnGoalAndShots) {
  struct Case {
    int m_goals;
    Mark m_goalsMark;
  };
  // Shots are 5 + 5 + 1 + 1 = 12 in both rounds, so the shots check passes each time, while 3
  // goals fit 5 shots on goal and 6 do not.
  for (const Case& c : {Case{3, Mark::kPass}, Case{6, Mark::kFail}}) {
    // Without this the second round would add to the first and find 9 goals.
    Sql(platform::Format("DELETE FROM SEASON WHERE COMPID = %u", m_comp));
    AddStats(m_teams.Home("9"), 1, "G, SOG, SNOG, POST, CROSSBAR", platform::Format("%d, 5, 5, 1, 1", c.m_goals));
    const CVXSocBalance balance = Home(EM_BOX_BY_PERIOD);
    EXPECT_EQ(balance.GetText(1560), std::to_string(c.m_goals));
    EXPECT_EQ(balance.GetText(1561), "5");
    EXPECT_EQ(balance.GetText(1105), "5");
    EXPECT_EQ(balance.GetText(1106), "12");
    EXPECT_EQ(balance.GetMark(1557), c.m_goalsMark) << c.m_goals;
    EXPECT_EQ(balance.GetMark(1558), Mark::kPass);
  }
}

TEST_F(SocBalanceTest, SavesAgainstTheOpponentsShotsOnGoalMinusGoals) {
  // 8 shots on goal less 2 goals leave 6 to be saved. The row serves both rounds, which is why the
  // loop deletes only the home player's row.
  AddStats(m_teams.Visitor("7"), 1, "SOG, G", "8, 2");
  for (const auto& [saves, mark] : {std::pair{6, Mark::kPass}, std::pair{5, Mark::kFail}}) {
    Sql(platform::Format("DELETE FROM SEASON WHERE COMPID = %u AND PLRID = %u", m_comp, m_teams.Home("1")));
    AddStats(m_teams.Home("1"), 1, "SV", std::to_string(saves));
    const CVXSocBalance balance = Home(EM_BOX_BY_PERIOD);
    EXPECT_EQ(balance.GetText(1562), std::to_string(saves));
    EXPECT_EQ(balance.GetText(1107), "6");
    EXPECT_EQ(balance.GetMark(1559), mark) << saves;
  }
  // The visitor's page checks the visitor against the home side's shots.
  const CVXSocBalance visitor(Game(EM_BOX_BY_PERIOD), m_teams.m_visitor);
  EXPECT_EQ(visitor.GetText(1561), "8");
  // The home side still has its row with saves, so the query returns a row and the text is "0" and
  // not empty.
  EXPECT_EQ(visitor.GetText(1107), "0");
}

TEST_F(SocBalanceTest, ByPeriodChecksTheOpenPeriodOnlyAndHidesThePeriodTotals) {
  // Period 1 fails with 4 goals on 1 shot on goal and period 2 passes with 1 on 2. Summed together
  // they would fail, so the pass below shows that period 2 was read alone.
  AddStats(m_teams.Home("9"), 1, "G, SOG", "4, 1");
  AddStats(m_teams.Home("9"), 2, "G, SOG", "1, 2");
  const CVXSocBalance second = Home(EM_BOX_BY_PERIOD, 2);
  EXPECT_EQ(second.GetText(1560), "1");
  EXPECT_EQ(second.GetText(1105), "2");
  EXPECT_EQ(second.GetMark(1557), Mark::kPass);
  EXPECT_EQ(Home(EM_BOX_BY_PERIOD, 1).GetMark(1557), Mark::kFail);
  // Both texts of each period-total line are hidden, the players' sums included.
  for (const int id : {1126, 1127, 1128, 1129, 1130, 1131, 1133, 1134, 1138, 1139, 1140, 1141, 1142, 1143})
    EXPECT_EQ(second.GetText(id), "###") << id;
  for (const int id : {1123, 1124, 1125, 1132, 1135, 1136, 1137}) EXPECT_EQ(second.GetMark(id), Mark::kNoMark) << id;
  // Play by play sums every period and hides the group too.
  const CVXSocBalance pbp = Home(EM_PLAY_BY_PLAY);
  // 4 + 1 goals: the default open period of 1 does not limit play by play.
  EXPECT_EQ(pbp.GetText(1560), "5");
  EXPECT_EQ(pbp.GetText(1129), "###");
}

TEST_F(SocBalanceTest, GameTotalsCompareThePeriodTotalsWithThePlayers) {
  // The two players' shots add up to (4 + 3 + 1 + 1) + (2 + 1) = 12, and their shots on goal to 3
  // + 1 = 4.
  AddStats(m_teams.Home("9"), 1, "SNOG, SOG, POST, CROSSBAR, CK, F", "4, 3, 1, 1, 2, 3");
  AddStats(m_teams.Home("1"), 1, "SNOG, SOG, SV", "2, 1, 4");
  // Per period: shots 10 against the players' 12; every other sum agrees.
  AddPeriodTotal(1, "3, 2, 1, 0, 1, 3, 2");
  // The shots of the two periods are 3 + 2 + 1 + 0 = 6 and 1 + 2 + 0 + 1 = 4, together 10.
  AddPeriodTotal(2, "1, 2, 0, 1, 1, 1, 1");
  const CVXSocBalance balance = Home(EM_BOX_GAME_TOTALS);
  const std::pair<int, int> pairs[] = {{1129, 1126}, {1130, 1127}, {1131, 1128}, {1134, 1133},
                                       {1141, 1138}, {1142, 1139}, {1143, 1140}};
  // Period total first, players' sum second, in the order of pairs.
  const char* expected[][2] = {{"10", "12"}, {"4", "4"}, {"1", "1"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}};
  for (size_t i = 0; i < std::size(pairs); ++i) {
    EXPECT_EQ(balance.GetText(pairs[i].first), expected[i][0]) << pairs[i].first;
    EXPECT_EQ(balance.GetText(pairs[i].second), expected[i][1]) << pairs[i].second;
  }
  // Only the shots line differs, 10 against 12, and these lines demand equality.
  EXPECT_EQ(balance.GetMark(1123), Mark::kFail);
  for (const int id : {1124, 1125, 1132, 1135, 1136, 1137}) EXPECT_EQ(balance.GetMark(id), Mark::kPass) << id;
}

TEST_F(SocBalanceTest, TheTitleIsTheCheckedTeamsAbbreviation) {
  AddStats(m_teams.Visitor("7"), 1, "G, SOG", "1, 1");
  EXPECT_EQ(Home(EM_BOX_BY_PERIOD).GetTitle(), "HAR");
  // The second id is larger than either team's id and so belongs to neither; it must fall back to
  // the visitor just as the visitor's own id does.
  for (const uint32_t team : {m_teams.m_visitor, m_teams.m_home + m_teams.m_visitor + 100}) {
    const CVXSocBalance balance(Game(EM_BOX_BY_PERIOD), team);
    EXPECT_EQ(balance.GetTitle(), "VAL");
    EXPECT_EQ(balance.GetText(1560), "1");
  }
}

TEST_F(SocBalanceTest, WithoutAGameTheTextsStayEmptyAndTheChecksPass) {
  // The team id is a real one, but the zero competition id already prevents every query. The
  // missing texts count as 0 on both sides of each check.
  const CVXSocBalance balance(SVXSocBalanceGame{}, m_teams.m_home);
  EXPECT_EQ(balance.GetTitle(), "");
  for (const int id : {1105, 1106, 1107, 1560, 1561, 1562}) EXPECT_EQ(balance.GetText(id), "") << id;
  for (const int id : {1557, 1558, 1559}) EXPECT_EQ(balance.GetMark(id), Mark::kPass) << id;
}

}  // namespace
