/*
 * Answers the catalogue's questions by comparing the id with the roster report's: a match gives
 * its names and a new report object, other ids empty titles and a null report. The questions about
 * a report's kind ignore the id and answer 0, and the box report members describe an empty range
 * with empty markup. No state is kept, so the calls may come in any order.
 */
#include "engine/reports/print/ReportFactory.h"

#include "engine/reports/print/PORosters.h"
#include "platform/text/Text.h"

namespace {

// The only group of the engine's catalogue.
constexpr int kCommonGroup = 1;

}  // namespace

// The roster for owner 7 is roster_7.html, and for owner 0 roster.html; the last two arguments are
// not used.
std::string CTavrixPOReportFactory::GetReportFileName(int reportID, int owner, int, const std::string&) {
  std::string name = reportID == kRosterReport ? "roster" : "";
  if (owner > 0) name = platform::Format("%s_%d", name.c_str(), owner);
  if (!name.empty()) name += ".html";
  return name;
}

std::string CTavrixPOReportFactory::GetReportTitleName(int reportID) {
  return reportID == kRosterReport ? "Roster" : "";
}

std::string CTavrixPOReportFactory::GetReportShortName(int reportID) {
  return reportID == kRosterReport ? "Roster" : "";
}

int CTavrixPOReportFactory::GetReportGenre(int) { return 1; }

std::string CTavrixPOReportFactory::GetGenreName(int) { return {}; }

CTavrixPrint* CTavrixPOReportFactory::CreateNewReport(int reportID) {
  return reportID == kRosterReport ? new CTavrixPORosters(kRosterReport) : nullptr;
}

int CTavrixPOReportFactory::IsInGameReport(uint32_t) { return 0; }

int CTavrixPOReportFactory::IsPlayByPlayReport(uint32_t) { return 0; }

int CTavrixPOReportFactory::IsConfReport(uint32_t) { return 0; }

// The range from 1 up to 2 holds id 1 alone.
int CTavrixPOReportFactory::GetReportFilterMin(int group) { return group == kCommonGroup ? 1 : -1; }

int CTavrixPOReportFactory::GetReportFilterMax(int group) { return group == kCommonGroup ? 2 : -1; }

std::string CTavrixPOReportFactory::GetReportFilterName(int group) { return group == kCommonGroup ? "Common" : ""; }

int CTavrixPOReportFactory::GetFirstBoxReport() { return -1; }

int CTavrixPOReportFactory::GetBoxReportCount() { return 0; }

std::string CTavrixPOReportFactory::GetBoxHeader(std::string) { return {}; }

std::string CTavrixPOReportFactory::GetBoxCells(CTavrixDBCompRec*, BOXINFO*, uint32_t) { return {}; }
