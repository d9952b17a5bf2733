#include "soccer/reports/classes/SocReportClasses.h"

#include "engine/foundation/tree/ActiveCompDocument.h"
#include "engine/playbyplay/PbpDoc.h"
#include "soccer/reports/SocReportFactory.h"
#include "soccer/reports/box/PoBox.h"
#include "soccer/reports/box/PoShortBox.h"
#include "soccer/reports/pbp/SocPoPbp.h"

CTavrixPrint* CVXSocReportClasses::NewReport(int reportID) {
  switch (reportID) {
    case CVXSocReportFactory::kBoxScore:
    case CVXSocReportFactory::kOfficialBox:
      return new CVXSocPOBox(reportID);
    case CVXSocReportFactory::kShortBox:
      return new CVXSocPOShortBox(reportID);
    case CVXSocReportFactory::kPlayByPlay:
      return new CVXSocPoPbp(dynamic_cast<CTavrixPbpDoc*>(ITavrixActiveCompDocument::GetActiveDocument()), reportID);
    default:
      return nullptr;
  }
}
