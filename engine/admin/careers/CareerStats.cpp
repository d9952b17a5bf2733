/*
 * Builds one INSERT from two nested aggregations and runs it after deleting the team's old rows.
 * The inner query yields one row per player and game, the outer one totals those rows per player.
 * BuildColumns supplies the columns for both levels, and their order has to agree with the field
 * list named in the INSERT. All SQL text is ready before the transaction starts.
 */
#include "engine/admin/careers/CareerStats.h"

#include "engine/database/compstats/SeasonStatements.h"
#include "engine/database/compstats/SeasonTransaction.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/POColumnArray.h"

namespace {

constexpr int32_t kCareerRecordType = 13;
constexpr char kInnerOnly[] = "INNER_ONLY";

// The report columns of the career statistics, with the two per-game counts
// computed by formula.
void BuildColumns(const platform::StringArray& fields, CTavrixPOColumnArray& columns) {
  // The loop below overrides the formulas of at most two of these columns and stops once both are
  // found.
  columns.AddFields(fields, 1);
  const bool volleyball = GTavrixNameGenerator::GetSportCode() == "VB";
  const std::string played = volleyball ? "COMPPLAYED" : "PLAYED";
  const std::string started = volleyball ? "COMPSTARTED" : "STARTED";
  bool playedSet = false;
  bool startedSet = false;
  for (int i = 0; i < columns.GetSize() && !(playedSet && startedSet); ++i) {
    if (columns.GetFieldName(i) == played) {
      // Evaluated per player and game: played values of 1 in two periods sum to 2 but count as 1
      // game.
      columns.SetFormula(i, "(IIF(sum(played) > 0, 1, 0))");
      playedSet = true;
    } else if (columns.GetFieldName(i) == started) {
      // Only the row of period 1 can count, so a starter with rows for periods 1 and 2 adds 1.
      columns.SetFormula(i, "sum(IIF(started> 0 and periodnum=1, 1, 0))");
      startedSet = true;
    }
  }
}

}  // namespace

int32_t CTavrixCareerStats::UpdateCareerStatsAuto(const std::string& /*season*/, uint32_t team) {
  platform::StringArray fields;
  // The INSERT names these two itself, ahead of the joined fields; left in, they would appear
  // twice.
  const platform::StringArray leaveOut{"PLRID", "RECTYPE"};
  GTavrixSeasonStatements::GetArrayFields("SEASON_TOTALS", fields, &leaveOut);
  CTavrixPOColumnArray columns;
  BuildColumns(fields, columns);

  const std::string games = platform::Format("SELECT %s FROM %s WHERE (%s = %u OR %s = %u)", "COMPID", "COMPETITIONS",
                                             "H_TMID", team, "V_TMID", team);
  CTavrixRecordSet builder;
  builder.AddField("ROSTERS.PLRID", SQL_NONE);
  columns.FormatSQLBasic(builder, 0);
  // Joining on the player id drops players without statistics in the team's games, so they get no
  // new career row.
  const std::string inner = platform::Format(
      "%s FROM %s, %s WHERE %s.%s = %s.%s AND (%s = %u AND %s in (%s)) GROUP BY %s.%s, %s",
      builder.GetSelectString().c_str(), "ROSTERS", "SEASON", "ROSTERS", "PLRID", "SEASON", "PLRID", "TMID", team,
      "COMPID", games.c_str(), "ROSTERS", "PLRID", "COMPID");

  builder.ResetAll();
  for (int i = 0; i < columns.GetSize(); ++i) {
    // Such columns serve the inner query alone; passing them on would give the SELECT more values
    // than the INSERT has fields.
    if (columns.GetHeader(i) == kInnerOnly) continue;
    const std::string field = columns.GetFieldName(i);
    builder.AddField(CTavrixRecordSet::BuildAggrName(field, columns.GetSQLType(field), ""),
                     columns.GetSQLTypeOuter(field), columns.GetFormulaOuter(field));
  }
  std::string outer = builder.GetSelectString();
  outer.replace(0, 7, " ");  // "SELECT " becomes a blank
  // The inner query has to deliver the player id under the name noPLRID, which the outer one
  // selects and groups by.
  const std::string selectList = platform::Format("no%s, %d as %s, %s", "PLRID", kCareerRecordType, "RECTYPE", outer.c_str());
  const std::string insert = platform::Format("INSERT INTO %s (%s, %s, %s) SELECT %s FROM (%s) GROUP BY no%s",
                                              "SEASON_TOTALS", "PLRID", "RECTYPE", platform::Join(fields, ", ").c_str(),
                                              selectList.c_str(), inner.c_str(), "PLRID");

  platform::CDaoDatabase* database = GTavrixSeasonDBClient::GetSeasonDB();
  CTavrixSeasonTransaction transaction;
  // Old rows go first, or a second run would leave two sets per player. Rows of other record types
  // stay.
  database->Execute(platform::Format("DELETE * from %s WHERE %s = %d AND %s IN (SELECT %s from %s WHERE %s = %u)",
                                     "SEASON_TOTALS", "RECTYPE", kCareerRecordType, "PLRID", "PLRID", "ROSTERS",
                                     "TMID", team),
                    platform::dbFailOnError);
  database->Execute(insert, platform::dbFailOnError);
  // Counts the rows of the INSERT, the last statement executed.
  const int32_t inserted = database->GetRecordsAffected();
  transaction.Commit();
  return inserted;
}
