// The soccer MaxPreps file: after the engine's key line, the column line and
// one line of game statistics per player of the team.
#include "engine/database/query/RecordSet.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/foundation/values/OleVariant.h"
#include "soccer/interchange/SocImportExportFile.h"

namespace {

// The value columns of a player line, closed by an empty entry.
constexpr const char* kMaxPrepsColumns[] = {"Goals",        "Assists", "Shots",    "MinutesPlayed",
                                            "GoalsAgainst", "Saves",   "ShutOuts", ""};
// Filled in, it picks each PLRID with SEASON rows in the competition whose ROSTERS row belongs to
// the team. DISTINCT is needed because a player has one SEASON row per period and must get only
// one line.
constexpr char kPlayersQuery[] =
    "SELECT DISTINCT %s FROM %s WHERE [%s] = %s AND %s IN (SELECT %s FROM %s WHERE %s = %u)";
constexpr char kTotalShots[] = "TOT_SHOTS";
constexpr char kTotalShotsExpression[] = "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)";
constexpr int32_t kSecondsPerMinute = 60;

bool IsEmpty(const platform::COleVariant& value) {
  return value.vt == platform::VT_EMPTY || value.vt == platform::VT_NULL;
}

}  // namespace

// The engine's version must run first, since the lines below are written to m_file without opening
// it here.
int CVXSocImportExportFile::ExportMaxPrepsCompetitionFile(const std::string& path, TCompID compId, const TTmID& team) {
  if (!CTavrixImportExportFile::ExportMaxPrepsCompetitionFile(path, compId, team)) return 0;
  std::string columnLine = "Jersey";
  // The loop ends at the empty entry, so that entry has to stay last. The order of the names must
  // match the order in which GetMaxPrepsPlayerStats joins its values.
  for (const char* const* column = kMaxPrepsColumns; **column; ++column) columnLine += std::string("|") + *column;
  std::string text = columnLine + "\n";

  CTavrixDBGenericRecordset players(
      platform::Format(kPlayersQuery, "PLRID", "SEASON", compId.GetDBField().c_str(), compId.GetString().c_str(),
                       "PLRID", "PLRID", "ROSTERS", "TMID", team.GetValue()),
      0, 1);
  // An empty recordset is at BOF and EOF at once, and moving to a first record would fail there.
  if (!players.IsBOF() || !players.IsEOF()) players.MoveFirst();
  for (; !players.IsEOF(); players.MoveNext()) {
    platform::COleVariant value;
    players.GetFieldValue("PLRID", value);
    const TPlrID player(static_cast<uint32_t>(CTavrixOleVariant(value).GetValueAsInt()));
    if (!player.IsValid()) continue;
    CTavrixDBPlayerRec record(player.GetValue());
    // Players without a readable record are left out, and so is the entry whose jersey number
    // stands for the team itself.
    if (!record.GetRecord() || TJerseyNumber(record.m_sNumber).IsTeamJersey()) continue;
    text += platform::Trim(record.m_sNumber) + GetMaxPrepsPlayerStats(compId, player) + "\n";
  }
  players.Close();
  m_file.WriteString(text);
  m_file.Close();
  return 1;
}

// Reuses the season-to-date query for a single game and narrows it to one player. Each value is
// led by its own separator, so the result can follow the jersey number directly.
std::string CVXSocImportExportFile::GetMaxPrepsPlayerStats(TCompID compId, TPlrID player) {
  CTavrixRecordSet recordset(GTavrixSeasonDBClient::GetOpenSeasonName(),
                             GTavrixNameGenerator::GetCommonTavrixAppPath());
  FormatSQLSeasonToDateStats(recordset, player.GetTeam(), 1, compId);
  recordset.AddField(kTotalShots, SQL_EXPRESSION, kTotalShotsExpression);
  recordset.AddWhereCriteria(platform::Format("%s.%s = %u", "ROSTERS", "PLRID", player.GetValue()));
  recordset.OpenBuildString(platform::dbOpenSnapshot, 0);

  const auto text = [&recordset](const char* column) { return recordset.GetFieldValueAsString(column, 0, 0); };
  const auto number = [&recordset](const char* column, auto write) -> std::string {
    const platform::COleVariant value = recordset.GetFieldValue(column);
    // An empty or null value gives an empty field, and the separator before it still keeps the
    // later columns in place.
    return IsEmpty(value) ? std::string() : write(CTavrixOleVariant(value).GetValueAsInt());
  };
  std::string fields = "|" + text("G") + "|" + text("A") + "|" + text(kTotalShots);
  // MINUTES holds seconds, and the integer division drops the rest: 2759 seconds are written as
  // 45.
  fields +=
      "|" + number("MINUTES", [](int32_t seconds) { return platform::Format("%d", seconds / kSecondsPerMinute); });
  fields += "|" + text("GA") + "|" + text("SV");
  // A sum of 0 is left blank instead of being written as 0.
  fields += "|" + number("SHO", [](int32_t shutouts) { return shutouts > 0 ? platform::Format("%d", shutouts) : ""; });
  recordset.Close();
  return fields;
}
