/*
 * Fills a statistics document from the open season's database. DoProcess3Xml makes sure of the
 * root, opens its own connection and walks the table of kinds; for each kind the application turns
 * the team and games into a query, and WriteRows copies the result into that kind's element. The
 * parts therefore appear in the order of the table.
 */
#include "engine/centralsync/QelSyncSeasonStats.h"

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/values/OleVariant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Text.h"
#include "platform/xml/XmlDocument.h"

namespace {

struct SStatsKind {
  int kind;
  const char* part;
};

// The kinds asked for and their parts; kind 7 is answered by other sports.
constexpr SStatsKind kKinds[] = {{2, "PERIODTOTALS"},    {3, "SEASON"},    {4, "OPPONENTSPERIODTOTALS"},
                                 {5, "OPPONENTSSEASON"}, {61, "SCORES"},   {62, "PENALTIES"},
                                 {63, "SHOOTOUTS"},      {7, "OTHERSTATS"}};

// Every row of the query as a ROW element of the part.
void WriteRows(platform::CXmlDocument& document, platform::CXmlNode part, platform::CDaoDatabase& database,
               const std::string& sql) {
  platform::CDaoRecordset rows(&database);
  rows.Open(platform::dbOpenSnapshot, sql);
  const int16_t columns = rows.GetFieldCount();
  std::vector<std::string> names;
  // The names are read once and later indexed by the same column number as the values.
  for (int16_t column = 0; column < columns; ++column) {
    platform::CDaoFieldInfo info;
    rows.GetFieldInfo(column, info);
    names.push_back(info.m_strName);
  }
  for (; !rows.IsEOF(); rows.MoveNext()) {
    platform::CXmlNode row = part.AppendChild(document.CreateElement(CTavrixQelSyncSeasonStats::kRow));
    for (int16_t column = 0; column < columns; ++column) {
      const CTavrixOleVariant value(rows.GetFieldValue(column));
      row.SetAttribute(names[static_cast<size_t>(column)], value.GetValueAsString(0, 0));
    }
  }
  rows.Close();
}

}  // namespace

int CTavrixQelSyncSeasonStats::DoProcess3Xml(platform::CXmlDocument& document, uint32_t teamId,
                                             const std::string& compIds) {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  if (!app) return 0;
  if (document.IsEmpty()) document.New();
  platform::CXmlNode root = document.Root();
  if (!root) root = document.DocumentNode().AppendChild(document.CreateElement(kRoot));
  if (root.Name() != kRoot) return 0;

  platform::CDaoDatabase database;
  database.Open(GTavrixNameGenerator::GetSeasonDBPath(GTavrixSeasonDBClient::GetOpenSeasonName()).string());
  for (const SStatsKind& kind : kKinds) {
    // The string goes in as parameters and comes back as the query: team 12 with games "3,4" is
    // passed as "12 3,4", and WriteRows then runs what the application left in it. It is built
    // anew for each kind for that reason.
    std::string sql = platform::Format("%u %s", teamId, compIds.c_str());
    if (!app->Process3Xml(kind.kind, sql)) continue;
    // The element is created only for an answered kind, so an unanswered one leaves no trace,
    // while a query without rows leaves an empty element.
    WriteRows(document, root.AppendChild(document.CreateElement(kind.part)), database, sql);
  }
  database.Close();
  return 1;
}
