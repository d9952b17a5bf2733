/*
 * Keeps one digest text per COMPID through statements prepared on the season's own SQLite
 * connection. Reading and removing look for the table in sqlite_master first, so a season without
 * it gives no digest and has nothing to remove. Writing does not look, so EnsureTable must have
 * returned true before Set is called.
 */
#include "engine/database/activecomp/PbpDigests.h"

#include "engine/database/schema/SchemaSql.h"
#include "platform/db/Database.h"
#include "platform/db/SqliteConnection.h"
#include "platform/db/SqliteStatement.h"

namespace {

using platform::DbValue;

platform::SqliteStatement Prepare(platform::CDatabase& season, const char* sql) {
  return season.Connection()->Prepare(sql);
}

}  // namespace

bool CTavrixPbpDigests::HasTable(platform::CDatabase& season) {
  return Prepare(season, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'PBPDIGEST'").Step();
}

bool CTavrixPbpDigests::EnsureTable(platform::CDatabase& season) {
  if (HasTable(season)) return true;
  // A season that cannot be updated is left as it is, and false tells the caller that digests
  // cannot be recorded.
  if (!season.CanUpdate()) return false;
  const std::shared_ptr<platform::SqliteConnection>& connection = season.Connection();
  connection->Run(PbpDigestSchemaSql());
  connection->SchemaChanged();
  return true;
}

std::optional<std::string> CTavrixPbpDigests::Get(platform::CDatabase& season, uint32_t compId) {
  if (!HasTable(season)) return std::nullopt;
  platform::SqliteStatement select = Prepare(season, "SELECT SHA256 FROM PBPDIGEST WHERE COMPID = ?");
  select.Bind(1, DbValue::Integer(compId));
  // The conflict clause in Set needs COMPID to be unique, so the first row is the only one.
  if (!select.Step()) return std::nullopt;
  return select.Column(0).text;
}

void CTavrixPbpDigests::Set(platform::CDatabase& season, uint32_t compId, const std::string& digest) {
  // IS NOT also compares nulls, so a row whose SHA256 is null is overwritten, which <> would skip.
  platform::SqliteStatement upsert = Prepare(season,
                                             "INSERT INTO PBPDIGEST (COMPID, SHA256) VALUES (?, ?) "
                                             "ON CONFLICT (COMPID) DO UPDATE SET SHA256 = excluded.SHA256 "
                                             "WHERE SHA256 IS NOT excluded.SHA256");
  upsert.Bind(1, DbValue::Integer(compId));
  upsert.Bind(2, DbValue::Text(digest));
  upsert.Run();
}

void CTavrixPbpDigests::Remove(platform::CDatabase& season, uint32_t compId) {
  if (!HasTable(season)) return;
  platform::SqliteStatement remove = Prepare(season, "DELETE FROM PBPDIGEST WHERE COMPID = ?");
  remove.Bind(1, DbValue::Integer(compId));
  remove.Run();
}
