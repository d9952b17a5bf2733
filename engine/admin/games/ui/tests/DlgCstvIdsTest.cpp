/*
 * Drives the dialog for CSTV team and competition IDs with keys and mouse, and checks the grids,
 * the stored codes and the open season. The fixture builds two seasons: kSeason with a plain and a
 * webcast game, and kOtherSeason with three plain games. Each test calls Show first, since the
 * helpers look up their controls in m_dialog.
 */
#include "engine/admin/games/ui/DlgCstvIds.h"
#include "engine/admin/games/ui/tests/DialogBanner.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/shell/frame/testing/FrameDoubles.h"
#include "engine/ui/gridmodels/testing/CstvGames.h"
#include "engine/ui/grids/CstvGrids.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using testing_support::ProcessEventsUntil;

constexpr char kOtherSeason[] = "Spring '25";

class DlgCstvIdsTest : public activecomp_testing::ActiveCompTest {
 protected:
  DlgCstvIdsTest() {
    testing_support::TestApplication();
    m_profile.Store("Preferences", "Last Open Season", kSeason);
    m_plain = cstv_testing::AddCstvGame(m_home, m_visitor, 2, 0);
    m_webcast = cstv_testing::AddCstvGame(m_home, m_visitor, 20, 1);
    MakeSeason(kOtherSeason);
    // Games are added to the open season, so the other season is opened for its three games and
    // kSeason is opened again for the tests.
    OpenSeason(kOtherSeason);
    for (int day : {3, 4, 5}) cstv_testing::AddCstvGame(m_home, m_visitor, day, 0);
    OpenSeason(kSeason);
  }

  template <typename Control>
  Control* Find(int id) {
    auto* control = m_dialog->findChild<Control*>(QString::number(id));
    // A missing control is reported with its number and returned as null; the fatal ASSERT form
    // cannot be used in a function that returns a value.
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  CTavrixListControlCstvTeamIds* Teams() { return Find<CTavrixListControlCstvTeamIds>(CTavrixDlgCstvIds::kTeamGrid); }
  CTavrixListControlCstvCompIds* Games() {
    return Find<CTavrixListControlCstvCompIds>(CTavrixDlgCstvIds::kCompetitionGrid);
  }
  QRadioButton* Radio(int id) { return Find<QRadioButton>(id); }

  void Show() {
    m_dialog = std::make_unique<CTavrixDlgCstvIds>();
    m_dialog->show();
    m_dialog->activateWindow();
    // The window must be active before keys are sent, as a widget in an inactive window does not
    // have the keyboard focus.
    ASSERT_TRUE(testing_support::AwaitActive(m_dialog.get()));
  }

  // Steps through the list with arrow keys, so the combo reports each step as the user's choice,
  // which setCurrentIndex alone would not do.
  void ChooseSeason(const std::string& season) {
    auto* seasons = Find<QComboBox>(CTavrixDlgCstvIds::kSeasonCombo);
    const int index = seasons->findText(QString::fromStdString(season));
    ASSERT_GE(index, 0);
    seasons->setFocus();
    while (seasons->currentIndex() < index) QTest::keyClick(seasons, Qt::Key_Down);
    while (seasons->currentIndex() > index) QTest::keyClick(seasons, Qt::Key_Up);
  }

  // Types the code into the row's code cell and leaves it with Return.
  template <typename Grid>
  void TypeCode(Grid* grid, int row, const QString& code) {
    // The click opens an editor, which the grid creates as a child of its viewport; that is where
    // the next line looks for it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 2)).center());
    auto* edit = grid->viewport()->template findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, code);
    QTest::keyClick(edit, Qt::Key_Return);
    // The focus returns to the grid through the event loop, so wait for it before the next action.
    ASSERT_TRUE(ProcessEventsUntil([grid] { return grid->hasFocus(); }));
  }

  frame_testing::ScopedProfile m_profile{m_root.Path()};
  std::unique_ptr<CTavrixDlgCstvIds> m_dialog;
  uint32_t m_plain = 0;
  uint32_t m_webcast = 0;
};

TEST_F(DlgCstvIdsTest, CodesAreWrittenAsTheyAreTypedAndOnlyDoneCloses) {
  Show();
  EXPECT_EQ(m_dialog->windowTitle(), "Configure CSTV IDs");
  const CQLDialogHeader* banner = DialogBanner(*m_dialog);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->GetTitleStr(), "Configure CSTV IDs");
  EXPECT_EQ(banner->GetDescStr(),
            "Use this screen to configure the CSTV Team and Competition IDs.  This is needed when web-casting to CSTV.");
  EXPECT_EQ(Find<QComboBox>(CTavrixDlgCstvIds::kSeasonCombo)->currentText().toStdString(), kSeason);
  ASSERT_EQ(Teams()->rowCount(), 2);
  EXPECT_EQ(Teams()->GetItemText(0, 1), "ABC City");
  ASSERT_EQ(Games()->rowCount(), 2);
  EXPECT_EQ(Games()->GetItemData(0), m_plain);
  EXPECT_TRUE(Radio(CTavrixDlgCstvIds::kAllCompetitions)->isChecked());
  auto* done = Find<QPushButton>(CTavrixDlgCstvIds::kDone);
  EXPECT_EQ(done->text(), "&Done");
  EXPECT_EQ(done->toolTip(), "Close dialog and go back to previous screen.");

  TypeCode(Teams(), 1, "XYZ-TV");
  EXPECT_EQ(QueryOne("SELECT CSTV_TMID FROM TEAMS WHERE TMID = " + std::to_string(m_home)), "XYZ-TV");
  TypeCode(Games(), 1, "G<20>");
  EXPECT_EQ(Stored(m_webcast, "CSTV_COMPID"), "G<20>");
  // A plain QDialog would close on Escape and could press its default button on Return.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) QTest::keyClick(m_dialog.get(), key);
  EXPECT_TRUE(m_dialog->isVisible()) << "Enter and Escape do nothing";
  testing_support::SaveScreenshot(*m_dialog, "DlgCstvIdsTest.CodesAreWrittenAsTheyAreTypedAndOnlyDoneCloses");

  QTest::mouseClick(done, Qt::LeftButton);
  EXPECT_FALSE(m_dialog->isVisible());
  EXPECT_EQ(m_dialog->result(), platform::IDOK);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(DlgCstvIdsTest, TheFilterStaysCheckedOverASeasonChangeAndTheOpenGamesSeasonComesBack) {
  // Opens a game of kSeason first, so that there is a season to come back to when the dialog is
  // gone.
  ASSERT_TRUE(Game()->OpenComp(kSeason, m_plain, 1));
  Show();
  QTest::mouseClick(Radio(CTavrixDlgCstvIds::kWebcastOnly), Qt::LeftButton);
  ASSERT_EQ(Games()->rowCount(), 1);
  EXPECT_EQ(Games()->GetItemData(0), m_webcast);
  EXPECT_FALSE(Radio(CTavrixDlgCstvIds::kAllCompetitions)->isChecked());

  // The new season lists all three games although the webcast button stays checked: the filter is
  // not applied until a button is clicked.
  ChooseSeason(kOtherSeason);
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kOtherSeason);
  EXPECT_EQ(Games()->rowCount(), 3) << "every game of the new season";
  EXPECT_EQ(Teams()->rowCount(), 0);
  EXPECT_TRUE(Radio(CTavrixDlgCstvIds::kWebcastOnly)->isChecked());
  // The text marks the row; finding it later shows that the grid was not filled again.
  Games()->SetItemText(0, 1, "kept");
  QTest::mouseClick(Radio(CTavrixDlgCstvIds::kAllCompetitions), Qt::LeftButton);
  EXPECT_EQ(Games()->GetItemText(0, 1), "kept") << "already showing every game";
  QTest::mouseClick(Radio(CTavrixDlgCstvIds::kWebcastOnly), Qt::LeftButton);
  // The three games of this season were added with 0 as the last argument, so none passes the
  // webcast filter.
  EXPECT_EQ(Games()->rowCount(), 0);

  // Brings the three rows back, since the marker needs a row to stand in.
  QTest::mouseClick(Radio(CTavrixDlgCstvIds::kAllCompetitions), Qt::LeftButton);
  Games()->SetItemText(0, 1, "kept");
  ChooseSeason(kOtherSeason);
  EXPECT_EQ(Games()->GetItemText(0, 1), "kept") << "the season shown is not reloaded";

  QTest::mouseClick(Find<QPushButton>(CTavrixDlgCstvIds::kDone), Qt::LeftButton);
  // The dialog is destroyed before the check, so the season is looked at after both closing and
  // destruction.
  m_dialog.reset();
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
}

}  // namespace
