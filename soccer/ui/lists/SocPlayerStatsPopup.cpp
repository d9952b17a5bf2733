/*
 * Builds the pop-up's text from one summed query on the open season's database, limited to the
 * open game. The player decides the scope: a valid id that is not the team player filters on that
 * id, anything else on the ids of the team's players. The header comes from the player record or
 * the team, the other lines from the query's single result row, read by field position.
 */
#include "soccer/ui/lists/SocPlayerStatsPopup.h"

#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"

namespace {

// The select fields in the order the lines read them.
enum EField { kShots, kSog, kGoals, kAssists, kCornerKicks, kPkMade, kPkAttempts, kPkPct, kOffsides, kFouls,
              kYellowCards, kRedCards, kBlocks, kPlayed };

// The order of the AddField calls must match EField, because values are fetched by index: PK_PCT
// is the eighth field added and kPkPct is 7. A field inserted here needs its enumerator at the
// same place.
void AddFields(CTavrixRecordSet& query) {
  query.AddField("TOT_SHOTS", SQL_EXPRESSION, "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)");
  for (const char* field : {"SOG", "G", "A", "CK", "PKM", "PKA"}) query.AddField(field, SQL_SUM);
  // IIf answers 0 when there were no attempts, which avoids a division by zero; 3 made of 4 gives
  // 75.
  query.AddField("PK_PCT", SQL_EXPRESSION, "100*IIf((SUM(PKA))=0,0,((SUM(PKM))/(SUM(PKA))))");
  for (const char* field : {"OFFSIDE", "F", "YC", "RC", "B", "PLAYED"}) query.AddField(field, SQL_SUM);
}

// The ids of the team's active players, its team player included.
std::string TeamPlayerIds(const TTmID& team) {
  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArray(players, team, 1, nullptr, 1);
  // A comma goes before each id but the first: 12 and 15 give "12,15".
  std::string ids;
  for (const CTavrixDBPlayerRec& player : players)
    ids += (ids.empty() ? "" : ",") + std::to_string(player.GetAutoNumber());
  return ids;
}

}  // namespace

VXSocMenuItems CVXSocPlayerStatsPopup::BuildLines(const TTmID& team, const TPlrID& player) {
  const bool wholeTeam = !player.IsValid() || player == team.GetTeamPlayer();
  VXSocMenuItems lines;
  CTavrixDBPlayerRec record(player.GetValue());
  // A player whose record cannot be read also gets the team's abbreviation as header.
  if (wholeTeam || !record.GetRecord()) {
    lines.push_back({team.GetAbbr()});
  } else {
    lines.push_back({platform::Format("#%s\t%s %s", record.m_sNumber.c_str(), record.m_sFirstName.c_str(),
                                      record.m_sLastName.c_str())});
  }

  const std::string season = GTavrixActiveCompClient::GetOpenSeason();
  CTavrixRecordSet query(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  AddFields(query);
  query.AddTable(GTavrixNameGenerator::GetSeasonDBPath(season).string(), "SEASON");
  query.AddWhereCriteria(platform::Format("%s = %lu", "COMPID",
                                          static_cast<unsigned long>(GTavrixActiveCompClient::GetOpenCompIDValue())));
  if (wholeTeam) {
    query.AddWhereCriteria(platform::Format("%s in (%s)", "PLRID", TeamPlayerIds(team).c_str()));
  } else {
    query.AddWhereCriteria(platform::Format("%s = %lu", "PLRID", static_cast<unsigned long>(player.GetValue())));
  }
  query.OpenBuildString(platform::dbOpenForwardOnly);
  const auto value = [&query](EField field) { return query.GetFieldValueAsString(field, 0, 0); };
  const auto line = [&](const char* format, EField field) {
    lines.push_back({platform::Format(format, value(field).c_str())});
  };
  line("Shots\t%s", kShots);
  line("SOG\t%s", kSog);
  line("Goals\t%s", kGoals);
  line("Ast\t%s", kAssists);
  line("CK\t%s", kCornerKicks);
  // The percent sign is passed as a character so that it is not taken for a format: 3 of 4 reads
  // "3-4  75%".
  lines.push_back({platform::Format("PK\t%s-%s  %s%c", value(kPkMade).c_str(), value(kPkAttempts).c_str(),
                                    value(kPkPct).c_str(), '%')});
  line("Off\t%s", kOffsides);
  line("Fouls\t%s", kFouls);
  line("YC\t%s", kYellowCards);
  line("RC\t%s", kRedCards);
  line("Blks\t%s", kBlocks);
  return lines;
}
