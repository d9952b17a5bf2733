/*
 * Fills the dialog's report lists from ranges of report ids, with titles supplied by the soccer
 * report factory, and writes a chosen report on request. DoReport creates the report from its id,
 * exports it and then adds it to the index, so the index holds only reports whose export
 * succeeded. Questions about the kind of a report are passed on to the same factory.
 */
#include "soccer/ui/printouts/SocDlgPrintOuts.h"

#include <memory>

#include "engine/reports/index/ReportIndex.h"
#include "platform/ui/qt/ModalDialog.h"
#include "soccer/reports/SocReportFactory.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"
#include "soccer/reports/printouts/SocConfStats.h"
#include "soccer/sport/VXSocApp.h"

namespace {

// Each list's report ids, first to last.
void FillRange(QListWidget* list, int first, int last) {
  CVXSocReportFactory factory;
  for (int id = first; id <= last; ++id) CTavrixDlgPrintOuts::AddReportEntry(list, id, factory.GetReportTitleName(id));
}

}  // namespace

void CVXSocDlgPrintOuts::Install() {
  CVXSocApp::SetPrintOutsDialog([] {
    // The dialog lives for one run of the command, so each opening starts from a new object, and
    // it is destroyed once the modal run returns.
    CVXSocDlgPrintOuts dialog;
    platform::RunModalDialog(dialog);
  });
}

CVXSocDlgPrintOuts::CVXSocDlgPrintOuts(QWidget* parent) : CTavrixDlgPrintOuts(parent) {
  GetReportIndex().SetPOFactory(new CVXSocReportFactory);
}

void CVXSocDlgPrintOuts::FillInGameReports() { FillRange(GetInGameListBoxPointer(), 100, 102); }

void CVXSocDlgPrintOuts::FillCumulativeReports() { FillRange(GetCumulativeListBoxPointer(), 300, 304); }

void CVXSocDlgPrintOuts::FillCbyCReports() { FillRange(GetCbyCListBoxPointer(), 400, 403); }

void CVXSocDlgPrintOuts::FillSuperlativeReports() { FillRange(GetSuperlativeListBoxPointer(), 500, 502); }

void CVXSocDlgPrintOuts::FillConferenceReports() {
  // The range relies on the constants from kTeamStats to kIndividualLow being consecutive. The
  // definitions are appended to what the dialog holds, so filling once per dialog keeps them equal
  // to Build().
  FillRange(GetConferenceListBoxPointer(), UVXSocConfDefinitions::kTeamStats, UVXSocConfDefinitions::kIndividualLow);
  for (const CTavrixPOConfMainReport& definition : UVXSocConfDefinitions::Build())
    GetConferenceDefinitions().push_back(definition);
}

void CVXSocDlgPrintOuts::DoReport(int reportId, TTmID team) {
  CVXSocReportFactory factory;
  const std::unique_ptr<CTavrixPrint> report(factory.CreateNewReport(reportId));
  // An id the factory does not know, or a failed export, ends here without an index entry, so the
  // index never points to a page that was not written. The path is read only after the export.
  if (!report || !report->ExportFile(0, team)) return;
  REPORTINDEX entry;
  entry.strFilePath = report->GetFilePath();
  entry.nReportID = reportId;
  entry.nCompID = static_cast<int>(report->GetCompID().GetValue());
  entry.nTeamID = static_cast<int>(team.GetValue());
  entry.strTitle = report->GetReportTitleName();
  GetReportIndex().AddReport(entry);
}

int CVXSocDlgPrintOuts::IsInGameReport(int reportId) {
  return CVXSocReportFactory().IsInGameReport(static_cast<uint32_t>(reportId));
}

int CVXSocDlgPrintOuts::IsPlayByPlayReport(int reportId) {
  return CVXSocReportFactory().IsPlayByPlayReport(static_cast<uint32_t>(reportId));
}

int CVXSocDlgPrintOuts::NeedsCombinedConfStats(int reportId) {
  return CVXSocReportFactory::NeedsCombinedConfStats(reportId);
}

int CVXSocDlgPrintOuts::IsConfStatsReport(int reportId) { return CVXSocReportFactory::IsConfStatsReport(reportId); }

void CVXSocDlgPrintOuts::CombineConferenceStats() { UVXSocConfStats::CombineConferenceStats(); }
