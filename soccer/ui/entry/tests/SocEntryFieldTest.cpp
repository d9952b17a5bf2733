// The quick-entry menus that a click on the field opens, through the bar:
// what each answer enters (the menus' own rules are FieldMenusTest's).
#include <algorithm>

#include "SocEntryBarFixture.h"
#include "soccer/sport/play/SocPlayCodes.h"

namespace soc_entry_testing {
namespace {

// The constructor enters both line-ups, which leaves 2 * kLineupSize plays in the document: the
// count a test expects again after a click that enters nothing.
class SocFieldMenuTest : public SocEntryBarTest {
 protected:
  SocFieldMenuTest() { StartGame(); }

  // A click on the field in the region, answered by the scripted menus.
  void ClickField(int region, std::deque<std::string> answers) {
    // The recorded menus are cleared so that a second click in the same test is checked on its
    // own. Answers left over at the end mean that fewer menus opened than were scripted.
    m_menu.m_answers = std::move(answers);
    m_menu.m_menus.clear();
    // The point goes in before the menu opens, because an answer can enter the play at once and
    // that play carries the point.
    Bar().SetFieldPoint(region, 900, 400);
    Bar().ShowFieldMenu(region, 0, 100, 100);
    EXPECT_TRUE(m_menu.m_answers.empty()) << "menus not shown";
  }
  const std::vector<std::string>& Menu(const std::string& title) {
    // A menu's first string is its title. The first match wins, so the second of two menus with
    // the same title has to be read by index.
    for (const auto& menu : m_menu.m_menus)
      if (menu.front() == title) return menu;
    ADD_FAILURE() << "no menu " << title;
    // Static, so that the reference returned after the failure stays valid.
    static const std::vector<std::string> none;
    return none;
  }
  // An item of the menu begins with the text.
  static bool Lists(const std::vector<std::string>& menu, const std::string& item) {
    return std::any_of(menu.begin(), menu.end(), [&](const std::string& text) { return text.rfind(item, 0) == 0; });
  }
};

TEST_F(SocFieldMenuTest, WithPopupsOffAClickOnlySetsThePlayAndItsPoint) {
  CVxRegistry().SetUsePopUpMenus(0);
  MakeBar();
  Bar().SetFieldPoint(CVXSocDlgBarPlayEntry::kRegionCornerKick, 120, 80);
  Bar().ShowFieldMenu(CVXSocDlgBarPlayEntry::kRegionCornerKick, 0, 100, 100);
  EXPECT_TRUE(m_menu.m_menus.empty());
  EXPECT_EQ(Bar().GetPlayPair(), TPlayTuple(SOC_PLAY_CORNER_KICK, SOC_SUB_NONE));
  EXPECT_EQ(Bar().GetCoordinates(), TPlayTuple(120, 80));
  EXPECT_EQ(PlayCount(), 2 * kLineupSize);
}

TEST_F(SocFieldMenuTest, APenaltyKickClickIsAShotUntilPenaltyKickIsChosen) {
  // The first answer picks shirt 10 and the empty one dismisses the results, so no play is entered
  // and the pair stays a wide shot.
  ClickField(CVXSocDlgBarPlayEntry::kRegionPenaltyKick, {"10 ", ""});
  EXPECT_EQ(m_menu.Titles(), (std::vector<std::string>{"Shot By:", "Shot Result:"}));
  EXPECT_TRUE(Lists(Menu("Shot By:"), "Penalty Kick"));  // offered for this region
  EXPECT_EQ(Bar().GetPlayPair(), TPlayTuple(SOC_PLAY_SHOT, SOC_SUB_WIDE));
  EXPECT_EQ(PlayCount(), 2 * kLineupSize);

  ClickField(CVXSocDlgBarPlayEntry::kRegionPenaltyKick, {"Penalty Kick", "10 ", "Goalie Save"});
  EXPECT_EQ(m_menu.Titles(), (std::vector<std::string>{"Shot By:", "Shot By:", "Penalty Kick Result:"}));
  EXPECT_TRUE(Lists(m_menu.m_menus[1], "Penalty Kick (x)"));
  EXPECT_EQ(LastPlayText(), "8 11 [H9 - - -]");
  EXPECT_EQ(LastPlay()->GetCoordinates(), TPlayTuple(900, 400));
}

TEST_F(SocFieldMenuTest, ShotResults) {
  // Shirt 10 reads back as H9, since the names count from 0. A block puts visitor 5 in the third
  // slot (V4), a goal its assists 8 and 9 in the third and fourth (H7 H8), and an own goal has the
  // team (HTM) in place of the chosen shooter.
  const struct {
    std::deque<std::string> answers;
    const char* play;
  } cases[] = {
      {{"10 ", "Post"}, "2 3 [H9 - - -]"},
      {{"10 ", "Team Save"}, "2 6 [H9 - - -]"},
      {{"10 ", "Block", "5 "}, "3 25 [H9 - V4 -]"},
      {{"10 ", "Goal", "8 ", "9 "}, "7 7 [H9 - H7 H8]"},
      {{"Header", "10 ", "Goal", ""}, "7 8 [H9 - - -]"},  // a dismissed assist still enters the goal
      {{"10 ", "Goal", "None"}, "7 7 [H9 - - -]"},
      {{"10 ", "Own Goal"}, "7 9 [HTM - - -]"},
  };
  for (const auto& test : cases) {
    ClickField(CVXSocDlgBarPlayEntry::kRegionShot, test.answers);
    EXPECT_EQ(LastPlayText(), test.play);
  }
}

TEST_F(SocFieldMenuTest, ACornerKickMenuEntersTheCornerKick) {
  ClickField(CVXSocDlgBarPlayEntry::kRegionCornerKick, {"7 "});
  EXPECT_EQ(m_menu.Titles(), std::vector<std::string>{"Corner Kick By:"});
  EXPECT_EQ(LastPlayText(), "4 25 [H6 - - -]");
  ClickField(CVXSocDlgBarPlayEntry::kRegionCornerKick, {""});  // dismissed: Enter stays disabled
  EXPECT_EQ(PlayCount(), 2 * kLineupSize + 1);
}

}  // namespace
}  // namespace soc_entry_testing
