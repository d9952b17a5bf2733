/*
 * Offers the in-game reports, remembers the choice between uses and writes the chosen pages. The
 * class keeps no state of its own: the choice and the two options live in the registry settings,
 * where View stores them and the Stored methods read them back. View sends each id through one
 * CVXSocReportRun, whose index gathers the pages, so the combined or index page has to come after
 * the loop.
 */
#include "soccer/reports/selection/InGameReportSelection.h"

#include <algorithm>

#include "engine/database/lists/IdLists.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/reports/SocReportFactory.h"
#include "soccer/reports/selection/ReportRun.h"

std::vector<SVXSocListItem> CVXSocInGameReportSelection::Reports(int entryMode) {
  std::vector<uint32_t> ids = {CVXSocReportFactory::kBoxScore, CVXSocReportFactory::kShortBox,
                               CVXSocReportFactory::kOfficialBox};
  if (entryMode > 1) ids.push_back(CVXSocReportFactory::kPlayByPlay);
  CVXSocReportFactory catalogue;
  std::vector<SVXSocListItem> items;
  for (const uint32_t id : ids) items.push_back({catalogue.GetReportTitleName(static_cast<int>(id)), id});
  // Titles compare by character code, so capitals sort before small letters; equal titles keep the
  // order of the ids above.
  std::stable_sort(items.begin(), items.end(),
                   [](const SVXSocListItem& a, const SVXSocListItem& b) { return a.text < b.text; });
  return items;
}

std::vector<uint32_t> CVXSocInGameReportSelection::StoredChoice() {
  std::string text;
  CVxRegistry().GetInGamePrintOutsSelections(text);
  // A stored text of blanks counts as no choice and is not parsed.
  text = platform::Trim(text);
  std::vector<uint32_t> ids;
  if (!text.empty()) LoadDWordIdArrayFromString(ids, text, ",");
  return ids;
}

int CVXSocInGameReportSelection::StoredCombined() { return CVxRegistry().PoGetCombinedFileOption(); }

int CVXSocInGameReportSelection::StoredPageBreaks() { return CVxRegistry().PoGetCombinedPageBreakOption(); }

void CVXSocInGameReportSelection::StoreOptions(int combined, int pageBreaks) {
  CVxRegistry registry;
  registry.PoSetCombinedFileOption(combined);
  registry.PoSetCombinedPageBreakOption(pageBreaks);
}

int CVXSocInGameReportSelection::View(const std::vector<uint32_t>& ids, int combined, int pageBreaks) {
  // An empty choice returns before anything is written or stored, so the previous choice and
  // options remain.
  if (ids.empty()) {
    platform::ShowMessage("No Report Selected", {}, platform::MB_OK | platform::MB_ICONINFORMATION);
    return 0;
  }
  CVXSocReportRun run;
  for (const uint32_t id : ids) run.Write(id, 0, 1, [](CTavrixPrint& report) { report.SetShowReport(0); });
  if (combined) {
    run.Index().CreateCombinedReport(1, pageBreaks, "");
  } else {
    run.Index().ExportStylesheet();
    run.Index().ExportOtherIndex();
  }
  StoreOptions(combined, pageBreaks);
  // The ids are joined with the same comma that StoredChoice splits on.
  CVxRegistry().SetInGamePrintOutsSelections(BuildCompIdArrayString(ids, ","));
  return 1;
}
