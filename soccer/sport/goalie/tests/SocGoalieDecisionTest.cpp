/*
 * Runs the goalie decision against database rows: a test writes statistics, periods or a stored
 * decision for the fixture's game, calls the class, and compares what it returns or what the
 * tables then hold. Reading is covered by the list of goalkeepers, the pattern and the loaded
 * sides; writing by three saves in a row on the same game, where a later save has to undo the
 * earlier one. Stored columns and SEASON cells are compared as text.
 */
#include "soccer/sport/goalie/SocGoalieDecision.h"

#include <gtest/gtest.h>

#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace {

using soc_mediator_testing::SocMediatorTest;
using Decision = CVXSocGoalieDecision;

class SocGoalieDecisionTest : public SocMediatorTest {
 protected:
  // A SEASON row of the player in a game and period with the given columns.
  void AddStats(uint32_t player, uint32_t game, int period, const std::string& columns,
                const std::string& values) const {
    // Columns and values are pasted into the statement as they are, so both lists need the same
    // order and length: "G, SOG" goes with "1, 2".
    Execute(platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, %s) VALUES (%u, %u, %d, %s)",
                             columns.c_str(), player, game, period, values.c_str()));
  }
  static std::vector<std::string> Texts(const std::vector<Decision::SGoalie>& goalies) {
    std::vector<std::string> texts;
    for (const Decision::SGoalie& goalie : goalies) texts.push_back(goalie.m_sText);
    return texts;
  }
  // WIN, LOSS and TIE of the player's row of the period, as "1 0 0".
  std::string Decisions(uint32_t player, int period) const {
    return Cell(player, "WIN", period) + " " + Cell(player, "LOSS", period) + " " + Cell(player, "TIE", period);
  }
};

TEST_F(SocGoalieDecisionTest, OnlyTheGamesGoalkeepingPlayersAreOffered) {
  const uint32_t keeper = m_homeKeeper.GetAutoNumber();
  const uint32_t backup = AddPlayer(m_home, "0", "Backup", "Cy").GetAutoNumber();
  const uint32_t shutout = AddPlayer(m_home, "30", "Zed", "Al").GetAutoNumber();
  const uint32_t otherGame = AddPlayer(m_home, "31", "Elsewhere", "Di").GetAutoNumber();
  const uint32_t other = AddGame().GetAutoNumber();
  // One qualifying statistic per goalkeeper, and the backup's lies in period 2, so the list has to
  // look beyond the first period.
  AddStats(keeper, m_comp, 1, "GA", "2");
  AddStats(backup, m_comp, 2, "SV", "3");
  AddStats(shutout, m_comp, 1, "SHO", "6");
  AddStats(m_homePlayers[1], m_comp, 1, "G, SOG", "1, 2");  // a field player
  AddStats(m_homeTeamPlayer, m_comp, 1, "GA", "2");         // the team itself
  // Goalkeeping statistics in another game, then for the other team: neither may show up in the
  // home list.
  AddStats(otherGame, other, 1, "PLAYED_GL", "1");
  AddStats(m_visitorKeeper.GetAutoNumber(), m_comp, 1, "PLAYED_GL", "1");

  // One-digit jerseys come padded to two characters, and a blank sorts before a digit, so text
  // order puts 0 and 1 ahead of 30.
  EXPECT_EQ(Texts(Decision::ReadGoalies(TTmID(m_home))),
            (std::vector<std::string>{" 0 Backup, Cy", " 1 Keeper, Ann", "30 Zed, Al"}));
  const std::vector<Decision::SGoalie> guests = Decision::ReadGoalies(TTmID(m_visitor));
  ASSERT_EQ(guests.size(), 1u);
  EXPECT_EQ(guests[0].m_sText, " 1 Goalie, Bea") << "the jersey as stored";
  EXPECT_EQ(guests[0].m_plrid, m_visitorKeeper.GetAutoNumber());
}

TEST_F(SocGoalieDecisionTest, ThePatternComesFromTheStoredDecisionElseFromTheScore) {
  // A stored letter beats the score, so "H" gives the home win even at 0-3; an unknown letter such
  // as "X" gives a tie even at 2-1.
  struct Case {
    const char* stored;
    int homeGoals, visitorGoals;  // -1: no periods
    Decision::ePattern pattern;
  } const cases[] = {
      {" ", 2, 1, Decision::kHomeWin}, {" ", 0, 3, Decision::kGuestWin}, {" ", 1, 1, Decision::kTie},
      {" ", -1, -1, Decision::kTie},   {"H", 0, 3, Decision::kHomeWin},  {"V", 2, 1, Decision::kGuestWin},
      {"T", 2, 1, Decision::kTie},     {"X", 2, 1, Decision::kTie},     {"", 2, 1, Decision::kHomeWin},
  };
  for (const Case& c : cases) {
    // The cases share one game, so the goals of the case before would otherwise count in this one.
    Execute(platform::Format("DELETE FROM PERIODS WHERE COMPID=%u", m_comp));
    if (c.homeGoals >= 0) {
      // The score spread over two periods: the totals decide.
      AddPeriod(m_comp, m_home, 1, c.homeGoals);
      // For 2-1 the home team leads 2-0 after period 1 and loses period 2 by 0-1; judging by the
      // last period alone would give the guest win.
      AddPeriod(m_comp, m_visitor, 1, 0);
      AddPeriod(m_comp, m_home, 2, 0);
      AddPeriod(m_comp, m_visitor, 2, c.visitorGoals);
    }
    SetGoalieDecision(0, 0, c.stored);
    Decision decision;
    decision.Load();
    EXPECT_EQ(decision.GetPattern(), c.pattern) << "'" << c.stored << "' " << c.homeGoals << "-" << c.visitorGoals;
  }
}

TEST_F(SocGoalieDecisionTest, LoadShowsTheStoredGoaliesAndRecordsWithoutTheBlank) {
  CVXSocCompRec competition(m_comp);
  ASSERT_EQ(competition.GetRecord(), 1);
  competition.m_dwHomeGoalieID = m_homeKeeper.GetAutoNumber();
  competition.m_dwGuestGoalieID = m_visitorKeeper.GetAutoNumber();
  competition.m_sHomeGoalieRecord = "5-2-1";
  // A single blank is a stored record without content; Load has to turn it into an empty text.
  competition.m_sGuestGoalieRecord = " ";
  ASSERT_EQ(competition.SetRecord(), 1);

  Decision decision;
  decision.Load();
  EXPECT_EQ(decision.GetHome().m_dwStored, m_homeKeeper.GetAutoNumber());
  EXPECT_EQ(decision.GetGuest().m_dwStored, m_visitorKeeper.GetAutoNumber());
  EXPECT_EQ(decision.GetHome().m_sRecord, "5-2-1");
  EXPECT_EQ(decision.GetGuest().m_sRecord, "");
}

TEST_F(SocGoalieDecisionTest, SaveReplacesEveryDecisionOfTheGame) {
  const uint32_t home = m_homeKeeper.GetAutoNumber();
  const uint32_t guest = m_visitorKeeper.GetAutoNumber();
  const uint32_t other = AddGame().GetAutoNumber();
  // Decisions left from an earlier save: the home goalie lost, a field
  // player and the guest goalie (in period 2) won.
  AddStats(home, m_comp, 1, "LOSS, GA", "1, 3");
  // The new loss is expected in period 1, so this win goes only if the clearing covers the other
  // periods too.
  AddStats(guest, m_comp, 2, "WIN", "1");
  AddStats(m_homePlayers[1], m_comp, 1, "TIE", "1");
  // The same goalie's win in another game must survive the save.
  AddStats(home, other, 1, "WIN", "1");

  Decision::Save(home, guest, "  6-1-0 ", "   ", Decision::kHomeWin);
  EXPECT_EQ(Stored(m_comp, "GOALIEDECISION"), "H");
  EXPECT_EQ(Stored(m_comp, "HOMEGOALIEID"), std::to_string(home));
  EXPECT_EQ(Stored(m_comp, "GUESTGOALIEID"), std::to_string(guest));
  EXPECT_EQ(Stored(m_comp, "HOMEGOALIERECORD"), "6-1-0");
  EXPECT_EQ(Stored(m_comp, "GUESTGOALIERECORD"), "");
  EXPECT_EQ(Decisions(home, 1), "1 0 0");
  // Goals against stand in the same row as the cleared loss and must be kept.
  EXPECT_EQ(Cell(home, "GA", 1), "3");
  // This test gave the guest goalie a row for period 2 alone, yet the new loss is expected in
  // period 1.
  EXPECT_EQ(Decisions(guest, 1), "0 1 0");
  EXPECT_EQ(Decisions(guest, 2), "0 0 0");
  EXPECT_EQ(Decisions(m_homePlayers[1], 1), "0 0 0");
  EXPECT_EQ(QueryOne(platform::Format("SELECT WIN FROM SEASON WHERE COMPID=%u AND PLRID=%u", other, home)), "1");
  // The open game reads the new decision.
  CVXSocCompRec reread(m_comp);
  ASSERT_EQ(reread.GetRecord(), 1);
  EXPECT_EQ(reread.m_sGoalieDecision, "H");

  // A tie with no guest goalie chosen: the home goalie's tie alone.
  Decision::Save(home, 0, "", "", Decision::kTie);
  EXPECT_EQ(Stored(m_comp, "GOALIEDECISION"), "T");
  EXPECT_EQ(Decisions(home, 1), "0 0 1");
  // His loss from the first save must go although this save names no guest goalie.
  EXPECT_EQ(Decisions(guest, 1), "0 0 0");
  // The guest goalie won.
  Decision::Save(home, guest, "", "", Decision::kGuestWin);
  EXPECT_EQ(Stored(m_comp, "GOALIEDECISION"), "V");
  EXPECT_EQ(Decisions(home, 1), "0 1 0");
  EXPECT_EQ(Decisions(guest, 1), "1 0 0");
}

}  // namespace
