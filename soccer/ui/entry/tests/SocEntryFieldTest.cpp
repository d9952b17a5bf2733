// The quick-entry menus that a click on the field opens.
#include <algorithm>

#include "SocEntryBarFixture.h"
#include "soccer/sport/play/SocPlayCodes.h"

namespace soc_entry_testing {
namespace {

class SocFieldMenuTest : public SocEntryBarTest {
 protected:
  SocFieldMenuTest() { StartGame(); }

  // A click on the field in the region, answered by the scripted menus.
  void ClickField(int region, std::deque<std::string> answers) {
    m_menu.m_answers = std::move(answers);
    m_menu.m_menus.clear();
    Bar().SetFieldPoint(region, 900, 400);
    Bar().ShowFieldMenu(region, 0, 100, 100);
    EXPECT_TRUE(m_menu.m_answers.empty()) << "menus not shown";
  }
  const std::vector<std::string>& Menu(const std::string& title) {
    for (const auto& menu : m_menu.m_menus)
      if (menu.front() == title) return menu;
    ADD_FAILURE() << "no menu " << title;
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

TEST_F(SocFieldMenuTest, PlayerMenusListTheFieldFirstAndTheGoalkeeperLast) {
  ClickField(CVXSocDlgBarPlayEntry::kRegionShot, {""});
  const std::vector<std::string>& menu = Menu("Shot By:");
  ASSERT_EQ(menu.size(), 2u + 4 + 10 + 3 + 3);
  EXPECT_EQ(std::vector<std::string>(menu.begin(), menu.begin() + 6),
            (std::vector<std::string>{"Shot By:", "-", "Kick (x)", "Header", "Penalty Kick (off)", "-"}));
  const std::vector<std::string> field(menu.begin() + 6, menu.begin() + 16);
  for (int jersey = 2; jersey <= 11; ++jersey) EXPECT_TRUE(Lists(field, platform::Format("%d ", jersey))) << jersey;
  const std::vector<std::string> rest(menu.begin() + 16, menu.end());
  ASSERT_EQ(rest.size(), 6u);
  EXPECT_EQ(rest[0], "-");
  EXPECT_EQ(platform::ToUpper(rest[1]), "1 ANN KEEPER");  // the goalkeeper between separators
  EXPECT_EQ(rest[2], "-");
  EXPECT_EQ(rest[3].substr(0, 3), "12 ");  // the substitutes by jersey
  EXPECT_EQ(rest[4].substr(0, 3), "13 ");
  EXPECT_EQ(rest[5].substr(0, 3), "TM ");
  EXPECT_EQ(PlayCount(), 2 * kLineupSize);  // dismissed: nothing entered
}

TEST_F(SocFieldMenuTest, APenaltyKickClickIsAShotUntilPenaltyKickIsChosen) {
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

TEST_F(SocFieldMenuTest, TheBlockerIsOfTheOtherTeamAndNoAssistantTwice) {
  ClickField(CVXSocDlgBarPlayEntry::kRegionShot, {"10 ", "Block", ""});
  EXPECT_TRUE(Lists(Menu("Blocked By:"), "1 Bea"));
  EXPECT_FALSE(Lists(Menu("Blocked By:"), "1 Ann"));
  Bar().OnCancel();

  ClickField(CVXSocDlgBarPlayEntry::kRegionShot, {"10 ", "Goal", "8 ", "9 "});
  EXPECT_EQ(m_menu.Titles(), (std::vector<std::string>{"Shot By:", "Shot Result:", "Assist 1 By:", "Assist 2 By:"}));
  EXPECT_EQ(std::vector<std::string>(Menu("Assist 1 By:").begin(), Menu("Assist 1 By:").begin() + 4),
            (std::vector<std::string>{"Assist 1 By:", "-", "None", "-"}));
  EXPECT_FALSE(Lists(Menu("Assist 1 By:"), "10 "));
  EXPECT_TRUE(Lists(Menu("Assist 1 By:"), "8 "));
  EXPECT_FALSE(Lists(Menu("Assist 2 By:"), "10 "));
  EXPECT_FALSE(Lists(Menu("Assist 2 By:"), "8 "));
  EXPECT_TRUE(Lists(Menu("Assist 2 By:"), "9 "));

  // A goal of the goalkeeper: no separators are left around him.
  ClickField(CVXSocDlgBarPlayEntry::kRegionShot, {"1 ", "Goal", ""});
  const std::vector<std::string>& assists = Menu("Assist 1 By:");
  EXPECT_FALSE(Lists(assists, "1 "));
  EXPECT_EQ(std::adjacent_find(assists.begin(), assists.end(),
                               [](const std::string& a, const std::string& b) { return a == "-" && b == "-"; }),
            assists.end());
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
