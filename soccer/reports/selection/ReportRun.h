// One run of in-game reports as the report dialogs make it: each report made
// by the record factory's catalogue, the first one pointing the working set at
// the open game, each written page added to a report index of its own
// catalogue, which then writes its index or combined page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/reports/index/ReportIndex.h"

class CTavrixPrint;
class CTavrixPOReportFactory;

class CVXSocReportRun {
 public:
  CVXSocReportRun();
  ~CVXSocReportRun();
  CVXSocReportRun(const CVXSocReportRun&) = delete;
  CVXSocReportRun& operator=(const CVXSocReportRun&) = delete;

  // Makes the report (false when the catalogue has none), lets `prepare` set
  // it up after the first report's InitializeFromInGame(1), writes it for the
  // team and indexes its page (with its title when `titled`) when it gives 1;
  // true when the report was made, written or not.
  bool Write(uint32_t reportID, uint32_t team, int titled, const std::function<void(CTavrixPrint&)>& prepare);
  CTavrixPOReportIndex& Index() { return m_index; }

 private:
  std::unique_ptr<CTavrixPOReportFactory> m_catalogue;
  CTavrixPOReportIndex m_index{-1};
  bool m_bFirst = true;
};
