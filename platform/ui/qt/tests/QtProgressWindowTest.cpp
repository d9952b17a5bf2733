#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/ui/ProgressWindow.h"
#include "platform/ui/qt/QtProgressWindow.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

// The installed window is a modal box with the call's text that says it was
// cancelled once its Cancel button is clicked, and goes with its object.
TEST(QtProgressWindowTest, ShowsTheTextAndTellsACancel) {
  testing_support::TestApplication();
  platform::InstallQtProgressWindow();
  {
    const std::unique_ptr<platform::IProgressWindow> window = platform::OpenProgressWindow("Waiting for the server...");
    ASSERT_NE(window, nullptr);
    auto* dialog = qobject_cast<QWidget*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "TransferProgress");
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_NE(dialog->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>()->text(), "Waiting for the server...");
    testing_support::SaveScreenshot(*dialog, "QtProgressWindowTest.ShowsTheTextAndTellsACancel");
    EXPECT_FALSE(window->Cancelled());
    auto* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel");
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(window->Cancelled());
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  platform::InstallProgressWindowFactory({});
}

}  // namespace
