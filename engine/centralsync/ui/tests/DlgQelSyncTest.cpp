// The synchronisation dialog as the user sees it: its caption and text, the
// run it starts by itself about 500 ms after it opens, and an automatic run
// that closes it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/centralsync/testing/CentralSyncFixture.h"
#include "engine/centralsync/ui/DlgQelSync.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class DlgQelSyncTest : public centralsync_testing::CentralSyncTest {
 protected:
  // The application object comes first because Qt widgets cannot be made without one.
  // SetRunner(nullptr) is called for its result: InstallQelSyncDialog does not return the runner
  // it replaces, and the destructor needs it.
  DlgQelSyncTest() {
    testing_support::TestApplication();
    m_previous = GTavrixQelSyncDialog::SetRunner(nullptr);
    InstallQelSyncDialog();
  }
  ~DlgQelSyncTest() override { GTavrixQelSyncDialog::SetRunner(m_previous); }

  // The dialog's own start timer; started at once, so the test never waits
  // out the delay it checks.
  static void StartAtOnce(QWidget* dialog) {
    // An idle timer is left alone, since starting it would cause a run the dialog never planned.
    // Calling start(0) also sets the interval to 0, so a test that checks the delay must read it
    // first.
    auto* timer = dialog->findChild<QTimer*>(CTavrixDlgQelSync::kAutoStartTimerName);
    if (timer && timer->isActive()) timer->start(0);
  }
  static QStringList Results(QWidget* dialog) {
    QStringList lines;
    auto* results = dialog->findChild<QListWidget*>(CTavrixDlgQelSync::kResultsName);
    // Without a results list the loop does not run and the answer is an empty list.
    for (int row = 0; results && row < results->count(); ++row) lines << results->item(row)->text();
    return lines;
  }

  GTavrixQelSyncDialog::Runner m_previous;
  platform::ScopedPromptRecorder m_prompt;  // attended: the dialog is shown
};

TEST_F(DlgQelSyncTest, WithAProfileAndAPasswordItStartsByItselfAndReports) {
  QString caption;
  QString text;
  QStringList lines;
  int delay = -1;
  bool planned = false;
  // Registered before the dialog runs, because RunModalDialog returns only once the dialog is
  // closed. The callback does its checks while the dialog is open and closes it with a click at
  // the end.
  testing_support::OnNextModal([&](QWidget* modal) {
    caption = modal->windowTitle();
    text = modal->findChild<QLabel*>(CTavrixDlgQelSync::kTextName)->text();
    EXPECT_TRUE(Results(modal).isEmpty()) << "not before the delay";
    QTimer* timer = modal->findChild<QTimer*>(CTavrixDlgQelSync::kAutoStartTimerName);
    ASSERT_NE(timer, nullptr);
    planned = timer->isActive() && timer->isSingleShot();
    // Read before StartAtOnce, which would turn the 500 into 0.
    delay = timer->interval();
    StartAtOnce(modal);
    ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return !Results(modal).isEmpty(); }));
    lines = Results(modal);
    testing_support::SaveScreenshot(*modal, "DlgQelSyncTest.WithAProfileAndAPasswordItStartsByItselfAndReports");
    QTest::mouseClick(modal->findChild<QPushButton*>(CTavrixDlgQelSync::kCloseName), Qt::LeftButton);
  });
  // The request is not automatic, so the dialog stays open after its run and the click on Close
  // makes the result Rejected.
  CTavrixDlgQelSync dialog(nullptr, 12, "DoProc5", TTmID(7), CTavrixVentoraProfile(0), 0);
  EXPECT_EQ(platform::RunModalDialog(dialog), QDialog::Rejected);
  EXPECT_EQ(caption, "Ventora Synchronization");
  EXPECT_EQ(text, "Ventora synchronisation is not available yet.");
  // A typed password synchronises, even with a team and the old marker text.
  EXPECT_EQ(lines, QStringList{"Season not synchronised."});
  EXPECT_TRUE(planned);
  EXPECT_EQ(delay, CTavrixDlgQelSync::kAutoStartDelayMs);
  // The id given to the dialog was recorded, so the run really went through CTavrixQelSync.
  EXPECT_EQ(CTavrixVentoraProfile::GetLastSyncProfileId(), 12u);
}

TEST_F(DlgQelSyncTest, AnAutomaticRosterDownloadClosesTheDialog) {
  QStringList lines;
  bool closedItself = false;
  testing_support::OnNextModal([&](QWidget* modal) {
    // The dialog is a local variable of the runner and may be gone while this callback still
    // polls; QPointer then turns null instead of dangling.
    QPointer<QWidget> shown(modal);
    StartAtOnce(modal);
    closedItself = testing_support::ProcessEventsUntil([&] {
      // OnAutoStart adds the line and closes the dialog in one call, so both are seen in the same
      // pass. The lines are therefore copied before the visibility is checked.
      if (shown && !Results(shown).isEmpty()) lines = Results(shown);
      return !shown || !shown->isVisible();
    });
  });
  // No password is set: the start mode with team 9 is enough for a roster download. The automatic
  // flag makes the dialog accept itself, which the runner reports as IDOK.
  SQelSyncRequest request;
  request.m_dwProfileId = 3;
  request.m_team = TTmID(9);
  request.m_eStart = QSS_ROSTER_DOWNLOAD;
  request.m_bAutomatic = 1;
  EXPECT_EQ(GTavrixQelSyncDialog::Run(request), platform::IDOK);
  EXPECT_TRUE(closedItself);
  EXPECT_EQ(lines, QStringList{"Roster not downloaded."});
}

TEST_F(DlgQelSyncTest, WithoutAPasswordItWaitsForTheUser) {
  // Starts filled, so the check for an empty list below also proves that the callback ran and read
  // the dialog.
  QStringList lines{"unread"};
  testing_support::OnNextModal([&](QWidget* modal) {
    auto* timer = modal->findChild<QTimer*>(CTavrixDlgQelSync::kAutoStartTimerName);
    EXPECT_FALSE(timer && timer->isActive()) << "no run is planned";
    testing_support::DrainEvents();
    lines = Results(modal);
    QTest::mouseClick(modal->findChild<QPushButton*>(CTavrixDlgQelSync::kCloseName), Qt::LeftButton);
  });
  CTavrixDlgQelSync dialog(nullptr, 3, "", TTmID(0), CTavrixVentoraProfile(0), 0);
  dialog.SetAutomatic(1);  // closes after a run, but nothing starts
  EXPECT_EQ(platform::RunModalDialog(dialog), QDialog::Rejected);
  EXPECT_TRUE(lines.isEmpty());
  // Had a run taken place, the id 3 would be stored here.
  EXPECT_EQ(CTavrixVentoraProfile::GetLastSyncProfileId(), 0u);
}

}  // namespace
