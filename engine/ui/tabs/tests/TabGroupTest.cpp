/*
 * Tests the tab group's two layouts, its disabled tabs, nesting, and a tab bar put into a page
 * sheet. MakeGroup builds a window with a group and simple panes that remember the rectangle they
 * were given, so a test can check both where a pane was put and whether it is visible. Tabs are
 * worked with real mouse and key events. The settings go to an ini file in a temporary folder,
 * which the fixture sets up before each test and lets go of afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <memory>
#include <vector>

#include "engine/foundation/settings/VxRegistry.h"
#include "engine/ui/tabs/PageSheet.h"
#include "engine/ui/tabs/TabListGroup.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

// A pane that shows its name and where it was put.
class CPane : public QLabel, public ITavrixWindow {
 public:
  CPane(const QString& name, QWidget* parent) : QLabel("Pane " + name, parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box);
    // Starts explicitly hidden, so that showing the window does not show the pane with it. Only
    // the group's calls make it visible.
    hide();
  }
  void SetRectangle(const Rect& rectangle) override {
    m_rect = rectangle;
    setGeometry(rectangle.left, rectangle.top, rectangle.right - rectangle.left, rectangle.bottom - rectangle.top);
  }
  int VXShowWindow(int show) override {
    // Read before the change, because the caller gets the previous visibility.
    const int was = isVisible();
    setVisible(show != 0);
    return was;
  }
  void SetFocus() override { setFocus(); }
  Rect m_rect;
};

// A base class is constructed before the fixture's members. That puts the QApplication in place
// before m_window, which as a QWidget needs one.
struct SWithApplication {
  SWithApplication() { testing_support::TestApplication(); }
};

class TabGroupTest : public ::testing::Test, private SWithApplication {
 protected:
  TabGroupTest() {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    m_window.resize(420, 340);
  }
  // The destructor body runs before m_root is destroyed, so the profile stops pointing into the
  // folder while the folder still exists.
  ~TabGroupTest() override {
    platform::AppProfile::SetIniPath({});
    platform::AppProfile::SetAppName("");
  }

  // A group at (10, 10) of 400 x height holding panes named A, B, C...
  void MakeGroup(int panes, int height = 300) {
    m_group = std::make_unique<CTavrixTabListGroup>(&m_window);
    for (int pane = 0; pane < panes; ++pane) {
      m_panes.push_back(std::make_unique<CPane>(QString(QChar('A' + pane)), &m_window));
      m_group->AddList(m_panes.back().get(), QString("Team %1").arg(QChar('A' + pane)));
    }
    // The geometry has to be set before InitializeGroup, which works out the page from it.
    // setGeometry alone does not move the panes.
    m_group->setGeometry(10, 10, 400, height);
    m_group->InitializeGroup();
    m_window.show();
    EXPECT_TRUE(testing_support::AwaitExposed(&m_window));
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const auto& pane : m_panes) shown.push_back(pane->isVisible());
    return shown;
  }
  // The tab's rectangle is in the bar's own coordinates, and so is the click position. A disabled
  // tab can be clicked in the same way.
  void ClickTab(int tab) { QTest::mouseClick(m_group.get(), Qt::LeftButton, Qt::NoModifier, m_group->tabRect(tab).center()); }

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
  QWidget m_window;
  std::vector<std::unique_ptr<CPane>> m_panes;  // outlive the group, which does not own them
  std::unique_ptr<CTavrixTabListGroup> m_group;
};

TEST_F(TabGroupTest, AllPanesShareTheStripTheLastAddedOnTop) {
  MakeGroup(3);
  EXPECT_EQ(m_group->ShowAllLists(), kTeamViewAll);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(m_group->isVisible());
  // Three panes share 300 pixels, 100 each from top 10. The strips fill from the bottom up: the
  // last pane is at 10, the second at 110 and the first at 210.
  EXPECT_EQ(m_panes[2]->m_rect.top, 10);
  EXPECT_EQ(m_panes[1]->m_rect.top, 110);
  EXPECT_EQ(m_panes[0]->m_rect.top, 210);
  EXPECT_EQ(m_panes[0]->m_rect.bottom - m_panes[0]->m_rect.top, 100);
  // Showing all makes the first pane current, although it lies lowest.
  EXPECT_EQ(m_group->GetCurrentList(), m_panes[0].get());
  int stored = -1;
  CVxRegistry().GetShowBothTeams(&stored);
  EXPECT_EQ(stored, 1);

  EXPECT_EQ(m_group->ShowSingleList(), kTeamViewSingle);
  CVxRegistry().GetShowBothTeams(&stored);
  EXPECT_EQ(stored, 0);
}

// 100 / 7 is 14 in whole pixels. The strips take 7 * 14 = 98, so the lowest one ends at 10 + 98 =
// 108 and the last 2 pixels stay free.
TEST_F(TabGroupTest, SevenPanesInAHundredPixelsGetFourteenEach) {
  MakeGroup(7, 100);
  m_group->ShowAllWindows();
  for (const auto& pane : m_panes) EXPECT_EQ(pane->m_rect.bottom - pane->m_rect.top, 14);
  EXPECT_EQ(m_panes[0]->m_rect.bottom, 10 + 98);
}

TEST_F(TabGroupTest, OnePaneAtATimeOnThePageOnlyOnceChosen) {
  MakeGroup(3);
  // The group covers 10 to 410 across and 10 to 310 down. The page is 2 pixels in from the left,
  // right and bottom and 22 from the top, which gives 12, 32, 408 and 308.
  for (const auto& pane : m_panes) {
    EXPECT_EQ(pane->m_rect.left, 12);
    EXPECT_EQ(pane->m_rect.top, 32);
    EXPECT_EQ(pane->m_rect.right, 408);
    EXPECT_EQ(pane->m_rect.bottom, 308);
  }
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "none until one is chosen";
  ClickTab(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(m_group->currentIndex(), 1);
  // Setting the index selects the tab but leaves the visible pane alone. ShowList(-1) then brings
  // up the pane of the selected tab.
  m_group->setCurrentIndex(2);
  m_group->ShowList(-1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(m_group->GetCurrentList(), m_panes[2].get());
}

TEST_F(TabGroupTest, DisablingMovesTheSelectionOnAndKeepsTheLastEnabledTab) {
  MakeGroup(3);
  ClickTab(2);
  ASSERT_EQ(m_group->EnableItem(2, 0, 1), 1);
  EXPECT_EQ(m_group->currentIndex(), 0) << "wraps to the first";
  EXPECT_EQ(m_group->IsItemEnabled(2), 0);
  // Tab 1 is not selected, so it is disabled without moving the selection.
  ASSERT_EQ(m_group->EnableItem(1, 0, 1), 1);
  // Tab 0 is selected and tabs 1 and 2 are disabled, so the search finds no other tab to move to
  // and the call is refused.
  EXPECT_EQ(m_group->EnableItem(0, 0, 1), 0) << "the only enabled tab";
  EXPECT_EQ(m_group->IsItemEnabled(0), 1);
  EXPECT_EQ(m_group->currentIndex(), 0);
  EXPECT_EQ(m_group->EnableItem(3, 0, 0), 0) << "out of range";
  EXPECT_EQ(m_group->tabTextColor(2), m_group->palette().color(QPalette::Disabled, QPalette::WindowText));
  ASSERT_EQ(m_group->EnableItem(1, 1, 0), 1);
  EXPECT_EQ(m_group->IsItemEnabled(1), 1);

  QPixmap image(16, 16);
  image.fill(Qt::blue);
  // The results 0 and 1 number the images in the order given; the second belongs to tab 2.
  EXPECT_EQ(m_group->SetItemImage(0, QIcon(image)), 0);
  EXPECT_EQ(m_group->SetItemImage(2, QIcon(image)), 1);
  EXPECT_EQ(m_group->SetItemImage(3, QIcon(image)), -1) << "out of range";
  EXPECT_EQ(m_group->SetItemImage(1, QIcon()), -1) << "no image";
  EXPECT_NE(m_group->tabIcon(2).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue)) << "dimmed while disabled";
  EXPECT_EQ(m_group->tabIcon(0).pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

TEST_F(TabGroupTest, ArrowKeysWrapAroundAndSkipDisabledTabs) {
  MakeGroup(4);
  // moveSelection is 0, so the tab is only disabled. From tab 0, Left wraps to tab 3, finds it
  // disabled and goes on backwards to 2.
  m_group->EnableItem(3, 0, 0);
  ClickTab(0);
  QTest::keyClick(m_group.get(), Qt::Key_Left);
  EXPECT_EQ(m_group->currentIndex(), 2) << "the last enabled one";
  QTest::keyClick(m_group.get(), Qt::Key_Right);
  EXPECT_EQ(m_group->currentIndex(), 0) << "past the disabled last to the first";
  // With tab 3 enabled again, the wrap from the last tab to the first is tested without any
  // skipping.
  m_group->EnableItem(3, 1, 0);
  m_group->setCurrentIndex(3);
  QTest::keyClick(m_group.get(), Qt::Key_Right);
  EXPECT_EQ(m_group->currentIndex(), 0);
  // Down moves forward like Right: from 0 the disabled neighbour 1 passes the selection on to 2.
  m_group->EnableItem(1, 0, 0);
  QTest::keyClick(m_group.get(), Qt::Key_Down);
  EXPECT_EQ(m_group->currentIndex(), 2);
}

TEST_F(TabGroupTest, DisabledTabsAndADisabledGroupShowNothingOnAClick) {
  MakeGroup(3);
  m_group->EnableItem(1, 0, 0);
  ClickTab(1);
  // A new group shows no pane, and the click on the disabled tab must not change that.
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  EXPECT_NE(m_group->currentIndex(), 1);
  ClickTab(2);
  ASSERT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  testing_support::SaveScreenshot(m_window, "TabGroupTest.DisabledTab");
  // Pane 2 is showing by now, so a click that got through would be seen in both the panes and the
  // index.
  m_group->EnableGroup(0);
  ClickTab(0);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(m_group->currentIndex(), 2);
}

TEST_F(TabGroupTest, GroupsNestAsPanes) {
  MakeGroup(2);
  CTavrixTabGroup outer(&m_window);
  outer.AddWindow(m_group.get(), "Lists");
  CPane other("Other", &m_window);
  outer.AddWindow(&other, "Other");
  outer.setGeometry(0, 0, 420, 340);
  outer.InitializeGroup();
  outer.ShowDesiredWindow(0);
  EXPECT_TRUE(m_group->isVisible());
  // The outer group is 420 x 340 at the origin, so its page runs from (2, 22) to (418, 338), which
  // is 416 x 316. The inner page starts another 22 pixels down, at 44.
  EXPECT_EQ(m_group->geometry(), QRect(2, 22, 416, 316));
  EXPECT_EQ(m_panes[0]->m_rect.top, 22 + 22) << "the inner panes follow their group";
  outer.ShowDesiredWindow(1);
  EXPECT_FALSE(m_group->isVisible());
  // Hiding the inner group must hide its panes too. They are children of the window and not of the
  // group, so Qt would not do it.
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
}

// A page that refuses to be left while it holds no text.
class CPage : public QLabel, public ITavrixSheetPage {
 public:
  using QLabel::QLabel;
  int OnKillActive() override { return !text().isEmpty(); }
};

TEST_F(TabGroupTest, InstallTakesOverASheetsTabsWhosePageMayRefuseToBeLeft) {
  CTavrixPageSheet sheet;
  // The empty text makes this page refuse to be left until the test gives it one.
  auto* first = new CPage("");
  sheet.addTab(first, "First");
  sheet.addTab(new CPage("Second page"), "Second");
  sheet.addTab(new CPage("Third page"), "Third");
  sheet.resize(300, 200);
  // Created without a parent: Install hands the bar to the sheet, which then owns and deletes it.
  auto* tabs = new CTabCtrlEx;
  ASSERT_EQ(tabs->Install(&sheet), 1);
  EXPECT_EQ(tabs->Install(&sheet), 1) << "already installed";
  EXPECT_EQ(sheet.tabBar(), tabs);
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(2), "Third");
  sheet.show();
  ASSERT_TRUE(testing_support::AwaitExposed(&sheet));

  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
  EXPECT_EQ(sheet.currentIndex(), 0) << "the empty page refuses";
  first->setText("First page");
  tabs->EnableItem(1, 0, 0);
  // Right asks for tab 1. The first page now agrees to be left, and because tab 1 is disabled the
  // selection moves on in the same direction to 2.
  QTest::keyClick(tabs, Qt::Key_Right);
  EXPECT_EQ(sheet.currentIndex(), 2) << "past the disabled tab";
  EXPECT_EQ(sheet.currentWidget()->isVisible(), true);
}

}  // namespace
