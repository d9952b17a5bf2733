// The soccer program, started in this process, takes a first game as the
// README's first steps enter it: the game opened from the welcome page's
// schedule, then only its windows (starters in the Subs dialog, plays on the
// keypad, a substitution at the game-in-progress bar's clock, the next
// period from the Game Control menu), checked in the lists, the box score by
// period and the season. Before that, what the Configure menu's dialogs make
// shows on the welcome page at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "soccer/main/SoccerProgram.h"
#include "soccer/main/testing/StartedProgramFixture.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/ui/box/SocViewBox.h"
#include "soccer/ui/box/SocViewBoxListCtrl.h"
#include "soccer/ui/dialogs/testing/SubstitutionDialogDriver.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/games/testing/DialogDriving.h"
#include "soccer/ui/lists/SocPbpStatListCtrl.h"
#include "soccer/ui/menu/testing/ScriptedPopupMenu.h"
#include "soccer/ui/pbp/SocViewPbp.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::Format;
using namespace soc_dialogs_testing;

class FirstGameProgramTest : public program_testing::StartedProgramTest {
 protected:
  FirstGameProgramTest() {
    // Sixteen players a team: a keeper, defenders, midfielders, forwards;
    // one-digit jerseys are stored with the roster editor's leading blank.
    static const char* const kPositions[] = {"G", "D", "D", "D", "D", "MF", "MF", "MF",
                                             "MF", "F", "F", "D", "MF", "F", "G", "D"};
    for (uint32_t team : {m_home, m_visitor}) {
      std::vector<uint32_t>& roster = team == m_home ? m_homeRoster : m_visitorRoster;
      for (int jersey = 1; jersey <= 16; ++jersey) {
        CTavrixDBPlayerRec player;
        player.m_lTmID = static_cast<int32_t>(team);
        player.m_sNumber = Format("%2d", jersey);
        player.m_sLastName = Format("Player%d", jersey);
        player.m_sPosition = kPositions[jersey - 1];
        EXPECT_EQ(player.AddRecord(), 1);
        roster.push_back(player.GetAutoNumber());
      }
    }
    m_compId = AddGame(CS_NOT_STARTED, EM_PLAY_BY_PLAY).GetAutoNumber();
  }

  CVXSocViewPbp* PbpView() const { return dynamic_cast<CVXSocViewPbp*>(m_pFrame->GetView()); }
  CVXSocDlgBarPlayEntry& Bar() const { return *PbpView()->GetEntryBar(); }
  CVXSocPbpStatListCtrl& StatList(uint32_t team) const {
    return *PbpView()->findChild<CVXSocPbpStatListCtrl*>(
        QString::number(team == m_home ? CVXSocViewPbp::IDC_HOME_STATS : CVXSocViewPbp::IDC_VISITOR_STATS));
  }
  // A statistics list's cell of the player's row (the Totals row for 0) under the heading.
  static std::string StatCell(const CVXSocPbpStatListCtrl& list, uint32_t player, const std::string& heading) {
    const int row = player ? list.FindPlayer(TPlrID(player)) : list.GetRowCount() - 1;
    for (int column = 0; row >= 0 && column < list.GetColumnCount(); ++column)
      if (platform::Trim(list.GetColumnHeading(column)) == heading) {
        const std::string text = platform::Trim(list.GetCellText(row, column));
        return text.empty() ? "0" : text;
      }
    return "<none>";
  }
  std::string Season(uint32_t player, const char* column, int period = 0) const {
    std::string sql = Format("SELECT SUM(%s) FROM SEASON WHERE COMPID=%u AND PLRID=%u", column, m_compId, player);
    if (period) sql += Format(" AND PERIODNUM=%d", period);
    return QueryOne(sql);
  }
  void Screenshot(const std::string& step) const {
    testing_support::SaveScreenshot(*m_pFrame, "FirstGameProgramTest." + step);
  }

  // Types into the entry bar's edit, emptied first.
  void TypeInBar(const char* control, const std::string& text) const {
    auto* edit = Bar().findChild<QLineEdit*>(control);
    ASSERT_NE(edit, nullptr) << control;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  // A home play on the keypad: its keys, the jerseys, the clock, Enter.
  void EnterHomePlay(std::initializer_list<Qt::Key> keys, const char* jersey, const char* assist,
                     const char* clock) const {
    auto* possession = Bar().findChild<QWidget*>("1002");
    possession->setFocus();
    if (GActiveTeam::GetActiveTMID() != TTmID(m_home)) QTest::keyClick(possession, Qt::Key_X);
    for (Qt::Key key : keys) QTest::keyClick(possession, key);
    TypeInBar("1002", jersey);
    if (assist) TypeInBar("1003", assist);
    TypeInBar("1028", clock);
    QTest::keyClick(Bar().findChild<QWidget*>("1002"), Qt::Key_Return);
    QApplication::processEvents();
  }
  // Runs `fill` in the dialog the Subs button opens, then OK.
  void InSubsDialog(const std::function<void(QWidget*)>& fill) const {
    bool closed = false;
    testing_support::OnNextModal([&](QWidget* dialog) {
      Activate(dialog);
      fill(dialog);
      ClickOK(dialog);
      closed = !dialog->isVisible();
    });
    QTest::mouseClick(Bar().GetButton(1545), Qt::LeftButton);
    EXPECT_TRUE(closed);
    // Offscreen, the main window is not made active again by itself.
    m_pFrame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_pFrame));
  }

  std::vector<uint32_t> m_homeRoster, m_visitorRoster;
  uint32_t m_compId = 0;
  CMainFrame* m_pFrame = nullptr;
  CScriptedPopupMenu m_menu;  // the field's quick-entry menus dismissed
};

TEST_F(FirstGameProgramTest, AFirstGameEnteredThroughTheWindowsIsCountedEverywhere) {
  m_pFrame = StartProgram(1400, 950);
  ASSERT_NE(m_pFrame, nullptr);
  m_pFrame->show();

  // The game from the welcome page's schedule of the season chosen there.
  auto* seasons = m_pFrame->findChild<QComboBox*>("6638");
  ASSERT_NE(seasons, nullptr);
  if (seasons->currentText() != kSeason) testing_support::ChooseComboEntry(seasons, kSeason);
  auto* schedule = m_pFrame->findChild<QListWidget*>("6652");
  ASSERT_NE(schedule, nullptr);
  ASSERT_EQ(schedule->count(), 1);
  schedule->setCurrentRow(0);
  QTest::mouseClick(m_pFrame->findChild<QPushButton*>("6653"), Qt::LeftButton);
  ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return PbpView() != nullptr; }));
  m_pFrame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame));

  // Starters typed by jersey: 1 to 11 for both teams.
  InSubsDialog([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Starters");
    for (CVXSocLcSubs* grid : {VisitorGrid(dialog), HomeGrid(dialog)}) {
      ASSERT_NE(grid, nullptr);
      for (int row = 0; row < 11; ++row) {
        CTavrixDBPlayerRec player((grid == HomeGrid(dialog) ? m_homeRoster : m_visitorRoster)[row]);
        player.GetRecord();
        if (row > 0) Choose(grid, row, CVXSocLcSubs::kPositionColumn, player.m_sPosition);
        TypeJersey(grid, row, std::to_string(row + 1));
      }
    }
  });
  const uint32_t keeper = m_visitorRoster[0];
  const uint32_t forward = m_homeRoster[9];  // jersey 10
  CVXSocPbpStatListCtrl& visitors = StatList(m_visitor);

  EnterHomePlay({Qt::Key_M, Qt::Key_E}, "10", nullptr, "40:00");  // shot, Goalie Save
  EXPECT_EQ(StatCell(visitors, keeper, "Saves"), "1");
  EXPECT_EQ(StatCell(visitors, 0, "Saves"), "1");
  Screenshot("Save");
  EnterHomePlay({Qt::Key_G}, "10", "9", "28:30");  // goal with an assist
  EXPECT_EQ(StatCell(visitors, keeper, "GA"), "1");
  EXPECT_EQ(StatCell(visitors, 0, "GA"), "1");
  Screenshot("Goal");
  EnterHomePlay({Qt::Key_D, Qt::Key_Y}, "4", nullptr, "20:15");  // Player Yellow

  // A substitution at 15:00 on the game-in-progress bar's clock.
  auto* gipClock = m_pFrame->findChild<QLineEdit*>("1030");
  ASSERT_NE(gipClock, nullptr);
  gipClock->setFocus();
  gipClock->selectAll();
  QTest::keyClicks(gipClock, "15:00");
  const uint32_t out = m_homeRoster[6], in = m_homeRoster[12];  // jersey 7 for 13
  InSubsDialog([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Substitutions");
    CVXSocLcSubs* grid = HomeGrid(dialog);
    int row = 0;
    while (row < grid->rowCount() && grid->GetItemData(row) != out) ++row;
    ASSERT_LT(row, grid->rowCount());
    TypeJersey(grid, row, "13");
  });
  // Shown at 15:00 of the first half counting down: 30:00 of the match.
  const CVXSocSegment* substitution = nullptr;
  for (IQelLibEditableObject* node = GTavrixActiveCompClient::GetActiveComp()->GetDocument()->GetRoot(); node;
       node = node->GetNextObject())
    if (auto* play = dynamic_cast<const CVXSocSegment*>(node); play && play->GetPlayType() == SOC_PLAY_SUBSTITUTION)
      substitution = play;
  ASSERT_NE(substitution, nullptr);
  EXPECT_EQ(substitution->GetTime().GetTotalSeconds(), 30 * 60);
  EXPECT_EQ(substitution->GetPlayer(0).GetValue(), in);
  m_prompt->Answer(platform::IDYES);
  soc_dialog_testing::ChooseCommand(*m_pFrame, "&Game Control", CVXSocViewPbp::ID_START_NEXT_PERIOD);
  ASSERT_TRUE(testing_support::ProcessEventsUntil([] { return GTavrixActiveCompClient::GetOpenPeriod() == 2; }));
  Screenshot("SecondHalf");

  // The box score by period opens on the second half, then shows the first.
  m_pFrame->FindCommand(32778)->trigger();
  ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return dynamic_cast<CVXSocViewBox*>(m_pFrame->GetView()); }));
  auto* box = dynamic_cast<CVXSocViewBox*>(m_pFrame->GetView());
  auto* selector = box->findChild<QComboBox*>(QString::number(CVXSocViewBox::IDC_PERIOD));
  EXPECT_EQ(selector->currentText().toStdString(), "Second Half");
  CVXSocViewBoxListCtrl& home = box->GetHomeList();
  const auto boxCell = [&](uint32_t player, const char* stat) {
    for (int row = 0; row < home.GetRowCount(); ++row)
      if (home.GetRowData(row) == player) {
        const std::string text = platform::Trim(home.GetCellText(row, home.GetColumnArray().GetColFromStat(stat)));
        return text.empty() ? std::string("0") : text;
      }
    return std::string("<none>");
  };
  EXPECT_EQ(boxCell(forward, "G"), "0");
  Screenshot("BoxSecondHalf");
  selector->setFocus();
  QTest::keyClick(selector, Qt::Key_Up);
  EXPECT_EQ(selector->currentText().toStdString(), "First Half");
  EXPECT_EQ(boxCell(forward, "SOG"), "2");
  EXPECT_EQ(boxCell(forward, "G"), "1");
  EXPECT_EQ(boxCell(m_homeRoster[8], "A"), "1");
  EXPECT_EQ(boxCell(m_homeRoster[3], "YC"), "1");
  Screenshot("BoxFirstHalf");

  // The season holds every figure.
  EXPECT_EQ(Season(keeper, "SV"), "1");
  EXPECT_EQ(Season(keeper, "GA"), "1");
  EXPECT_EQ(Season(m_homeRoster[3], "YC"), "1");
  EXPECT_EQ(Season(out, "MINUTES_NGL", 1), "30");
  EXPECT_EQ(Season(in, "MINUTES_NGL", 1), "15");
  EXPECT_EQ(QueryOne(Format("SELECT COUNT(*) FROM CARDS WHERE COMPID=%u", m_compId)), "1");
  EXPECT_EQ(QueryOne(Format("SELECT COUNT(*) FROM GOALS WHERE COMPID=%u", m_compId)), "1");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"End period 1 and begin next period?"});
}

TEST_F(FirstGameProgramTest, WhatTheConfigureCommandsMakeIsOnTheWelcomePageAtOnce) {
  using soc_dialog_testing::Click;
  using soc_dialog_testing::Type;
  // The program folder holds the rules files a new season chooses from.
  const testing_support::TempFolder programFolder;
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(programFolder.Path());
  LayDownDefaultRulesFile();
  struct SBack {
    std::filesystem::path m_path;
    ~SBack() { std::filesystem::current_path(m_path); }
  } back{previous};
  m_pFrame = StartProgram(1200, 800);
  ASSERT_NE(m_pFrame, nullptr);
  m_pFrame->show();
  auto* seasons = m_pFrame->findChild<QComboBox*>("6638");
  auto* teams = m_pFrame->findChild<QComboBox*>("6639");
  auto* roster = m_pFrame->findChild<QListWidget*>("6659");
  ASSERT_TRUE(seasons && teams && roster);
  if (seasons->currentText() != kSeason) testing_support::ChooseComboEntry(seasons, kSeason);
  testing_support::ChooseComboEntry(teams, "ABC City");

  // Configure > Season and System Preferences: a season added, OK.
  testing_support::OnNextModal([this](QWidget* sheet) {
    testing_support::OnNextModal([this](QWidget* season) {
      Type(season, 6009, "Spring 2027");
      for (int box : {6106, 6108})
        if (auto* combo = soc_dialog_testing::Find<QComboBox>(season, box); combo->count() > 0)
          testing_support::ChooseComboIndex(combo, 0);
      m_prompt->Answer(platform::IDNO);  // no central-service profile
      Click(season, 1);
    });
    QPushButton* add = nullptr;  // the Seasons page's (other pages reuse the number)
    for (QPushButton* button : sheet->findChildren<QPushButton*>("6005"))
      if (button->text() == "&Add" && button->isVisible()) add = button;
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    for (QPushButton* button : sheet->findChildren<QPushButton*>())
      if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
  });
  soc_dialog_testing::ChooseCommand(*m_pFrame, "&Configure", CMainFrame::ID_CONFIGURE_SEASON);
  EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return seasons->findText("Spring 2027") >= 0; }));

  // Configure > Teams: a team added.
  testing_support::OnNextModal([](QWidget* editor) {
    soc_dialog_testing::Choose(editor, 6473, kSeason);
    Click(editor, 6027);  // Add New
    Type(editor, 6021, "Western");
    Type(editor, 6024, "WES");
    Click(editor, 6029);  // Save
    Click(editor, 6028);  // Close
  });
  soc_dialog_testing::ChooseCommand(*m_pFrame, "&Configure", CMainFrame::ID_CONFIGURE_TEAMS);
  EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return teams->findText("Western") >= 0; }));

  // Configure > Rosters: a player added to the team the page shows.
  const int players = roster->count();
  testing_support::OnNextModal([](QWidget* editor) {
    soc_dialog_testing::Choose(editor, 6051, kSeason);
    soc_dialog_testing::Choose(editor, 6036, "ABC City");
    Click(editor, 6037);  // Add New
    Type(editor, 6052, "17");
    Type(editor, 6038, "Ned");
    Type(editor, 6039, "Newman");
    Click(editor, 6040);  // Save
    Click(editor, 6042);  // Close
  });
  soc_dialog_testing::ChooseCommand(*m_pFrame, "&Configure", CMainFrame::ID_CONFIGURE_ROSTERS);
  EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return roster->count() == players + 1; }));
  EXPECT_EQ(seasons->currentText().toStdString(), kSeason);
  EXPECT_EQ(teams->currentText().toStdString(), "ABC City");
  Screenshot("ConfigureCommands");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Would you like to setup up your Ventora profile now?"});
}

}  // namespace
