// The print-outs dialog of a test sport: one report in each list, one
// conference report definition (a counted and a percent sub-report), and
// reports written as small files named after report, team and game, each
// added to the run's index. Also the fixture that runs it as the program
// does, with a recording main window and a report folder.
#pragma once

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/print/testing/ReportFixture.h"
#include "engine/reports/printouts/testing/RecordedReport.h"
#include "engine/reports/printouts/ui/DlgPrintOuts.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace printouts_testing {

class CTestPrintOuts : public CTavrixDlgPrintOuts {
 public:
  static constexpr int kInGame = 100, kSeason = 300, kGameByGame = 400, kHigh = 500, kConfStats = 1000;

  CTestPrintOuts() { GetReportIndex().SetPOFactory(new CTavrixPOReportFactory); }

  void FillInGameReports() override { AddReportEntry(GetInGameListBoxPointer(), kInGame, "Box Score"); }
  void FillCumulativeReports() override { AddReportEntry(GetCumulativeListBoxPointer(), kSeason, "Season Totals"); }
  void FillCbyCReports() override { AddReportEntry(GetCbyCListBoxPointer(), kGameByGame, "Game by Game"); }
  void FillSuperlativeReports() override { AddReportEntry(GetSuperlativeListBoxPointer(), kHigh, "Team High"); }
  void FillConferenceReports() override {
    AddReportEntry(GetConferenceListBoxPointer(), kConfStats, "Team Stats");
    AddReportEntry(GetConferenceListBoxPointer(), 1002, "Standings");
    CTavrixPOConfMainReport definition(kConfStats);
    definition.AddSubReport("Tm Goals", 0, "Goals");
    definition.AddSubReport("Tm Save Pct", 1, "Save Percentage");
    GetConferenceDefinitions().push_back(definition);
  }
  void DoReport(int reportId, TTmID team) override {
    if (m_onReport) m_onReport();
    m_reports.push_back(printouts_testing::WriteRecordedReport(GetReportIndex(), reportId, team, IsInGameReport(reportId)));
  }
  int IsInGameReport(int reportId) override { return reportId == kInGame; }
  int IsPlayByPlayReport(int) override { return 0; }
  int NeedsCombinedConfStats(int reportId) override { return reportId == kConfStats; }
  int IsConfStatsReport(int reportId) override { return reportId == kConfStats; }
  void CombineConferenceStats() override {}

  std::vector<std::string> m_reports;
  // Runs before each report is written.
  std::function<void()> m_onReport;
};

class PrintOutsDialogTest : public reports_testing::ReportTest {
 protected:
  PrintOutsDialogTest() { testing_support::TestApplication(); }

  // Runs a new dialog modally with `use` while it shows, then closes it with Done.
  void RunDialog(const std::function<void(CTestPrintOuts&)>& use, const char* screenshot = nullptr) {
    CTestPrintOuts dialog;
    testing_support::OnNextModal([&](QWidget*) {
      use(dialog);
      if (screenshot) testing_support::SaveScreenshot(dialog, screenshot);
      QTest::mouseClick(dialog.findChild<QPushButton*>("2"), Qt::LeftButton);
    });
    dialog.exec();
  }
  static void Click(const QWidget& dialog, const char* name) {
    QTest::mouseClick(testing_support::FindControl<QPushButton>(dialog, name), Qt::LeftButton);
  }
  static QListWidget* Collections(const QWidget& dialog) {
    return testing_support::FindControl<QListWidget>(dialog, "6207");
  }
  // Selects the entries of these rows alone, as clicks with Ctrl do.
  static void SelectRows(const QWidget& dialog, const std::vector<int>& rows) {
    QListWidget* list = Collections(dialog);
    bool first = true;
    for (int row : rows) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, first ? Qt::KeyboardModifiers() : Qt::ControlModifier,
                        list->visualItemRect(list->item(row)).center());
      first = false;
    }
  }
  static std::vector<std::string> Texts(const QListWidget& list) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.count(); ++row) texts.push_back(list.item(row)->text().toStdString());
    return texts;
  }
  static std::vector<std::string> SelectedTexts(const QListWidget& list) {
    std::vector<std::string> texts;
    for (int row = 0; row < list.count(); ++row)
      if (list.item(row)->isSelected()) texts.push_back(list.item(row)->text().toStdString());
    return texts;
  }
  // Right-clicks the entry of the row and chooses the menu's command; the
  // menu's texts.
  static std::vector<std::string> ChooseFromMenu(const QWidget& dialog, int row, const std::string& command) {
    QListWidget* list = Collections(dialog);
    std::vector<std::string> shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      poll.stop();
      for (QAction* action : menu->actions()) {
        shown.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        if (action->text().toStdString() == command) menu->setActiveAction(action);
      }
      QTest::keyClick(menu, command.empty() ? Qt::Key_Escape : Qt::Key_Return);
    });
    poll.start(10);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->item(row)).center());
    testing_support::ProcessEventsUntil([&] { return !shown.empty(); }, 2000);
    return shown;
  }

  app_testing::CTestApp m_app{GTavrixNameGenerator::GetAppName()};
  app_testing::CRecordingMainWindow& m_window = m_app.MakeMainWindow();
};

}  // namespace printouts_testing
