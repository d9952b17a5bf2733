// The soccer statistics of the team season XML file: the team's and the
// opponents' totals and one element per player, each in the six groups of
// the soccer XML columns; and the XML team file that the engine's document
// and these statistics make.
#include <filesystem>

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/interchange/SocXmlColumns.h"

namespace {

constexpr const char kExported[] = "Successfully exported file!!!\n\nWould you like to view the file?";

// The ids become the inside of an SQL IN list: 3 and 7 give "3,7", and FormatSQLSeasonStatsXml
// adds the parentheses.
std::string JoinIds(const std::vector<uint32_t>& ids) {
  platform::StringArray texts;
  for (uint32_t id : ids) texts.push_back(std::to_string(id));
  return platform::Join(texts, ",");
}

// A statistics record set on the open season.
std::unique_ptr<CTavrixRecordSet> OpenSeasonRecordSet() {
  return std::make_unique<CTavrixRecordSet>(GTavrixSeasonDBClient::GetOpenSeasonName(),
                                            GTavrixNameGenerator::GetCommonTavrixAppPath());
}

}  // namespace

// The order here must match VXSocXmlGroups and kVXSocXmlGroupElements, because the loops below
// pair the three by index alone. The general group, index 0, is kept in m_aCareerColumns. The
// pointers lead to this object's own members, so whoever fills a group through them changes the
// state that the next pass sees.
std::array<CTavrixPOColumnArray*, kVXSocXmlGroupCount> CVXSocImportExportFile::XmlStatGroups() {
  return {&m_aCareerColumns, &m_colsShots, &m_colsGoalType, &m_colsCautions, &m_colsMisc, &m_colsGoalie};
}

// The outer groups are members that outlive one query, and the totals, opponent and player passes
// each fill them anew. Without the RemoveAll, the columns of an earlier pass would be selected
// again in the next one.
void CVXSocImportExportFile::SetOuterStatGroups(const VXSocXmlGroups& inner) {
  const auto outer = XmlStatGroups();
  for (int i = 0; i < kVXSocXmlGroupCount; ++i) {
    outer[i]->RemoveAll();
    AddPoColumnsToOuter(outer[i], &inner[i]);
  }
}

// The inner query enters the outer one as finished SQL text. Its columns, criteria and grouping
// must therefore be complete before this call; a later change to innerQuery would not reach the
// outer query.
void CVXSocImportExportFile::SelectOuterStatGroups(CTavrixRecordSet& outer, CTavrixRecordSet& innerQuery) {
  const auto groups = XmlStatGroups();
  for (int i = 0; i < kVXSocXmlGroupCount; ++i) groups[i]->FormatSQLBasic(outer, i == 0);
  outer.AddTableSubQuery(innerQuery.DebugSQLString());
}

// ROSTERS goes in first because the statistics table is then joined to it by PLRID. Both tables
// come from the database of the given season.
void CVXSocImportExportFile::SelectInnerStatGroups(const VXSocXmlGroups& inner, CTavrixRecordSet& query,
                                                   const std::string& season, const std::string& statsTable) {
  for (int i = 0; i < kVXSocXmlGroupCount; ++i) inner[i].FormatSQLBasic(query, i == 0);
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(season).string();
  query.AddTable(database, "ROSTERS");
  query.AddTable(database, statsTable, "PLRID", "ROSTERS", "PLRID");
}

// Builds a query over a query and opens it on `outer`. The inner columns come first, since the
// outer groups are derived from them. With ownSide 1 the rows are those of the header team's
// players, with 0 those of players of any other team. Without a header team it returns 0 and
// leaves `outer` unopened, which the writing loops treat as having no rows.
int CVXSocImportExportFile::FormatSQLSeasonStatsXml(CTavrixRecordSet& outer, int ownSide, int player) {
  if (m_aHeaderTeamIds.empty()) return 0;
  VXSocXmlGroups inner;
  AddSeasonXmlColumns(inner, player);
  CTavrixRecordSet query;
  SelectInnerStatGroups(inner, query, GTavrixSeasonDBClient::GetOpenSeasonName(), "SEASON");
  query.AddWhereCriteria("ROSTERS.TMID", ownSide ? "=" : "<>", m_aHeaderTeamIds.front());
  // The inner rows stay separate by game, and in the player pass by player as well. The outer
  // query then works over those game rows.
  if (player) query.AddGroupByField("PLRID", "ROSTERS");
  query.AddGroupByField("COMPID");
  query.AddWhereCriteria(platform::Format("%s IN (%s)", "COMPID", JoinIds(m_aCompIds).c_str()));

  SetOuterStatGroups(inner);
  SelectOuterStatGroups(outer, query);
  // Grouping by player alone folds a player's game rows into one row, so a player gets one element
  // in the file. The team pass adds no grouping, as its figures are for the whole side.
  if (player) {
    outer.AddOrderByField(CTavrixRecordSet::BuildAggrName("NUMBER", SQL_FIRST, ""));
    outer.AddGroupByField(CTavrixRecordSet::BuildAggrName("ROSTERS.PLRID", SQL_NONE, ""));
  }
  outer.OpenBuildString(platform::dbOpenSnapshot, 0);
  return 1;
}

// The element to fill must already be in the document, so the engine's export has to run first. A
// missing element gives 0, which stops the export.
int CVXSocImportExportFile::AddSeasonXmlTotals(int ownSide) {
  if (!m_pXmlDoc) return 0;
  const auto totals = OpenSeasonRecordSet();
  FormatSQLSeasonStatsXml(*totals, ownSide, 0);
  const platform::CXmlNode element =
      m_pXmlDoc->SelectSingleNode(GetNcaaSeasonXmlRootText() + (ownSide ? "/totals" : "/opponent"));
  if (!element) return 0;
  return AddStatGroupsToXml(element, totals.get());
}

int CVXSocImportExportFile::AddSeasonXmlPlayers() {
  const auto players = OpenSeasonRecordSet();
  FormatSQLSeasonStatsXml(*players, 1, 1);
  return NcaaSeasonTotalsOutputStatsPlayers(players.get());
}

void CVXSocImportExportFile::WriteStatGroups(platform::CXmlNode element, CTavrixRecordSet* recordset) {
  const auto groups = XmlStatGroups();
  for (int i = 0; i < kVXSocXmlGroupCount; ++i)
    AddRecordToXml(element, recordset, groups[i], kVXSocXmlGroupElements[i], 1);
}

// The rows are written to the same element, which suits the ungrouped totals query. A record set
// without rows still counts as success; 0 means that the element or the record set is missing.
int CVXSocImportExportFile::AddStatGroupsToXml(platform::CXmlNode element, CTavrixRecordSet* recordset) {
  if (!element || !recordset) return 0;
  for (; recordset->IsOpen() && !recordset->IsEOF(); recordset->MoveNext()) WriteStatGroups(element, recordset);
  return 1;
}

// The first player element already in the document marks the place for the new ones. Inserting
// each before it keeps the order of the record set, and it is removed only after the loop because
// every insertion needs it. With no rows it is removed all the same. A document without such an
// element gives 0.
int CVXSocImportExportFile::NcaaSeasonTotalsOutputStatsPlayers(CTavrixRecordSet* recordset) {
  if (!recordset || !m_pXmlDoc) return 0;
  const std::string root = GetNcaaSeasonXmlRootText();
  platform::CXmlNode rootElement = m_pXmlDoc->SelectSingleNode(root);
  const platform::CXmlNode model = m_pXmlDoc->SelectSingleNode(root + "/player");
  if (!rootElement || !model) return 0;
  for (; recordset->IsOpen() && !recordset->IsEOF(); recordset->MoveNext()) {
    const platform::CXmlNode player = rootElement.InsertBefore(m_pXmlDoc->CreateElement("player"), model);
    if (player) WriteStatGroups(player, recordset);
  }
  rootElement.RemoveChild(model);
  return 1;
}

int CVXSocImportExportFile::BuildXmlAttributesNcaaSeasonCompsSportSpecific(const CTavrixDBTeamRec&,
                                                                           const CTavrixDBCompRec&,
                                                                           platform::CXmlNode) {
  return 1;
}

// Builds the whole document in memory before saving, so a step that returns 0 or throws leaves the
// path unwritten. The engine's export comes first because the statistics steps look up elements in
// its document. With `quiet` set, a failure in the steps here is told by the return value alone.
int CVXSocImportExportFile::ExportTeamSeasonToDateXml(const std::string& path, const TTmID& team, int quiet) {
  try {
    if (!ExportTavrixTeamSeasonToDateFileXml(team, quiet)) return 0;
    if (!AddSeasonXmlTotals(1) || !AddSeasonXmlTotals(0) || !AddSeasonXmlPlayers()) return 0;
  } catch (const platform::CException& error) {
    if (!quiet) ShowExceptionMessage(error);
    return 0;
  }
  if (!SaveXmlToFile(path)) return 0;
  // The second button is the default, so pressing Enter answers No and the file is not opened.
  if (!quiet && platform::ShowMessage(kExported, {}, platform::MB_YESNO | platform::MB_ICONQUESTION |
                                                         platform::MB_DEFBUTTON2) == platform::IDYES)
    OpenWithShell(path);
  return 1;
}
