// The soccer program, started in this process: its career and button colour
// commands open their dialogs, and the colours chosen reach the keypad of an
// open play-by-play game only.
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QPushButton>
#include <QTest>

#include "engine/admin/careers/ui/DlgCareer.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/ui/PlayEntryButton.h"
#include "engine/ui/buttons/ButtonST.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/testing/StartedProgramFixture.h"
#include "soccer/ui/frame/MainFrame.h"

namespace {

using testing_support::OnNextModal;
using testing_support::ProcessEventsUntil;

constexpr uint32_t kChosen = 0x1E140A;

// Each test starts its own program. One helper changes the colour through the dialogs, the other
// counts what the change did on screen.
class ColoursCareerProgramTest : public program_testing::StartedProgramTest {
 protected:
  // Runs the colour command, choosing the released background of normal buttons, then OK.
  void ChooseReleasedBackground(CMainFrame& frame) {
    // Set as the handler's last step, so the wait at the end passes only once both dialogs have
    // been worked through.
    bool done = false;
    OnNextModal([&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Set Play Entry Button Colors");
      // Registered inside the outer handler, after the colour command's own dialog has appeared,
      // so that it meets the colour picker that the next click opens.
      OnNextModal([](QWidget* colours) {
        qobject_cast<QColorDialog*>(colours)->setCurrentColor(CTavrixButtonST::ToQColor(kChosen));
        // Accepting closes the picker, which lets the click on "6371" return and the click on OK
        // follow.
        qobject_cast<QColorDialog*>(colours)->accept();
      });
      QTest::mouseClick(dialog->findChild<QPushButton*>("6371"), Qt::LeftButton);
      QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
      done = true;
    });
    frame.FindCommand(CMainFrame::ID_CONFIGURE_BUTTON_COLORS)->trigger();
    EXPECT_TRUE(ProcessEventsUntil([&] { return done; }));
  }
  // The keypad's released play buttons drawn in the chosen background.
  static int ButtonsInChosenColour() {
    int count = 0;
    // Searches the widgets of the whole process, so the count does not depend on which window
    // holds the keypad.
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* child = qobject_cast<QPushButton*>(widget);
      if (!child) continue;
      auto* button = dynamic_cast<CTavrixPlayEntryButton*>(child);
      // Hidden buttons and pressed ones are passed over: the command changed the released
      // background, which a pressed button does not show.
      if (!button || !button->isVisible() || button->GetCheck() != 0) continue;
      // Samples a point just inside the top left corner as the background. The match is exact, so
      // a button drawn in even a slightly different shade is not counted.
      const QColor pixel = button->grab().toImage().pixelColor(3, 3);
      if (pixel == CTavrixButtonST::ToQColor(kChosen)) ++count;
    }
    return count;
  }
};

TEST_F(ColoursCareerProgramTest, TheCareerCommandOpensTheCareerReports) {
  CMainFrame* frame = StartProgram(1000, 700);
  ASSERT_NE(frame, nullptr);
  std::string title;
  // The title doubles as the signal that the dialog ran: it is empty until the handler fills it,
  // and the wait below ends when it no longer is.
  OnNextModal([&](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    testing_support::SaveScreenshot(*dialog, "ColoursCareerProgramTest.CareerReports");
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(CTavrixDlgCareer::kClose)), Qt::LeftButton);
  });
  frame->FindCommand(CMainFrame::ID_FILE_CAREER_REPORTS)->trigger();
  EXPECT_TRUE(ProcessEventsUntil([&] { return !title.empty(); }));
  EXPECT_EQ(title, "Career Reports");
  m_app->ExitInstance();
}

TEST_F(ColoursCareerProgramTest, ColoursReachAPlayByPlayGamesKeypad) {
  CMainFrame* frame = StartProgram(1100, 700);
  ASSERT_NE(frame, nullptr);
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  const uint32_t comp = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
  {
    // Gives the new game a saved play-by-play file with one period, under its own competition
    // number. The scope ends this document before the program opens the game.
    CTavrixPbpDoc document(0);
    document.GetCompetition()->SetCOMPID(comp);
    document.GetCompetition()->AddPeriod(new CTavrixPeriod(1), nullptr);
    document.OnSaveDocument(GTavrixNameGenerator::GetPbpFilePath(comp, GTavrixNameGenerator::GetSeasonPath(kSeason)));
  }
  ASSERT_EQ(game->OpenComp(kSeason, comp, 1), 1);
  // The game is opened first and the frame then shows it; the dialog check that follows proves a
  // play entry bar is registered before its colours are counted.
  ASSERT_EQ(frame->OpenCompetition(0), 1);
  ASSERT_NE(GTavrixPlayDialogClient::GetDialog(), nullptr);
  // No button has the colour beforehand, so a count above zero later can only come from the
  // command.
  EXPECT_EQ(ButtonsInChosenColour(), 0);
  ChooseReleasedBackground(*frame);
  EXPECT_GT(ButtonsInChosenColour(), 0);
  testing_support::SaveScreenshot(*frame, "ColoursCareerProgramTest.Keypad");
  frame->FindCommand(CMainFrame::ID_FILE_CLOSE)->trigger();
  m_app->ExitInstance();
}

// Covers two cases with the same recording bar: no game open at all, then an open game that is
// entered as box totals.
TEST_F(ColoursCareerProgramTest, WithoutAPlayByPlayGameNoBarIsSetUp) {
  CMainFrame* frame = StartProgram(1100, 700);
  ASSERT_NE(frame, nullptr);
  // Declared before the registration, so it is destroyed after it even when a failed ASSERT leaves
  // the test early.
  CRecordingEntryBar recording;
  GTavrixPlayDialogClient::Registration installed = GTavrixPlayDialogClient::Install(&recording);
  ChooseReleasedBackground(*frame);  // no game open
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  ASSERT_EQ(game->OpenComp(kSeason, AddGame(CS_INCOMPLETE, EM_BOX_GAME_TOTALS).GetAutoNumber(), 1), 1);
  ChooseReleasedBackground(*frame);
  // The frame's webcast status reaches any registered bar; the colours must not set up buttons.
  EXPECT_FALSE(recording.Logged("set up buttons"));
  testing_support::SaveScreenshot(*frame, "ColoursCareerProgramTest.WithoutAPlayByPlayGameNoBarIsSetUp");
  // Starts at 0, which differs from kChosen, so the comparison below fails unless the colour was
  // really read back. The choice is stored even though no keypad took it up.
  uint32_t stored = 0;
  EXPECT_EQ(CVxRegistry::GetBtnColor(2, &stored), 0u);
  EXPECT_EQ(stored, kChosen);
  game->CloseCompetition();
  // Takes the recording bar out before the program exits.
  installed.Reset();
  m_app->ExitInstance();
}

}  // namespace
