#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "engine/foundation/app/NotAvailable.h"
#include "engine/ui/dialogs/DlgNotAvailable.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class DlgNotAvailableTest : public ::testing::Test {
 protected:
  DlgNotAvailableTest() {
    testing_support::TestApplication();
    InstallNotAvailableDialog();
  }
  ~DlgNotAvailableTest() override { GTavrixNotAvailable::SetShower(m_previous); }

  // Initialised before the constructor's body installs the dialog, so it holds the earlier shower,
  // which the destructor puts back.
  GTavrixNotAvailable::Shower m_previous = GTavrixNotAvailable::GetShower();
  platform::ScopedPromptRecorder m_prompt;  // attended: the dialog is shown
};

TEST_F(DlgNotAvailableTest, NamesTheWindowAndCloses) {
  std::string text;
  bool closeIsDefault = false;
  testing_support::OnNextModal([&](QWidget* modal) {
    auto* label = modal->findChild<QLabel*>(CTavrixDlgNotAvailable::kTextName);
    auto* close = modal->findChild<QPushButton*>(CTavrixDlgNotAvailable::kCloseName);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(close, nullptr);
    // Copied out here because the dialog is gone once Show returns.
    text = label->text().toStdString();
    closeIsDefault = close->isDefault() && close->text() == "Close";
    testing_support::SaveScreenshot(*modal, "DlgNotAvailableTest.NamesTheWindowAndCloses");
    QTest::mouseClick(close, Qt::LeftButton);
  });
  EXPECT_EQ(GTavrixNotAvailable::Show("Full Game Information"), platform::IDCANCEL);
  EXPECT_EQ(text, "Full Game Information is not available yet.");
  EXPECT_TRUE(closeIsDefault);
}

}  // namespace
