/*
 * Runs the season-to-date export command on a real main frame and checks the dialog it opens: its
 * caption, the season it starts on and that it has no parent window. The season is stored in the
 * profile before the frame is created, and a callback set up before the command reads the dialog
 * and closes it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "engine/shell/frame/MainFrame.h"
#include "engine/shell/frame/testing/FrameFixture.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class FrameSeasonToDateTest : public frame_testing::FrameCoreFixture {
 protected:
  FrameSeasonToDateTest() {
    m_profile.Store("Preferences", "Last Open Season", kSeason);
    m_frame.SetViewFactory(&m_views);
    EXPECT_EQ(m_frame.OnCreate(), 0);
  }

  QApplication& m_application = testing_support::TestApplication();
  CTavrixViewFactory m_views;
  CTavrixMainFrame m_frame;
};

TEST_F(FrameSeasonToDateTest, ExportSeasonToDateOpensTheDialogWithoutParentOnTheLastOpenSeason) {
  std::string caption;
  std::string season;
  // Starts as true so that the last check fails if the dialog never opens.
  bool parented = true;
  testing_support::OnNextModal([&](QWidget* dialog) {
    caption = dialog->windowTitle().toStdString();
    season = dialog->findChild<QComboBox*>("6398")->currentText().toStdString();
    parented = dialog->parentWidget() != nullptr;
    testing_support::SaveScreenshot(*dialog, "FrameSeasonToDateTest.ExportSeasonToDate");
    QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
  });
  m_frame.FileExportSeasonToDate();
  EXPECT_EQ(caption, "Export Season Statistics");
  EXPECT_EQ(season, kSeason);
  EXPECT_FALSE(parented);
}

}  // namespace
