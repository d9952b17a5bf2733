/*
 * Makes reports one by one and collects their pages in a shared index. Callers write all their
 * reports first and then use Index() to produce the closing page.
 */
#include "soccer/reports/selection/ReportRun.h"

#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/reports/print/ReportFactory.h"
#include "engine/reports/print/Print.h"

CVXSocReportRun::CVXSocReportRun() : m_catalogue(GTavrixDBRecordFactoryClient::NewPOReportFactoryRecord()) {
  m_index.SetPOFactory(GTavrixDBRecordFactoryClient::NewPOReportFactoryRecord());
}

// Defined here because destroying the unique_ptr needs the complete factory type, which the header
// only declares.
CVXSocReportRun::~CVXSocReportRun() = default;

bool CVXSocReportRun::Write(uint32_t reportID, uint32_t team, int titled,
                            const std::function<void(CTavrixPrint&)>& prepare) {
  if (!m_catalogue) return false;
  const std::unique_ptr<CTavrixPrint> report(m_catalogue->CreateNewReport(static_cast<int>(reportID)));
  if (!report) return false;
  // The flag falls only once a report exists, so if the first id cannot be made, the next report
  // does the initialization.
  if (m_bFirst) {
    report->InitializeFromInGame(1);
    m_bFirst = false;
  }
  if (prepare) prepare(*report);
  // A page that was not written gets no index entry.
  if (!report->ExportFile(0, TTmID(team))) return true;
  REPORTINDEX entry;
  entry.strFilePath = report->GetFilePath();
  entry.nReportID = static_cast<int>(reportID);
  entry.nCompID = static_cast<int>(report->GetCompID().GetValue());
  entry.nTeamID = 0;
  if (titled) entry.strTitle = report->GetReportTitleName();
  m_index.AddReport(entry);
  return true;
}
