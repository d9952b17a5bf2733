/*
 * Enters line-ups and substitutions through the mediator, from the keypad, from the dialogs and in
 * the middle of a recorded game, then reads the outcome back as short texts: the plays, the shape
 * of the tree, statistics cells and the saved file. StartGame leaves one home place free by
 * default, and tests then pass edited copies of the rows on the field as if a dialog had been
 * closed on them. Where the mediator opens a dialog itself, a callback set on the fake dialogs
 * runs inside that call and applies the rows.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace {

using soc_mediator_testing::SocMediatorTest;

// One change of the home dialog rows: row `row` (kNewRow: a row added at the
// end) takes home roster player `player` (kSamePlayer: keeps the one it has)
// at `position`; a null position takes the row out.
struct SRowEdit {
  int row;
  int player;
  const char* position;
};
// Both can be -1 without clashing, since one is compared with `row` and the other with `player`.
constexpr int kNewRow = -1, kSamePlayer = -1;

class SocLineupsTest : public SocMediatorTest {
 protected:
  // The plays of one type in document order: "in>out sub-type" (player 1
  // only for substitutions), with the clock when asked.
  std::string Plays(int32_t playType, bool withClock = false) {
    std::string text;
    for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject()) {
      // The walk covers the whole tree; nodes that are not soccer plays, such as periods and
      // events, fail the cast and are skipped.
      auto* play = dynamic_cast<CVXSocSegment*>(node);
      if (!play || play->GetPlayType() != playType) continue;
      text += (text.empty() ? "" : ", ") + Who(play->GetPlayer(0).GetValue());
      if (playType == SOC_PLAY_SUBSTITUTION) text += ">" + Who(play->GetPlayer(1).GetValue());
      text += " " + std::to_string(play->GetSubPlayType());
      if (withClock) text += " @" + std::to_string(play->GetTime().GetTotalSeconds());
    }
    return text;
  }
  // Ten home players and eleven visitors on the field, then a foul.
  void StartGame(int homePlayers = 10) {
    // The home side goes first, which makes its line-up the first event of the period. With ten
    // players, roster indexes 0 to 9 are on the field and 10 and 11 are free to come in.
    ASSERT_EQ(EnterStarters(Lineup(m_home, homePlayers)), 1);
    ASSERT_EQ(EnterStarters(Lineup(m_visitor)), 1);
    m_foul = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[6]}, 300);
    ASSERT_TRUE(m_foul);
  }
  CTavrixPeriod* FirstPeriod() { return Root()->GetHeadPeriod(); }
  SVXSocLineupRows HomeRows(int count = 10) const { return Rows(m_home, Lineup(m_home, count)); }
  SVXSocLineupRows VisitorRows() const { return Rows(m_visitor, Lineup(m_visitor)); }
  // A dialog row of a home roster player.
  SVXSocLineupEntry Row(int homeIndex, const std::string& position) const {
    return {TPlrID(m_homePlayers[homeIndex]), position, 0};
  }
  // The rows of the ten home players on the field, changed by the edits in turn.
  SVXSocLineupRows EditedHomeRows(const std::vector<SRowEdit>& edits) const {
    SVXSocLineupRows rows = HomeRows();
    // Each edit sees the rows as the earlier ones left them, so taking a row out moves the later
    // ones up by one. A null position is tested first, which is why `player` does not matter for a
    // removal.
    for (const SRowEdit& edit : edits) {
      if (!edit.position)
        rows.m_rows.erase(rows.m_rows.begin() + edit.row);
      else if (edit.row == kNewRow)
        rows.m_rows.push_back(Row(edit.player, edit.position));
      else if (edit.player == kSamePlayer)
        rows.m_rows[edit.row].m_sPosition = edit.position;
      else
        rows.m_rows[edit.row] = Row(edit.player, edit.position);
    }
    return rows;
  }
  // The substitutions dialog closed on the home rows given, in live entry.
  int ApplyHomeRows(const SVXSocLineupRows& home) {
    // The empty TTime does not date the plays: in live entry they get the clock of the keypad bar.
    return m_mediator.ApplySubstitutionsFromDialog(VisitorRows(), home, 0, FirstPeriod(), nullptr, TTime());
  }

  CVXSocSegment* m_foul = nullptr;
};

// One change of the home rows (ten players on the field) and the
// substitutions it gives.
struct SChangeCase {
  const char* name;
  std::vector<SRowEdit> edits;
  const char* substitutions;
};

void PrintTo(const SChangeCase& change, std::ostream* out) { *out << change.name; }

class SocLineupChangeTest : public SocLineupsTest, public ::testing::WithParamInterface<SChangeCase> {};

TEST_P(SocLineupChangeTest, DialogSubstitutions) {
  StartGame();
  EXPECT_EQ(ApplyHomeRows(EditedHomeRows(GetParam().edits)), 1);
  EXPECT_EQ(Plays(SOC_PLAY_SUBSTITUTION), GetParam().substitutions);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

// The number is the sub-type: 20 for G, 21 for D, 22 for MF, 23 for F, and 24 for a player who
// goes out with nobody for him. In the last case H11 is put in row 0, where H0 stood, and H10 is
// added at the end as "g". The new goalkeeper still comes first and is the one paired with H0, and
// the small letter counts as G.
const SChangeCase kChangeCases[] = {
    {"OneForOne", {{1, 10, "D"}}, "H10>H1 21"},
    {"TwoInOneOutBothComeInAlone", {{1, 10, "D"}, {kNewRow, 11, "F"}}, "H10>- 21, H11>- 23"},
    {"OneOutAlone", {{9, kSamePlayer, nullptr}}, "->H9 24"},
    {"PositionSwapEachPlayerForHimself", {{1, kSamePlayer, "MF"}, {5, kSamePlayer, "D"}}, "H1>H1 22, H5>H5 21"},
    {"GoalkeeperFirstThoughListedLast", {{0, 11, "F"}, {kNewRow, 10, "g"}}, "H10>H0 20, H11>- 23"},
};
// The case name becomes part of the test name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Changes, SocLineupChangeTest, ::testing::ValuesIn(kChangeCases),
                         [](const ::testing::TestParamInfo<SChangeCase>& info) { return info.param.name; });

TEST_F(SocLineupsTest, LiveSubstitutionsShareOneEventAtTheKeypadClock) {
  StartGame();
  // The half lasts 45 minutes, so 2700 - 1800 seconds gives the 900 expected below.
  m_bar.m_mainClock = TTime(30, 0);  // shown counting down: 15:00 played
  ASSERT_EQ(ApplyHomeRows(EditedHomeRows({{0, 11, "F"}, {kNewRow, 10, "G"}})), 1);
  EXPECT_EQ(Plays(SOC_PLAY_SUBSTITUTION, true), "H10>H0 20 @900, H11>- 23 @900");
  // The text from the last " E" on is the last event: one substitutions event holding both plays,
  // not one event each.
  EXPECT_EQ(Shape().substr(Shape().rfind(" E")), " E7 p6 p6");
  EXPECT_EQ(FileTree(), LiveTree());
}

TEST_F(SocLineupsTest, KeypadSubstitutionsJoinTheLastOneOnlyAtItsClock) {
  StartGame();
  const struct {
    int in, out;
    int32_t seconds;
  } substitutions[] = {{10, 1, 600}, {11, 2, 600}, {1, 10, 900}};
  for (const auto& s : substitutions) {
    const uint32_t in = m_homePlayers[s.in];
    // The sub-type follows the player coming in, not the one he replaces: H10 for H1 gives 23,
    // while H1 for H10 gives 21.
    ASSERT_EQ(Enter(Play(SOC_PLAY_SUBSTITUTION, PositionSubType(in), {in, m_homePlayers[s.out]}, s.seconds)), 1);
  }
  EXPECT_EQ(Plays(SOC_PLAY_SUBSTITUTION, true), "H10>H1 23 @600, H11>H2 21 @600, H1>H10 21 @900");
  // The two plays at 600 share an event and the one at 900 opens another. The search for "E1"
  // skips the line-ups, whose events are E8 and E9.
  EXPECT_EQ(Shape().substr(Shape().find("E1")), "E1 p5 E7 p6 p6 E7 p6");
  EXPECT_EQ(FileTree(), LiveTree());
}

TEST_F(SocLineupsTest, StarterRefusedSilentlyWhenElevenAreOnTheField) {
  StartGame();
  // The line-up event holds ten plays, but a substitute made it eleven.
  ASSERT_EQ(ApplyHomeRows(EditedHomeRows({{kNewRow, 10, "D"}})), 1);
  const std::string before = LiveTree();
  m_prompt->Clear();

  EXPECT_EQ(Enter(Play(SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, {m_homePlayers[11]})), 0);
  EXPECT_EQ(LiveTree(), before);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocLineupsTest, StartersFromTheDialog) {
  // No period is passed, so the call makes the first one itself. The visitors' line-up (E9) goes
  // in before the home one (E8).
  ASSERT_EQ(m_mediator.ApplyStartersFromDialog(VisitorRows(), HomeRows(11), 0, nullptr), 1);
  EXPECT_EQ(Shape().substr(0, 9), "P1 E9 p12");
  EXPECT_NE(Shape().find("E8"), std::string::npos);
  EXPECT_EQ(Plays(SOC_PLAY_STARTER).substr(0, 12), "V0 20, V1 21");
  EXPECT_EQ(Cell(m_homePlayers[4], "STARTED"), "1");
  EXPECT_EQ(Cell(m_homeKeeper.GetAutoNumber(), "STARTED_GL"), "1");
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocLineupsTest, StarterThatCannotBeAddedIsReported) {
  // Rows 0 and 1 go in and row 2 is refused, which ends the work: two p12 plays under E9 and no
  // E8.
  SVXSocLineupRows visitor = VisitorRows();
  visitor.m_rows[2] = visitor.m_rows[1];  // the line-up refuses a player twice
  EXPECT_EQ(m_mediator.ApplyStartersFromDialog(visitor, HomeRows(11), 0, nullptr), 0);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Cannot add starters segment. Please contact Corvalen about this error."});
  // What was made stays; the home line-up was not started.
  EXPECT_EQ(Shape(), "P1 E9 p12 p12");
}

TEST_F(SocLineupsTest, EditedLineupKeepsItsFirstPlayAndListsTheRestInReverse) {
  const std::vector<uint32_t>& h = m_homePlayers;
  ASSERT_EQ(EnterStarters({h[0], h[1], h[2]}), 1);
  ASSERT_EQ(EnterStarters(Lineup(m_visitor)), 1);
  // This pointer is read again after the edit, so the dialog must change the event in place and
  // not replace it.
  CTavrixEvent* homeLineup = FirstPeriod()->GetHeadEvent();
  // Clicking the line-up opens the dialog, which edits it: A, B, C.
  m_dialogs.m_onSubstitution = [&](CTavrixPeriod* period, const TTmID&, CVXSocSegment*) {
    SVXSocLineupRows home{TTmID(m_home), {Row(10, "G"), Row(3, "D"), Row(2, "MF")}};
    return m_mediator.ApplyStartersFromDialog(VisitorRows(), home, 1, period) ? platform::IDOK : platform::IDCANCEL;
  };
  EXPECT_EQ(m_mediator.ShowObject(homeLineup->GetHeadSegment()), 1);

  EXPECT_EQ(m_dialogs.Count("substitution dialog"), 1);
  std::string lineup;
  for (auto* play = homeLineup->GetHeadSegment(); play; play = dynamic_cast<CTavrixSegment*>(play->GetNext()))
    lineup += Who(play->GetPlayer(0).GetValue()) + " " + std::to_string(play->GetSubPlayType()) + " ";
  // H10 takes over the kept first play; the rows after it, H3 then H2, come out as H2 then H3.
  EXPECT_EQ(lineup, "H10 20 H2 22 H3 21 ");
  // Who left the line-up is no longer a starter; who joined it is, the
  // kept play's new player included.
  EXPECT_EQ(Cell(h[0], "STARTED") + Cell(h[0], "STARTED_GL") + Cell(h[1], "STARTED"), "000");
  EXPECT_EQ(Cell(h[10], "STARTED") + Cell(h[10], "STARTED_GL") + Cell(h[2], "STARTED") + Cell(h[3], "STARTED"),
            "1111");
  EXPECT_EQ(FileTree(), LiveTree());
}

TEST_F(SocLineupsTest, PreviousLineupsCopiedIntoTheNewPeriod) {
  // The expected text below is built for eleven players a side, so the home team needs its
  // eleventh here.
  StartGame(11);
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  m_mediator.UsePreviousStarters();

  CTavrixPeriod* second = dynamic_cast<CTavrixPeriod*>(FirstPeriod()->GetNext());
  ASSERT_TRUE(second);
  std::string copied;
  for (CTavrixEvent* event = second->GetHeadEvent(); event; event = dynamic_cast<CTavrixEvent*>(event->GetNext()))
    for (auto* play = event->GetHeadSegment(); play; play = dynamic_cast<CTavrixSegment*>(play->GetNext())) {
      auto* soccer = dynamic_cast<CVXSocSegment*>(play);
      copied += platform::Format("%d:%s:%d:%d ", event->GetEventType(), Who(play->GetPlayer(0).GetValue()).c_str(),
                                 play->GetSubPlayType(), soccer->GetTime().GetTotalSeconds());
    }
  std::string expected;
  // The home line-up (8) comes before the visitors' (9), as in the first period, and each copied
  // starter is dated 2700 seconds, the end of a 45-minute half.
  for (int team = 0; team < 2; ++team)
    for (int i = 0; i < 11; ++i)
      expected += platform::Format("%d:%s%d:%d:2700 ", team == 0 ? 8 : 9, team == 0 ? "H" : "V", i,
                                   PositionSubType((team == 0 ? m_homePlayers : m_visitorPlayers)[i]));
  EXPECT_EQ(copied, expected);
}

class SocInsertSubstitutionTest : public SocLineupsTest {
 protected:
  void SetUp() override {
    StartGame();
    // The fouls at 300, 600 and 1200 share one event, so inserting before the middle one leaves
    // plays on both sides of the cut.
    m_second = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[7]}, 600);
    ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[8]}, 1200));
    m_before = LiveTree();
    ClearLogs();
  }

  CVXSocSegment* m_second = nullptr;
  std::string m_before;
};

TEST_F(SocInsertSubstitutionTest, OkWithAChangedLineupSplitsTheEventAroundTheSubstitutions) {
  int dialogOpen = 0;
  m_dialogs.m_bLineupChanged = 1;
  m_dialogs.m_onInsert = [&](CTavrixPeriod* period, CVXSocSegment* placeholder) {
    // Read from inside the callback, because the value is back at 0 once InsertSubstitution
    // returns.
    dialogOpen = m_mediator.GetDialogOpen();
    const int applied = m_mediator.ApplySubstitutionsFromDialog(VisitorRows(), EditedHomeRows({{1, 10, "D"}}), 1,
                                                                period, placeholder, TTime(40, 0));
    return applied ? platform::IDOK : platform::IDCANCEL;
  };
  m_mediator.InsertSubstitution(m_second);

  EXPECT_EQ(m_dialogs.Count("insert substitution dialog"), 1);
  EXPECT_EQ(dialogOpen, 1);
  EXPECT_EQ(m_mediator.GetDialogOpen(), 0);
  // Shown 40:00 counting down in the first half: 5:00 played.
  EXPECT_EQ(Plays(SOC_PLAY_SUBSTITUTION, true), "H10>H1 21 @300");
  const std::string shape = Shape();
  EXPECT_EQ(shape.substr(shape.find("E1")), "E1 p5 E7 p6 E1 p5 p5");
  // The event before the second foul's is also the one after the first foul's, so a single event
  // lies between the two halves.
  EXPECT_EQ(m_second->GetParent()->GetPrev(), m_foul->GetParent()->GetNext());
  EXPECT_EQ(dynamic_cast<CVXSocEvent*>(m_second->GetParent())->GetGroup(), 1);
  EXPECT_EQ(dynamic_cast<CVXSocEvent*>(m_second->GetParent())->GetTeamid(), TTmID(m_home));
  EXPECT_EQ(FileTree(), LiveTree());
}

TEST_F(SocInsertSubstitutionTest, CancelLeavesTheGameAsItWas) {
  // No callback is set, so the fake dialog applies no rows. Whatever was put into the tree for the
  // dialog, the placeholder included, must be gone again afterwards.
  m_mediator.InsertSubstitution(m_second);
  EXPECT_EQ(m_dialogs.Count("insert substitution dialog"), 1);
  EXPECT_EQ(LiveTree(), m_before);
  EXPECT_EQ(FileTree(), m_before);
}

TEST_F(SocInsertSubstitutionTest, NothingBeforeTheFirstTwoEvents) {
  // The home line-up is the first event: nothing stands before it.
  m_mediator.InsertSubstitution(FirstPeriod()->GetHeadEvent()->GetHeadSegment());
  // This call passes the second event itself instead of a play in it. Both calls must be turned
  // away before a dialog opens.
  m_mediator.InsertSubstitution(dynamic_cast<ITavrixEditableObject*>(FirstPeriod()->GetHeadEvent()->GetNext()));
  EXPECT_EQ(m_dialogs.Count("insert substitution dialog"), 0);
  EXPECT_EQ(LiveTree(), m_before);
}

}  // namespace
