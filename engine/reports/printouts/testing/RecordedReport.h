// A test sport's report: a small page in the working set's target folder
// named "<report>_<team>_<game>" (the game of an in-game report, else 0),
// added to the run's index.
#pragma once

#include <string>

#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/TmID.h"
#include "engine/reports/index/ReportIndex.h"
#include "platform/text/Text.h"
#include "tests/support/TempFolder.h"

namespace printouts_testing {

// The page's name.
inline std::string WriteRecordedReport(CTavrixPOReportIndex& index, int reportId, TTmID team, bool inGame) {
  uint32_t game = 0;
  if (inGame) CVxRegistry().PoGetSelComp(&game, "");
  const std::string name = platform::Format("%d_%u_%u", reportId, team.GetValue(), game);
  REPORTINDEX entry;
  entry.strFilePath = CTavrixPOReportIndex::GetTargetPathSlash() + name + ".html";
  testing_support::WriteFile(entry.strFilePath, "<html><body>" + name + "</body></html>");
  entry.nReportID = reportId;
  entry.nCompID = static_cast<int>(game);
  entry.nTeamID = static_cast<int>(team.GetValue());
  entry.strTitle = name;
  index.AddReport(entry);
  return name;
}

}  // namespace printouts_testing
