// The field's quick-entry menus over a bar that records what they press and
// fill, in a game with both line-ups on the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/text/Text.h"
#include "soccer/sport/field/FieldMenus.h"
#include "soccer/sport/mediator/testing/InGamePbpView.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"
#include "soccer/sport/menus/testing/MenuScript.h"
#include "soccer/sport/play/SocPlayCodes.h"

namespace {

// The bar's side in memory: the menus answered by a script, the buttons
// pressed and the players put into cells kept in one log.
class CMemoryFieldMenuBar : public IVXSocFieldMenuBar {
 public:
  int64_t TrackMenu(const VXSocMenuItems& items) override { return m_script.Answer(items); }
  void ClickButton(int control) override {
    // Buttons outside this map leave the play as it was, so after 1049 and 1546 GetPlay still
    // answers SOC_PLAY_SHOT.
    static const std::map<int, int32_t> kPlays = {
        {1049, SOC_PLAY_SHOT}, {1051, SOC_PLAY_CORNER_KICK}, {1547, SOC_PLAY_PENALTY_KICK}};
    if (const auto play = kPlays.find(control); play != kPlays.end()) m_nPlay = play->second;
    m_log.push_back(std::to_string(control));
  }
  int32_t GetPlay() const override { return m_nPlay; }
  void SetPlayPoint(int32_t x, int32_t y) override { m_log.push_back(platform::Format("point %d %d", x, y)); }
  void FocusCell(eCell cell) override { m_log.push_back("focus " + std::to_string(cell)); }
  void PutPlayer(eCell cell, uint32_t player) override {
    m_cells[cell] = player;
    // The number is the cell's eCell value, so H8 as second assistant is logged as "2=H8". m_who
    // has to be set before a cell is filled, since calling an empty std::function throws.
    m_log.push_back(std::to_string(cell) + "=" + m_who(player));
  }
  uint32_t GetResolvedPlayer(eCell cell) const override {
    const auto found = m_cells.find(cell);
    // 0 stands for a cell not filled yet. Click does not reset the cells, so a player put in by
    // one click is still there in the next.
    return found == m_cells.end() ? 0 : found->second;
  }
  void FinishMenus(bool enter) override { m_log.push_back(enter ? "enter" : "no entry"); }

  CVXSocMenuScript m_script;
  std::vector<std::string> m_log;
  std::function<std::string(uint32_t)> m_who;

 private:
  int32_t m_nPlay = 0;
  std::map<eCell, uint32_t> m_cells;
};

// Runs the menus against the fixture's mediator and the scripted bar. The view's registration is
// declared after the view and so is destroyed before it, and m_bar precedes m_menus, which keeps a
// reference to it. The starters are entered in the constructor's body, when these members already
// exist.
class FieldMenusTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  FieldMenusTest() {
    m_bar.m_who = [this](uint32_t player) { return Who(player); };
    EXPECT_EQ(EnterBothStarters(), 1);
  }

  // The log of a click in the region answered in order.
  std::string Click(int region, std::deque<std::string> answers) {
    m_bar.m_log.clear();
    m_bar.m_script.m_menus.clear();
    m_bar.m_script.m_answers = std::move(answers);
    m_menus.Show(region);
    // An answer left over means that the flow opened fewer menus than the case expects, which the
    // log alone might not show.
    EXPECT_TRUE(m_bar.m_script.m_answers.empty()) << "menus not shown";
    return platform::Join(m_bar.m_log, " ");
  }
  // Finds the last click's first menu whose first entry is the title. The reference points into
  // the script's list, which the next Click clears, so it must not be used after one. A missing
  // title fails the test and yields an empty list.
  const std::vector<std::string>& Menu(const std::string& title) {
    for (const auto& menu : m_bar.m_script.m_menus)
      if (menu.front() == title) return menu;
    ADD_FAILURE() << "no menu " << title;
    static const std::vector<std::string> none;
    return none;
  }
  // An item of the menu begins with the text.
  static bool Lists(const std::vector<std::string>& menu, const std::string& item) {
    // Matches the start only, so the space in "1 " matters: it finds jersey 1 and passes over 10
    // to 13.
    return std::any_of(menu.begin(), menu.end(), [&](const std::string& text) { return text.rfind(item, 0) == 0; });
  }

  soc_mediator_testing::InGamePbpView m_inGameView{m_mediator, m_homeInGame, m_visitorInGame};
  CTavrixPlaybyPlayMediator::ViewRegistration m_inGameViewInstalled{
      CVXSocPlaybyPlayMediator::InstallSocView(&m_inGameView)};
  CMemoryFieldMenuBar m_bar;
  CVXSocFieldMenus m_menus{m_bar};
};

TEST_F(FieldMenusTest, AClickPressesTheButtonOfItsRegionAtItsPoint) {
  const struct {
    int region;
    const char* log;
  } cases[] = {{kRegionShot, "point 5 6 1049"},         {kRegionBlockedShot, "point 5 6 1050"},
               {kRegionCornerKick, "point 5 6 1051"},   {kRegionGoal, "point 5 6 1546"},
               {kRegionPenaltyKick, "point 5 6 1547"},  {0, "point 5 6"}};
  for (const auto& c : cases) {
    m_bar.m_log.clear();
    m_menus.SetFieldPoint(c.region, 5, 6);
    EXPECT_EQ(platform::Join(m_bar.m_log, " "), c.log) << c.region;
  }
  EXPECT_EQ(Click(0, {}), "");  // a click outside the regions opens no menu
}

// The menu that is dismissed decides how the flow ends: without a shooter or a result the log
// closes with "no entry", while a dismissed assist or corner kick menu still closes with "enter".
// After a kick or header, Goal presses 1546 and then 1065, or 1066 for the header. A blocker goes
// into cell 1, like the first assistant.
TEST_F(FieldMenusTest, EachAnswerPressesItsButtonsAndFillsTheCells) {
  const struct {
    int region;
    // One answer a menu, an empty one dismissing it. Header and Penalty Kick bring the shooter
    // menu up again, so those cases need a further answer for the player.
    std::deque<std::string> answers;
    // Jerseys are one above the index in the log, so "10 " gives H9, and "5 " among the visitors
    // gives V4.
    const char* log;
  } cases[] = {
      {kRegionShot, {""}, "1049 1049 no entry"},
      {kRegionShot, {"10 ", "Post"}, "1049 1049 0=H9 1553 enter"},
      {kRegionShot, {"10 ", "Team Save"}, "1049 1049 0=H9 1064 enter"},
      {kRegionShot, {"10 ", "Goalie Save"}, "1049 1049 0=H9 1063 enter"},
      {kRegionShot, {"10 ", ""}, "1049 1049 0=H9 no entry"},
      {kRegionShot, {"10 ", "Block", "5 "}, "1049 1049 0=H9 1050 1=V4 enter"},
      {kRegionShot, {"10 ", "Goal", "8 ", "9 "}, "1049 1049 0=H9 1546 1065 1=H7 2=H8 enter"},
      {kRegionShot, {"Header", "10 ", "Goal", ""}, "1049 1049 1049 0=H9 1546 1066 enter"},
      {kRegionShot, {"10 ", "Goal", "None"}, "1049 1049 0=H9 1546 1065 focus 1 enter"},
      {kRegionShot, {"10 ", "Own Goal"}, "1049 1049 0=H9 1546 1067 enter"},
      {kRegionPenaltyKick, {"10 ", ""}, "1547 1049 0=H9 no entry"},
      {kRegionPenaltyKick, {"Penalty Kick", "10 ", "Goalie Save"}, "1547 1049 1547 0=H9 1073 enter"},
      {kRegionPenaltyKick, {"Penalty Kick", "10 ", "Goal"}, "1547 1049 1547 0=H9 1072 enter"},
      {kRegionCornerKick, {"7 "}, "1051 0=H6 enter"},
      {kRegionCornerKick, {""}, "1051 enter"},
  };
  for (const auto& c : cases) EXPECT_EQ(Click(c.region, c.answers), c.log) << platform::Join({c.answers.begin(), c.answers.end()}, ",");
}

TEST_F(FieldMenusTest, PlayerMenusListTheFieldFirstAndTheGoalkeeperLast) {
  Click(kRegionShot, {""});
  const std::vector<std::string>& menu = Menu("Shot By:");
  // Title and separator, three leading items with their separator, jerseys 2 to 11, the goalkeeper
  // between two separators, then 12, 13 and the team player: 22 entries.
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

  Click(kRegionPenaltyKick, {"Penalty Kick", ""});
  EXPECT_TRUE(Lists(m_bar.m_script.m_menus[0], "Penalty Kick"));  // offered for this region
  EXPECT_TRUE(Lists(m_bar.m_script.m_menus[1], "Penalty Kick (x)"));
}

TEST_F(FieldMenusTest, TheBlockerIsOfTheOtherTeamAndNoAssistantTwice) {
  Click(kRegionShot, {"10 ", "Block", ""});
  // Both goalkeepers wear 1, so their names tell the teams apart: the shooter is a home player,
  // and the blockers offered are visitors.
  EXPECT_TRUE(Lists(Menu("Blocked By:"), "1 Bea"));
  EXPECT_FALSE(Lists(Menu("Blocked By:"), "1 Ann"));

  Click(kRegionShot, {"10 ", "Goal", "8 ", "9 "});
  EXPECT_EQ(m_bar.m_script.Titles(),
            (std::vector<std::string>{"Shot By:", "Shot Result:", "Assist 1 By:", "Assist 2 By:"}));
  EXPECT_EQ(std::vector<std::string>(Menu("Assist 1 By:").begin(), Menu("Assist 1 By:").begin() + 4),
            (std::vector<std::string>{"Assist 1 By:", "-", "None", "-"}));
  EXPECT_FALSE(Lists(Menu("Assist 1 By:"), "10 "));
  EXPECT_TRUE(Lists(Menu("Assist 1 By:"), "8 "));
  EXPECT_FALSE(Lists(Menu("Assist 2 By:"), "10 "));
  EXPECT_FALSE(Lists(Menu("Assist 2 By:"), "8 "));
  EXPECT_TRUE(Lists(Menu("Assist 2 By:"), "9 "));

  // A goal of the goalkeeper: no separators are left around him.
  Click(kRegionShot, {"1 ", "Goal", ""});
  const std::vector<std::string>& assists = Menu("Assist 1 By:");
  EXPECT_FALSE(Lists(assists, "1 "));
  // Leaving out the goalkeeper must not put his two separators side by side; adjacent_find returns
  // end() when there is no such pair.
  EXPECT_EQ(std::adjacent_find(assists.begin(), assists.end(),
                               [](const std::string& a, const std::string& b) { return a == "-" && b == "-"; }),
            assists.end());
}

}  // namespace
