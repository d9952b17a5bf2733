/*
 * Drives the main window and the print-outs dialog through simulated key and mouse events, so the
 * commands run by the same route as a user's input.
 */
#include "soccer/main/testing/PrintOutsDriving.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/OpenGameSeason.h"
#include "engine/foundation/ui/FolderDialog.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "soccer/ui/frame/MainFrame.h"
#include "tests/support/TempFolder.h"

namespace program_testing {

bool PressCtrlP(CMainFrame& frame) {
  frame.show();
  frame.activateWindow();
  if (!testing_support::AwaitActive(&frame)) return false;
  QWidget* focus = QApplication::focusWidget();
  // The key goes to the widget holding the focus, as a typed key would, and to the frame itself
  // when none has it.
  QTest::keyClick(focus ? focus : &frame, Qt::Key_P, Qt::ControlModifier);
  return true;
}

void ChooseReportFolder(QWidget& dialog, const std::filesystem::path& folder) {
  // The handler has to be waiting before the click below: the browser is modal, so code after the
  // click could not answer it.
  testing_support::OnNextModal([folder](QWidget* browser) {
    auto* folders = dynamic_cast<CFolderDialog*>(browser);
    ASSERT_NE(folders, nullptr);
    folders->SetSelection(folder.string());
    QTest::mouseClick(testing_support::FindControl<QPushButton>(*browser, "okButton"), Qt::LeftButton);
  });
  QTest::mouseClick(testing_support::FindControl<QPushButton>(dialog, "6212"), Qt::LeftButton);
}

void WriteOpenSeasonRules() {
  // The path depends on the open season, so a game must be open first.
  testing_support::WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath(ITavrixOpenGameSeason::Get().GetOpenSeason()),
                             "; Rules file\r\n; College Soccer\r\n[RULES]\r\nNumberOfPeriods=2\r\n");
}

}  // namespace program_testing
