/*
 * Checks how RunModalDialog ends a dialog when nobody can answer and when a prompt recorder makes
 * the run attended. A dialog that counts its rejects and notes being shown goes through both, so
 * the result code can be compared with the path that led to it.
 */
#include "platform/ui/qt/ModalDialog.h"

#include <gtest/gtest.h>

#include <QDialog>

#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace platform {
namespace {

using testing_support::OnNextModal;
using testing_support::TestApplication;

// Counts how it was closed.
class CCountingDialog : public QDialog {
 public:
  void reject() override {
    ++m_rejects;
    QDialog::reject();
  }
  int m_rejects = 0;
  bool m_shown = false;

 protected:
  void showEvent(QShowEvent* event) override {
    m_shown = true;
    QDialog::showEvent(event);
  }
};

TEST(ModalDialogTest, AnUnattendedRunCancelsTheDialogWithoutShowingIt) {
  TestApplication();
  InstallPrompt(nullptr);
  CCountingDialog dialog;
  EXPECT_EQ(RunModalDialog(dialog), QDialog::Rejected);
  EXPECT_EQ(dialog.m_rejects, 1) << "the dialog's own cancel ran";
  EXPECT_FALSE(dialog.m_shown);
}

TEST(ModalDialogTest, AnAttendedRunShowsTheDialogAndTheHookClosesWhatItsActionLeftOpen) {
  TestApplication();
  ScopedPromptRecorder prompt;
  struct SCase {
    std::function<void(QDialog*)> action;
    int result;
    int rejects;
  };
  const SCase cases[] = {
      {[](QDialog* dialog) { dialog->accept(); }, QDialog::Accepted, 0},
      {[](QDialog*) {}, QDialog::Rejected, 1},
  };
  for (const SCase& c : cases) {
    CCountingDialog dialog;
    // The hook has to be set first, because RunModalDialog returns only after the dialog is
    // closed. An action that accepts leaves the count at 0; the empty one leaves the dialog open,
    // and the hook's closing raises it to 1.
    OnNextModal([&](QWidget* modal) { c.action(qobject_cast<QDialog*>(modal)); });
    EXPECT_EQ(RunModalDialog(dialog), c.result);
    EXPECT_TRUE(dialog.m_shown);
    EXPECT_EQ(dialog.m_rejects, c.rejects);
  }
}

}  // namespace
}  // namespace platform
