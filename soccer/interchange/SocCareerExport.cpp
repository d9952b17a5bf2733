// The soccer team career file: each season's statistics of the players and
// of the team for the engine's career writers, and the export that writes
// the file with its report pages and opens the index.
#include <vector>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/error/Exception.h"
#include "platform/ui/WaitCursor.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/interchange/SocXmlColumns.h"
#include "soccer/resources/career/CareerResources.h"

// The second engine step runs only if the first succeeds, and a platform exception from either is
// shown and turned into 0. Pages are written only after both, and the index, entry 0 of the
// resources, is opened last.
int CVXSocImportExportFile::ExportTavrixTeamCareerFile(const std::string& season, const TTmID& team) {
  platform::CWaitCursor wait;
  try {
    if (!CTavrixImportExportFile::ExportTavrixTeamCareerFile(season, team) ||
        !ExportTavrixTeamCareerFile2(season, team))
      return 0;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
  const std::filesystem::path folder = GTavrixNameGenerator::GetSeasonPath(season);
  WriteCareerReportPages(folder);
  OpenWithShell(folder / kVXSocCareerResources[0].fileName);
  return 1;
}

// Nests two queries: the inner one groups the statistics by PLRID or TMID, and the outer one reads
// those groups and adds the computed columns.
int CVXSocImportExportFile::FormatSQLCareerStatsXml(const tagCareerSeasonMap& entry, int, int player,
                                                    const std::string& teamFilter, int totals) {
  CTavrixRecordSet outer(entry.m_sSeasonName, GTavrixNameGenerator::GetCommonTavrixAppPath());
  VXSocXmlGroups inner;
  // With totals set, the row is labelled TOTAL instead of the season's print name.
  AddCareerColumns(inner, player, SqlTextConstant(totals ? std::string("TOTAL") : entry.m_sPrintName));
  CTavrixRecordSet query;
  SelectInnerStatGroups(inner, query, entry.m_sSeasonName, "SEASON_TOTALS");
  query.AddWhereCriteria(teamFilter);
  query.AddGroupByField(player ? "PLRID" : "TMID", "ROSTERS");

  SetOuterStatGroups(inner);
  // Has to follow SetOuterStatGroups, which empties the arrays and would discard columns added
  // earlier.
  AddCareerComputedColumns(m_colsShots, m_colsGoalie, inner[kVXSocGoalieGroup], totals);
  SelectOuterStatGroups(outer, query);
  outer.AddGroupByField(CTavrixRecordSet::BuildAggrName(player ? "NameLastFirst" : "TMID", SQL_NONE, ""));
  // With totals the record set is handed on unopened.
  if (!totals) outer.OpenBuildString(platform::dbOpenSnapshot, 0);

  const auto groups = XmlStatGroups();
  // All groups share the one outer record set; they differ only in their columns and element
  // names.
  std::vector<CTavrixRecordSet*> recordsets(kVXSocXmlGroupCount, &outer);
  std::vector<const CTavrixPOColumnArray*> columns(groups.begin(), groups.end());
  platform::StringArray elements(kVXSocXmlGroupElements.begin(), kVXSocXmlGroupElements.end());
  std::vector<uint8_t> create(kVXSocXmlGroupCount, 1);
  // Clears the flag of the general group alone, which XmlStatGroups puts first.
  create[0] = 0;
  if (player)
    AddSeasonToCareerXml(recordsets, columns, elements, create, totals);
  else
    AddSeasonTotalsToCareerXml(recordsets, columns, elements, create, totals);
  return 1;
}
