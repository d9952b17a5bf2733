// "Select Report(s)" and "Print Shot Chart" driven by clicks on a game open
// for play-by-play entry: what they offer at start, how their controls follow
// the clicks, and what "&View" writes and stores.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"
#include "soccer/ui/reportselect/SocDlgPrintSelect.h"
#include "soccer/ui/reportselect/SocDlgPrintShotChart.h"
#include "tests/support/LeakCheckWithoutTls.h"

namespace {

namespace fs = std::filesystem;
using platform::Format;
using testing_support::FindControl;

// The dialogs give each control its number as object name, so the id is looked up as text: 1537
// becomes "1537".
template <typename Control>
Control* Find(const QWidget& dialog, int id) {
  return FindControl<Control>(dialog, std::to_string(id).c_str());
}

// The texts come in row order, which for the sorting lists is alphabetical. With selectedOnly the
// unselected rows are left out.
std::vector<std::string> Texts(const QListWidget* list, bool selectedOnly = false) {
  std::vector<std::string> texts;
  for (int row = 0; row < list->count(); ++row)
    if (!selectedOnly || list->item(row)->isSelected()) texts.push_back(list->item(row)->text().toStdString());
  return texts;
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Clicks a list item.
void ClickItem(QListWidget* list, const std::string& text) {
  // The text must match one item exactly, so "Box Score" does not also find "Box Score Official".
  // A click toggles an item in the multi-selection lists; a second one takes the selection back.
  const QList<QListWidgetItem*> found = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << text;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
}

class ReportSelectDialogsTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  // The Qt application has to exist before any widget is built. The settings go to an ini file
  // under the test's own root, so each test starts without the choices another one stored.
  ReportSelectDialogsTest() {
    testing_support::TestApplication();
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  }
  // The ini path is static and would outlive the fixture, so it is reset here.
  ~ReportSelectDialogsTest() override { platform::AppProfile::SetIniPath({}); }

  // The running test's name, used to give each screenshot its own file name.
  static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  // The texts of the message boxes recorded so far, oldest first. They add up over a test until
  // m_prompt is cleared.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : m_prompt->m_boxes) texts.push_back(box.text);
    return texts;
  }
  static fs::path Common() { return GTavrixNameGenerator::GetCommonTavrixAppPath(); }

  CVXSocRecordFactory m_factory;
};

TEST_F(ReportSelectDialogsTest, SelectReportsRestoresTheLastChoiceAndItsOptions) {
  // Of the three stored entries, 100 and 200 match "Box Score" and "Play by Play"; "abc" matches
  // no report and must do no harm. The page break option is stored without the combined one, to
  // show that the second box keeps its check while it is disabled.
  CVxRegistry().SetInGamePrintOutsSelections("100,200,abc");
  CVxRegistry().PoSetCombinedPageBreakOption(1);
  CVXSocDlgPrintSelect dialog;
  dialog.show();
  auto* reports = Find<QListWidget>(dialog, CVXSocDlgPrintSelect::IDC_REPORTS);
  EXPECT_EQ(Texts(reports), (std::vector<std::string>{"Box Score", "Box Score Official", "Play by Play", "Short Box"}));
  EXPECT_EQ(Texts(reports, true), (std::vector<std::string>{"Box Score", "Play by Play"}));
  EXPECT_TRUE(Find<QPushButton>(dialog, CVXSocDlgPrintSelect::IDC_VIEW)->isEnabled());
  auto* combined = Find<QCheckBox>(dialog, CVXSocDlgPrintSelect::IDC_COMBINED);
  auto* breaks = Find<QCheckBox>(dialog, CVXSocDlgPrintSelect::IDC_PAGE_BREAKS);
  EXPECT_FALSE(combined->isChecked());
  EXPECT_TRUE(breaks->isChecked()) << "kept while disabled";
  EXPECT_FALSE(breaks->isEnabled());
  // The click goes through the toggled connection, while the state checked before it was set by
  // OnInitDialog.
  Click(combined);
  EXPECT_TRUE(breaks->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(dialog, CVXSocDlgPrintSelect::IDC_PRINT_SETUP)->isVisible());
  testing_support::SaveScreenshot(dialog, "ReportSelectDialogsTest." + Name());

  // Cancel stores the two check boxes alone.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  // The click on the combined box was stored by Escape. The report choice still reads as it was
  // set, "abc" included, so cancelling did not rewrite it.
  EXPECT_EQ(CVxRegistry().PoGetCombinedFileOption(), 1);
  std::string choice;
  CVxRegistry().GetInGamePrintOutsSelections(choice);
  EXPECT_EQ(choice, "100,200,abc");
}

// Two reports are clicked in the reverse of their list order. The pages, the index and the stored
// choice are then checked.
TEST_F(ReportSelectDialogsTest, SelectReportsViewWritesTheClickedReportsInListOrder) {
  CVXSocDlgPrintSelect dialog;
  dialog.show();
  auto* reports = Find<QListWidget>(dialog, CVXSocDlgPrintSelect::IDC_REPORTS);
  auto* view = Find<QPushButton>(dialog, CVXSocDlgPrintSelect::IDC_VIEW);
  // Nothing is stored yet, so no row is selected and View starts disabled.
  EXPECT_FALSE(view->isEnabled());
  ClickItem(reports, "Short Box");
  ClickItem(reports, "Box Score Official");
  ASSERT_TRUE(view->isEnabled());
  Click(view);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(fs::exists(Common() / Format("boxoff_%u.html", m_comp)));
  EXPECT_TRUE(fs::exists(Common() / Format("shbox_%u.html", m_comp)));
  EXPECT_TRUE(fs::exists(Common() / "index.html"));
  std::string choice;
  CVxRegistry().GetInGamePrintOutsSelections(choice);
  // The ids follow the list, where "Box Score Official" (102) stands above "Short Box" (101),
  // although "Short Box" was clicked first.
  EXPECT_EQ(choice, "102,101");
}

TEST_F(ReportSelectDialogsTest, SelectReportsWithNothingSelectedSaysSo) {
  CVXSocDlgPrintSelect dialog;
  dialog.show();
  auto* reports = Find<QListWidget>(dialog, CVXSocDlgPrintSelect::IDC_REPORTS);
  ClickItem(reports, "Box Score");
  // The second click deselects the report again, which leaves View enabled with nothing selected.
  ClickItem(reports, "Box Score");
  auto* view = Find<QPushButton>(dialog, CVXSocDlgPrintSelect::IDC_VIEW);
  ASSERT_TRUE(view->isEnabled()) << "any change of the selection enables it";
  Click(view);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"No Report Selected"}));
  // View returned false, so OnView did not accept the dialog.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(fs::exists(Common() / "index.html"));
}

TEST_F(ReportSelectDialogsTest, ShotChartStartsInTeamModeWithTheOpenPeriod) {
  // With two regular periods the list also offers two overtimes, four entries in all; only the
  // open period 1 starts selected.
  Execute(Format("UPDATE COMPETITIONS SET NUMPERIODS = 2 WHERE COMPID = %u", m_comp));
  // The ampersand tests the doubling in the captions. The change is made in the database, so
  // UpdateTeams must follow for the open game to take it up before the dialog reads the captions.
  Execute(Format("UPDATE TEAMS SET ABBREV = 'A&M' WHERE TMID = %u", m_home));
  ASSERT_EQ(Game()->UpdateTeams(), 1);
  CVXSocDlgPrintShotChart dialog;
  dialog.show();
  auto* periods = Find<QListWidget>(dialog, CVXSocDlgPrintShotChart::IDC_PERIODS);
  EXPECT_EQ(Texts(periods), (std::vector<std::string>{"Period 1", "Period 2", "OT 1", "OT 2"}));
  EXPECT_EQ(Texts(periods, true), (std::vector<std::string>{"Period 1"}));
  EXPECT_EQ(Find<QRadioButton>(dialog, CVXSocDlgPrintShotChart::IDC_HOME_ONLY)->text(), "A&&M Only");
  EXPECT_EQ(Find<QRadioButton>(dialog, CVXSocDlgPrintShotChart::IDC_VISITOR_ALL)->text(), "ABC All Players");
  EXPECT_TRUE(Find<QPushButton>(dialog, CVXSocDlgPrintShotChart::IDC_TEAM)->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(dialog, CVXSocDlgPrintShotChart::IDC_BOTH_TEAMS)->isChecked());
  // This button is checked although its group is hidden: both groups have a starting choice from
  // the beginning.
  EXPECT_TRUE(Find<QRadioButton>(dialog, CVXSocDlgPrintShotChart::IDC_HOME_ALL)->isChecked());
  EXPECT_TRUE(Find<QGroupBox>(dialog, CVXSocDlgPrintShotChart::IDC_TEAM_GROUP)->isVisible());
  EXPECT_FALSE(Find<QGroupBox>(dialog, CVXSocDlgPrintShotChart::IDC_INDIVIDUAL_GROUP)->isVisible());
  testing_support::SaveScreenshot(dialog, "ReportSelectDialogsTest." + Name());

  QTest::keyClick(&dialog, Qt::Key_Escape);
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible()) << "only Done closes it";
  // Done calls QDialog::done directly, so it closes the dialog where Escape and Enter, ending in
  // the empty reject and accept, did not.
  Click(Find<QPushButton>(dialog, CVXSocDlgPrintShotChart::IDC_DONE));
  EXPECT_FALSE(dialog.isVisible());
}

// Follows one dialog through individual mode, a refusal for want of a player, a refusal for want
// of a period, and the all-periods box. The steps build on each other, so their order matters.
TEST_F(ReportSelectDialogsTest, ShotChartPlayersPeriodsAndRefusals) {
  CVXSocDlgPrintShotChart dialog;
  dialog.show();
  Click(Find<QPushButton>(dialog, CVXSocDlgPrintShotChart::IDC_INDIVIDUAL));
  EXPECT_FALSE(Find<QGroupBox>(dialog, CVXSocDlgPrintShotChart::IDC_TEAM_GROUP)->isVisible());
  auto* players = Find<QListWidget>(dialog, CVXSocDlgPrintShotChart::IDC_PLAYERS);
  // "Home All Players" is the starting choice of the individual group, so there is no player to
  // pick yet.
  EXPECT_FALSE(players->isEnabled());
  // One click fills the list with the visitor's players, enables it, and clears "Home All
  // Players".
  Click(Find<QRadioButton>(dialog, CVXSocDlgPrintShotChart::IDC_VISITOR_SINGLE));
  EXPECT_TRUE(players->isEnabled());
  const std::vector<std::string> listed = Texts(players);
  EXPECT_EQ(listed.size(), m_visitorPlayers.size()) << "every roster player, not the team";
  EXPECT_FALSE(Find<QRadioButton>(dialog, CVXSocDlgPrintShotChart::IDC_HOME_ALL)->isChecked());
  testing_support::SaveScreenshot(dialog, "ReportSelectDialogsTest." + Name());

  auto* view = Find<QPushButton>(dialog, CVXSocDlgPrintShotChart::IDC_VIEW);
  // The list is filled but no player is selected, so the chart is refused. The periods are stored
  // all the same, as the check of "1" shows.
  Click(view);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"You must select a player."}));
  std::string periods;
  CVxRegistry().PoGetSelPeriodsArray(periods, "");
  EXPECT_EQ(periods, "1");

  // Going back to all players empties the list as well as disabling it, so no earlier player can
  // be left selected.
  Click(Find<QRadioButton>(dialog, CVXSocDlgPrintShotChart::IDC_HOME_ALL));
  EXPECT_EQ(players->count(), 0);
  EXPECT_FALSE(players->isEnabled());

  auto* all = Find<QCheckBox>(dialog, CVXSocDlgPrintShotChart::IDC_ALL_PERIODS);
  auto* list = Find<QListWidget>(dialog, CVXSocDlgPrintShotChart::IDC_PERIODS);
  // Period 1 was selected from the start, so this click deselects it and leaves no period chosen.
  ClickItem(list, "Period 1");
  // Drops the earlier refusal, so that the next comparison sees only the new message.
  m_prompt->Clear();
  Click(view);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"You must select at lest one period"}));
  Click(all);
  EXPECT_FALSE(list->isEnabled());
  // The second click enables the list again but does not bring back the empty selection from
  // before; both periods stay selected.
  Click(all);
  EXPECT_TRUE(list->isEnabled());
  EXPECT_EQ(Texts(list, true), (std::vector<std::string>{"Period 1", "Period 2"}));
}

// Home Only is clicked without changing the mode, as the dialog starts with the team charts. View
// must write the page and its picture and leave the dialog open.
TEST_F(ReportSelectDialogsTest, ShotChartViewWritesTheChartAndStaysOpen) {
  CVXSocDlgPrintShotChart dialog;
  dialog.show();
  Click(Find<QRadioButton>(dialog, CVXSocDlgPrintShotChart::IDC_HOME_ONLY));
  QTest::keyClicks(Find<QLineEdit>(dialog, CVXSocDlgPrintShotChart::IDC_TITLE1), "Semi-final");
  Click(Find<QPushButton>(dialog, CVXSocDlgPrintShotChart::IDC_VIEW));
  // The message is shown on failure only if there is one, because front() on an empty vector is
  // undefined.
  EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? "" : Messages().front());
  const fs::path folder = GTavrixNameGenerator::GetShotChartPath();
  // The files are named after the home team's number, not the game's, as the pages of "Select
  // Report(s)" are.
  EXPECT_TRUE(fs::exists(folder / Format("sc_tm1_%u.html", m_home)));
  EXPECT_TRUE(fs::exists(folder / Format("sc_tm1_%u.jpeg", m_home)));
  std::vector<uint32_t> ids;
  CVxRegistry().PoGetRepIdArray(ids, "");
  EXPECT_EQ(ids, std::vector<uint32_t>{601});
  EXPECT_TRUE(dialog.isVisible());
  // The choice is gathered anew on each click, so the dialog can be used again without being
  // reopened.
  Click(Find<QPushButton>(dialog, CVXSocDlgPrintShotChart::IDC_VIEW));
  EXPECT_TRUE(dialog.isVisible()) << "a second View works too";
}

}  // namespace
