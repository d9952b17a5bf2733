/*
 * Drives the real dialog through the interface that reports use. The question blocks until the
 * dialog closes, so a test first queues a callback that acts on the dialog, then asks and checks
 * the answer. The fixture swaps the program-wide chooser and puts the old one back.
 */
#include "engine/reports/print/ui/DlgSelectReportPlayer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "engine/database/teams/testing/TeamsFixture.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/qt/QtWaitCursor.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class DlgSelectReportPlayerTest : public teams_testing::TeamsTest {
 protected:
  // Installing null hands back the previous chooser, which is kept for the destructor. The
  // application must exist before a test builds the dialog's widgets.
  DlgSelectReportPlayerTest() : m_previous(ITavrixReportPlayerChooser::Install(nullptr)) {
    testing_support::TestApplication();
    CTavrixDlgSelectReportPlayer::Install();
    const uint32_t team = AddTeam("HOM").m_ulTmID;
    m_players = {AddPlayer(team, "3", "Ames", "Al"), AddPlayer(team, "11", "Bode", "Bea")};
  }
  // Chooser and wait cursor both outlive a test, so they are reset here for every case, even those
  // that never set the cursor.
  ~DlgSelectReportPlayerTest() override {
    ITavrixReportPlayerChooser::Install(m_previous);
    platform::InstallWaitCursor(nullptr);
  }

  // Finds the button by object name: "1" is OK and "2" is Cancel.
  static void Click(QWidget* dialog, const char* button) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
  }

  ITavrixReportPlayerChooser* m_previous;
  std::vector<CTavrixDBPlayerRec> m_players;
};

TEST_F(DlgSelectReportPlayerTest, AnswersThePlayerChosenUnderThePrompt) {
  std::vector<QString> entries;
  testing_support::OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->findChild<QLabel*>("Prompt")->text(), "Please select the PLAYER for the Box Score report");
    auto* list = dialog->findChild<QListWidget*>("PlayerList");
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->item(i)->text());
    // Row 1 differs from the row selected at opening, so the answer proves that the choice was
    // read.
    list->setCurrentRow(1);
    testing_support::SaveScreenshot(*dialog, "DlgSelectReportPlayerTest.AnswersThePlayerChosenUnderThePrompt");
    Click(dialog, "1");
  });
  EXPECT_EQ(ITavrixReportPlayerChooser::SelectPlayerForReport(m_players, "Box Score"),
            TPlrID(m_players[1].GetAutoNumber()));
  EXPECT_EQ(entries, (std::vector<QString>{"3   Ames, Al", "11   Bode, Bea"}));
}

TEST_F(DlgSelectReportPlayerTest, CancelAnswersNoPlayer) {
  // The first player is already selected here, so Cancel has to override a valid selection.
  testing_support::OnNextModal([&](QWidget* dialog) { Click(dialog, "2"); });
  EXPECT_EQ(ITavrixReportPlayerChooser::SelectPlayerForReport(m_players, "Box Score"), TPlrID());
}

TEST_F(DlgSelectReportPlayerTest, WaitCursorShowsWhileAScopeLasts) {
  platform::InstallQtWaitCursor();
  {
    // Two nested scopes check that the cursor is restored as often as it is set: one left over
    // would still be there after the block.
    const platform::CWaitCursor outer;
    const platform::CWaitCursor inner;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
