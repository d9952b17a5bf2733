// The soccer report classes the program has, by report id: the makers the
// catalogue creates its reports with. The play-by-play report reads the open
// game's play-by-play document, the program's one document.
#pragma once

#include "soccer/reports/ReportClasses.h"

class CVXSocReportClasses : public IVXSocReportClasses {
 public:
  CTavrixPrint* NewReport(int reportID) override;
};
