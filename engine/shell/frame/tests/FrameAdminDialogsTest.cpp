/*
 * Opens the admin dialogs through the main frame's commands, the welcome page and the webcast
 * menu, and checks that each comes up on the expected season or team. The dialogs are modal, so a
 * command does not return until its dialog ends. Each test therefore arranges a callback first,
 * which notes what the dialog shows and clicks it shut, and compares the notes afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "engine/admin/games/ui/DlgCstvIds.h"
#include "engine/admin/teams/ui/AdminDialogHooks.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "engine/shell/frame/MainFrame.h"
#include "engine/shell/frame/testing/FrameFixture.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class FrameAdminDialogsTest : public frame_testing::FrameCoreFixture {
 protected:
  FrameAdminDialogsTest() {
    InstallAdminDialogs();  // as the program does at start
    // Stored before the frame is created, so that the frame and its dialogs find the season in the
    // profile.
    m_profile.Store("Preferences", "Last Open Season", kSeason);
    m_frame.SetViewFactory(&m_views);
    EXPECT_EQ(m_frame.OnCreate(), 0);
  }

  // Notes the dialog that the command opens with its selection, then ends it
  // with its Close button (6028 for teams, 6229 for conferences).
  void CloseNextDialog(int closeId, const std::string& screenshot) {
    // Runs later, while the command is blocked in the dialog, so the number and the name are
    // captured by value: this method's parameters are gone by then.
    testing_support::OnNextModal([this, closeId, screenshot](QWidget* dialog) {
      m_caption = dialog->windowTitle().toStdString();
      // The conferences dialog is closed through here too, so the list may be missing; m_selected
      // then keeps its old text.
      if (auto* teams = dialog->findChild<QListWidget*>("6033"); teams && !teams->selectedItems().isEmpty())
        m_selected = teams->selectedItems().front()->text().toStdString();
      testing_support::SaveScreenshot(*dialog, "FrameAdminDialogsTest." + screenshot);
      QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(closeId)), Qt::LeftButton);
    });
  }

  // Declared ahead of the frame because Qt needs its application object before the first widget is
  // made. The factory also precedes the frame and so outlives it.
  QApplication& m_application = testing_support::TestApplication();
  CTavrixViewFactory m_views;
  CTavrixMainFrame m_frame;
  std::string m_caption;
  std::string m_selected;
};

TEST_F(FrameAdminDialogsTest, TheConfigureCommandsOpenTheTeamEditorAndTheConferences) {
  CloseNextDialog(6028, "Teams");
  m_frame.ConfigureTeams();
  EXPECT_EQ(m_caption, "Configure Teams - Season " + std::string(kSeason) + " has 2 Teams");
  CloseNextDialog(6229, "Conferences");
  m_frame.ConfigureConferences();
  EXPECT_EQ(m_caption, "Configure Conferences");
}

TEST_F(FrameAdminDialogsTest, TheWelcomePagesTeamConfigureOpensTheEditorOnItsTeam) {
  m_frame.show();
  QWidget* welcome = m_frame.GetViewWelcome();
  ASSERT_NE(welcome, nullptr);
  auto* seasons = welcome->findChild<QComboBox*>("6638");
  ASSERT_NE(seasons, nullptr);
  seasons->setFocus();
  // The count bounds the loop, so a missing season ends it on the last entry instead of hanging
  // the test.
  while (seasons->currentText().toStdString() != kSeason && seasons->currentIndex() + 1 < seasons->count())
    QTest::keyClick(seasons, Qt::Key_Down);
  auto* teams = welcome->findChild<QComboBox*>("6639");
  ASSERT_NE(teams, nullptr);
  ASSERT_GE(teams->count(), 2);
  teams->setFocus();
  // End goes to the last of at least two entries, so an editor that merely selected its first team
  // would not match.
  QTest::keyClick(teams, Qt::Key_End);
  const std::string shown = teams->currentText().toStdString();
  CloseNextDialog(6028, "WelcomeTeam");
  QTest::mouseClick(welcome->findChild<QPushButton*>("6641"), Qt::LeftButton);
  EXPECT_EQ(m_caption, "Configure Teams - Season " + std::string(kSeason) + " has 2 Teams");
  EXPECT_EQ(m_selected, shown);
}

// A frame with the menus the webcast menu is placed between.
class CWebCastMenuFrame : public CTavrixMainFrame {
 public:
  // The menus have to exist before OnCreate, which looks for the place of the webcast menu among
  // them.
  CWebCastMenuFrame() {
    AddMenu("&File");
    AddMenu("&Help");
  }
};

TEST_F(FrameAdminDialogsTest, SetCstvIdsOpensTheCodesOfTheLastOpenSeason) {
  // Installed before this frame is created, since the webcast menu and its commands are added at
  // creation. The fixture's own frame was created without it.
  CScopedWebCastComponent component;
  CWebCastMenuFrame frame;
  frame.SetViewFactory(&m_views);
  ASSERT_EQ(frame.OnCreate(), 0);
  QAction* command = frame.FindCommand(CTavrixFrameWebCast::kCstvId);
  ASSERT_NE(command, nullptr);
  std::string season;
  testing_support::OnNextModal([&](QWidget* dialog) {
    m_caption = dialog->windowTitle().toStdString();
    season = dialog->findChild<QComboBox*>("6577")->currentText().toStdString();
    testing_support::SaveScreenshot(*dialog, "FrameAdminDialogsTest.SetCstvIds");
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(CTavrixDlgCstvIds::kDone)), Qt::LeftButton);
  });
  command->trigger();
  EXPECT_EQ(m_caption, "Configure CSTV IDs");
  EXPECT_EQ(season, kSeason);
}

}  // namespace
