/*
 * Checks the starters and substitutions dialog by entering plays through the fixture's mediator,
 * opening a dialog on a period and comparing its mode, clock and rows with expected texts. The
 * helpers turn a grid into one string, or back into the rows that Accept takes. Order matters: a
 * dialog works out the players when Open runs, so the plays must be entered before it. Refusals
 * are checked by the prompt's messages and, where nothing may be entered, by Shape.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soccer/sport/mediator/testing/SocMediatorFixture.h"
#include "soccer/sport/substitution/SocSubsRoster.h"
#include "soccer/sport/substitution/SocSubstitution.h"

namespace {

using soc_mediator_testing::SocMediatorTest;

class SocSubstitutionTest : public SocMediatorTest {
 protected:
  CTavrixPeriod* Period1() { return Root()->GetHeadPeriod(); }

  // The dialog opened on period 1 for the selected play (or none).
  CVXSocSubstitution Open(CVXSocSegment* selected = nullptr) {
    // The returned dialog keeps a reference to the fixture's mediator and raw pointers to the
    // period and play, so it must not outlive them.
    CVXSocSubstitution dialog(m_mediator, Period1(), selected);
    dialog.Open();
    return dialog;
  }

  // A grid's rows as "position jersey player|..." with "-" for an empty text.
  static std::string Text(const CVXSocSubstitution::Rows& rows) {
    std::string text;
    for (const CVXSocSubstitution::SRow& row : rows) {
      const std::string player = row.m_sPlayer == CVXSocSubsRoster::kNoPlayer ? "none" : row.m_sPlayer;
      // Single blanks separate the three parts, so further blanks in an expected string belong to
      // the player's text: "D 4   Player4" is position D, jersey 4 and a player text that starts
      // with two blanks.
      text += (text.empty() ? "" : "|") + (row.m_sPosition.empty() ? "-" : row.m_sPosition) + " " +
              (row.m_sJersey.empty() ? "-" : row.m_sJersey) + " " + player;
    }
    return text;
  }

  // The rows as the grid hands them back unchanged.
  static SVXSocLineupRows AsGrid(const TTmID& team, const CVXSocSubstitution::Rows& rows) {
    SVXSocLineupRows grid{team, {}};
    for (const CVXSocSubstitution::SRow& row : rows)
      grid.m_rows.push_back({row.m_player, row.m_sPosition, platform::AtoI(row.m_sJersey)});
    return grid;
  }

  // Both line-ups and a first play after them, which substitutions need.
  void StartGame() {
    // A failed ASSERT leaves this helper only, so a caller wraps StartGame in
    // ASSERT_NO_FATAL_FAILURE to stop its own test as well.
    ASSERT_EQ(EnterBothStarters(), 1);
    ASSERT_NE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 300), nullptr);
  }
  // A home substitution entered live: `in` (0: nobody) for `out`.
  CVXSocSegment* Substitute(uint32_t in, uint32_t out, int32_t position, int32_t seconds = 600) {
    // Slot 0 takes the player coming in and slot 1 the one going off. A refused play comes back as
    // null, which callers must test before using it.
    CVXSocSegment* play = TeamPlay(m_home, SOC_PLAY_SUBSTITUTION, position, seconds);
    play->SetPlayer(0, TPlrID(in));
    play->SetPlayer(1, TPlrID(out));
    return Enter(play) ? play : nullptr;
  }
};

TEST_F(SocSubstitutionTest, FirstOpeningAsksForStartersWithEmptyGrids) {
  CVXSocSubstitution dialog = Open();
  EXPECT_EQ(dialog.IsStartersMode(), 1);
  EXPECT_EQ(dialog.GetTitle(), "Starters");
  EXPECT_FALSE(dialog.IsClockEnabled());
  std::string empty = "G - none";
  for (int row = 1; row < CVXSocSubstitution::kRows; ++row) empty += "|- - none";
  EXPECT_EQ(Text(dialog.GetRows(TTmID(m_home))), empty);
  EXPECT_EQ(Text(dialog.GetRows(TTmID(m_visitor))), empty);
}

TEST_F(SocSubstitutionTest, PlayersOnTheFieldFollowTheSubstitutionsSortedByJerseyGoalieFirst) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  // Jersey 13 comes in for jersey 2; jersey 3 goes off with nobody for him.
  ASSERT_NE(Substitute(m_homePlayers[12], m_homePlayers[1], SOC_SUB_POS_FORWARD), nullptr);
  ASSERT_NE(Substitute(0, m_homePlayers[2], SOC_SUB_POS_NONE, 900), nullptr);

  CVXSocSubstitution dialog = Open();
  EXPECT_EQ(dialog.IsStartersMode(), 0);
  EXPECT_EQ(dialog.GetTitle(), "Substitutions");
  // Eleven starters less jerseys 2 and 3 plus jersey 13 leave ten players, so the last of the
  // eleven rows is empty. Jersey 13 shows F because his substitution gave him the forward
  // position.
  EXPECT_EQ(Text(dialog.GetRows(TTmID(m_home))),
            "G 1 Ann Keeper|D 4   Player4|D 5   Player5|MF 6   Player6|MF 7   Player7|MF 8   Player8|MF 9   Player9|"
            "F 10   Player10|F 11   Player11|F 13   Player13|- - none");
  EXPECT_EQ(Text(dialog.GetRows(TTmID(m_visitor))).substr(0, 24), "G 1 Bea Goalie|D 2   Pla");
}

TEST_F(SocSubstitutionTest, ALineupWithoutAMarkedGoalieShowsTheLowestJerseyInTheGoalieRow) {
  // The last eleven home players, handed over from the highest jersey down and without the
  // goalkeeper at index 0. The expected order 3, 4 therefore comes from sorting, not from the
  // order of entry.
  const std::vector<uint32_t> fielders(m_homePlayers.rbegin(), m_homePlayers.rbegin() + 11);
  ASSERT_EQ(EnterStarters(fielders), 1);
  ASSERT_EQ(EnterStarters(Lineup(m_visitor)), 1);
  EXPECT_EQ(Text(Open().GetRows(TTmID(m_home))).substr(0, 18), "G 3   Player3|D 4 ");
}

TEST_F(SocSubstitutionTest, RowsBreakingARuleAreRefusedWithTheirMessage) {
  const std::vector<uint32_t> visitor = Lineup(m_visitor);
  struct Case {
    const char* name;
    std::vector<uint32_t> home;
    int secondGoalieRow;  // another row marked "G", -1 for none
    const char* message;
  };
  const std::vector<uint32_t> full = Lineup(m_home);
  std::vector<uint32_t> twice = full;
  twice[5] = twice[3];
  const std::vector<uint32_t> noKeeper(full.begin() + 1, full.end());
  const Case cases[] = {
      {"the same player twice", twice, -1, CVXSocSubstitution::kDuplicatePlayer},
      {"no goalie", noKeeper, -1, CVXSocSubstitution::kGoalieCount},
      {"two goalies", full, 4, CVXSocSubstitution::kGoalieCount},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    m_prompt->Clear();
    SVXSocLineupRows home = Rows(m_home, test.home);
    // The lower-case mark has to count as a goalkeeper too, otherwise these rows would hold just
    // one and pass the check.
    if (test.secondGoalieRow >= 0) home.m_rows[test.secondGoalieRow].m_sPosition = "g";
    CVXSocSubstitution dialog = Open();
    EXPECT_EQ(dialog.Accept(Rows(m_visitor, visitor), home, ""), 0);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{test.message});
    EXPECT_EQ(Shape(), "");
  }
}

TEST_F(SocSubstitutionTest, StartersThenUnchangedRowsEnterNothingMore) {
  CVXSocSubstitution starters = Open();
  ASSERT_EQ(starters.Accept(Rows(m_visitor, Lineup(m_visitor)), Rows(m_home, Lineup(m_home)), ""), 1);
  EXPECT_EQ(starters.GetChanged(), 1);
  const std::string lineups = Shape();
  EXPECT_EQ(lineups.substr(0, 9), "P1 E9 p12");

  CVXSocSubstitution substitutions = Open();
  ASSERT_EQ(substitutions.IsStartersMode(), 0);
  // The rows go back as shown, so GetChanged stays 0 and nothing is entered, yet Accept returns 1
  // because leaving the players as they are is a valid OK.
  EXPECT_EQ(substitutions.Accept(AsGrid(TTmID(m_visitor), substitutions.GetRows(TTmID(m_visitor))),
                                 AsGrid(TTmID(m_home), substitutions.GetRows(TTmID(m_home))), "20:00"),
            1);
  EXPECT_EQ(substitutions.GetChanged(), 0);
  EXPECT_EQ(Shape(), lineups);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocSubstitutionTest, ARefusedLineupKeepsTheDialogOpen) {
  // Home is on the field already, so its second line-up is refused.
  ASSERT_EQ(EnterStarters(Lineup(m_home)), 1);
  CVXSocSubstitution dialog = Open();
  ASSERT_EQ(dialog.IsStartersMode(), 1);
  EXPECT_EQ(dialog.Accept(Rows(m_visitor, Lineup(m_visitor)), Rows(m_home, Lineup(m_home)), ""), 0);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Cannot add starters segment. Please contact Corvalen about this error."});
}

TEST_F(SocSubstitutionTest, ASelectedSubstitutionShowsItsClockAndThePlayersAfterIt) {
  SetRules("PeriodLength=45\r\n");
  ASSERT_EQ(EnterBothStarters(), 1);
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  ASSERT_EQ(EnterBothStarters(11, 2700), 1);
  ASSERT_NE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 3000), nullptr);
  CVXSocSegment* first = Substitute(m_homePlayers[11], m_homePlayers[1], SOC_SUB_POS_DEFENDER, 3600);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(Substitute(m_homePlayers[12], m_homePlayers[2], SOC_SUB_POS_FORWARD, 3900), nullptr);

  // Opened on the tail period, since the selected play belongs to the second one and the dialog
  // reads the events of the period it is given.
  CVXSocSubstitution dialog(m_mediator, Root()->GetTailPeriod(), first);
  dialog.Open();
  EXPECT_EQ(dialog.IsStartersMode(), 0);
  EXPECT_TRUE(dialog.IsClockEnabled());
  // 3600 seconds is 900 into the second period, which starts at 2700; 45:00 less 15:00 leaves
  // 30:00 on the clock.
  EXPECT_EQ(dialog.GetClockText(), "30:00");
  // The second substitution comes after the selected one.
  const std::string home = Text(dialog.GetRows(TTmID(m_home)));
  EXPECT_NE(home.find("D 3   Player3"), std::string::npos) << home;
  EXPECT_NE(home.find("D 12   Player12"), std::string::npos) << home;
  EXPECT_EQ(home.find("Player13"), std::string::npos) << home;
}

}  // namespace
