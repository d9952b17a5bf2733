/*
 * Works out one team's balance entirely in the constructor: it finds the two sides in the
 * competition record, loads SQL sums into a map of texts keyed by control id, then reads those
 * texts back as integers to set the marks. A text therefore has to be loaded before the mark that
 * compares it. Three checks run in each entry mode; the period-total lines are compared only for a
 * game entered by game totals and show "###" otherwise. A text that was not loaded counts as 0.
 */
#include "soccer/sport/balance/SocBalance.h"

#include <cstdlib>
#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/EntryMode.h"
#include "platform/text/Text.h"
#include "soccer/sport/tables/SocCompRec.h"

namespace {

// A period-total text, the mark between it and the players' total it is
// compared with, and that players' text shown on the line.
struct SPeriodTotalLine {
  int m_periodTotal;
  int m_mark;
  int m_shown;
  int m_comparedWith;
};

// Shots, shots on goal and saves are compared with 1106, 1105 and 1562, which also serve the first
// three checks, and not with the text shown on the line. LoadPlayerSums writes the same sum to
// both ids, so the shown number is still the compared one.
constexpr SPeriodTotalLine kPeriodTotalLines[] = {
    {1129, 1123, 1126, 1106},  // shots
    {1130, 1124, 1127, 1105},  // shots on goal
    {1131, 1125, 1128, 1128},  // post
    {1134, 1132, 1133, 1133},  // crossbar
    {1141, 1135, 1138, 1138},  // corner kicks
    {1142, 1136, 1139, 1139},  // fouls
    {1143, 1137, 1140, 1562},  // saves
};

// A summed value as text without decimals.
std::string SumText(CTavrixRecordSet& sums, const std::string& name) {
  // Leaving out the decimals lets Number read the whole value back with atoi.
  return platform::Format("%.0f", sums.GetFieldValueAsDouble(name));
}

// The players' statistics of the team in the game (the open period only for
// a game entered by period), grouped by team.
void DefinePlayerSums(CTavrixRecordSet& sums, const SVXSocBalanceGame& game, uint32_t team) {
  // The team criterion is applied to the ROSTERS row, which is joined to the player's SEASON rows
  // by PLRID.
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(game.m_season).string();
  sums.AddTable(database, "ROSTERS");
  sums.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  sums.AddWhereCriteria("COMPID", "=", game.m_compId);
  sums.AddWhereCriteria("ROSTERS.TMID", "=", team);
  // Only entry by period is narrowed to one period; the other modes sum all periods of the game.
  if (game.m_entryMode == EM_BOX_BY_PERIOD)
    sums.AddWhereCriteria(platform::Format("%s.%s = %d", "SEASON", "PERIODNUM", game.m_openPeriod));
  // With grouping, a team without matching rows gives an empty result and not a single row of
  // nulls, which is what lets the callers test IsEOF.
  sums.AddGroupByField("TMID", "ROSTERS");
}

}  // namespace

const std::array<int, 20> CVXSocBalance::kTextIds = {1105, 1106, 1107, 1126, 1127, 1128, 1129, 1130, 1131, 1133,
                                                     1134, 1138, 1139, 1140, 1141, 1142, 1143, 1560, 1561, 1562};
const std::array<int, 10> CVXSocBalance::kMarkIds = {1557, 1558, 1559, 1123, 1124, 1125, 1132, 1135, 1136, 1137};

SVXSocBalanceGame GetOpenBalanceGame() {
  SVXSocBalanceGame game;
  // The default zero m_compId makes CVXSocBalance skip its queries.
  if (!GTavrixActiveCompClient::IsCompOpen()) return game;
  game.m_season = GTavrixActiveCompClient::GetOpenSeason();
  game.m_compId = GTavrixActiveCompClient::GetOpenCompIDValue();
  game.m_entryMode = static_cast<uint8_t>(GTavrixActiveCompClient::GetEntryMode());
  game.m_openPeriod = GTavrixActiveCompClient::GetOpenPeriod();
  return game;
}

CVXSocBalance::CVXSocBalance(const SVXSocBalanceGame& game, uint32_t team) : m_game(game) {
  // Both stay 0 without a game or its record, and a zero own keeps the team record, the player
  // sums and the period totals from being loaded.
  uint32_t own = 0;
  uint32_t opponent = 0;
  if (game.m_compId != 0) {
    CVXSocCompRec competition(game.m_compId);
    if (competition.GetRecord()) {
      const bool home = team == competition.GetHomeTMID();
      own = home ? competition.GetHomeTMID() : competition.GetVisitorTMID();
      opponent = home ? competition.GetVisitorTMID() : competition.GetHomeTMID();
    }
  }
  if (own != 0) {
    CTavrixDBTeamRec record(own);
    if (record.GetRecord()) m_title = record.m_sAbbrev;
    LoadPlayerSums(own, opponent);
  }

  // These run even when nothing was loaded: 0 >= 0 and 0 == 0 then pass. With 6 goals and 5 shots
  // on goal the first one fails.
  Mark(1557, Number(1105) >= Number(1560));
  Mark(1558, Number(1106) >= Number(1105));
  Mark(1559, Number(1562) == Number(1107));
  if (game.m_entryMode == EM_BOX_GAME_TOTALS) {
    if (own != 0) LoadPeriodTotals(own);
    for (const SPeriodTotalLine& line : kPeriodTotalLines)
      Mark(line.m_mark, Number(line.m_periodTotal) == Number(line.m_comparedWith));
  } else {
    // Replaces the players' sums loaded above as well as the period totals. The ids of the three
    // checks are not among these, so their numbers stay visible, and the skipped marks read as
    // kNoMark.
    for (const SPeriodTotalLine& line : kPeriodTotalLines) {
      m_texts[line.m_periodTotal] = "###";
      m_texts[line.m_shown] = "###";
    }
  }
}

void CVXSocBalance::LoadPlayerSums(uint32_t own, uint32_t opponent) {
  const std::filesystem::path folder = GTavrixNameGenerator::GetCommonTavrixAppPath();
  CTavrixRecordSet sums(m_game.m_season, folder);
  for (const char* field : {"G", "SOG", "SV", "POST", "CROSSBAR", "CK", "F"}) sums.AddField(field, SQL_SUM);
  sums.AddField("TOT_SHOTS", SQL_NONE, "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)");
  DefinePlayerSums(sums, m_game, own);
  sums.OpenBuildString(platform::dbOpenSnapshot, platform::dbForwardOnly);
  if (!sums.IsEOF()) {
    m_texts[1560] = SumText(sums, "G");
    // One sum for three places: 1105 is read by the checks, 1127 belongs to a period-total line
    // and may turn into "###", and 1561 is display only.
    m_texts[1127] = m_texts[1561] = m_texts[1105] = SumText(sums, "SOG");
    m_texts[1126] = m_texts[1106] = SumText(sums, "TOT_SHOTS");
    m_texts[1140] = m_texts[1562] = SumText(sums, "SV");
    m_texts[1128] = SumText(sums, "POST");
    m_texts[1133] = SumText(sums, "CROSSBAR");
    m_texts[1138] = SumText(sums, "CK");
    m_texts[1139] = SumText(sums, "F");
  }
  sums.Close();

  // The opponent's sums use the same game and period limits as the team's own. With 8 shots on
  // goal and 2 goals, 1107 becomes 6, the number of saves expected of this team.
  CTavrixRecordSet opposing(m_game.m_season, folder);
  opposing.AddField("SOGMissed", SQL_NONE, "sum(SOG) - sum(G)");
  DefinePlayerSums(opposing, m_game, opponent);
  opposing.OpenBuildString(platform::dbOpenSnapshot, platform::dbForwardOnly);
  if (!opposing.IsEOF()) m_texts[1107] = SumText(opposing, "SOGMissed");
  opposing.Close();
}

void CVXSocBalance::LoadPeriodTotals(uint32_t own) {
  CTavrixRecordSet totals(m_game.m_season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  totals.AddField("TOT_SHOTS_PERTOT", SQL_NONE, "(SUM(TM_SNOG) + SUM(TM_SOG) + SUM(TM_POST) + SUM(TM_CROSS))");
  const std::vector<std::string> fields = {"TM_SOG", "TM_POST", "TM_CROSS", "TM_CK", "TM_F", "TM_SV"};
  for (const std::string& field : fields) totals.AddField(field, SQL_SUM);
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_game.m_season).string();
  totals.AddTable(database, "PERIODTOTALS");
  totals.AddTable(database, "TEAMS", "TMID", "PERIODTOTALS", "TMID");
  totals.AddWhereCriteria("COMPID", "=", m_game.m_compId);
  totals.AddWhereCriteria("PERIODTOTALS.TMID", "=", own);
  totals.AddGroupByField("COMPID", "PERIODTOTALS");
  totals.OpenBuildString(platform::dbOpenSnapshot, platform::dbForwardOnly);
  if (!totals.IsEOF()) {
    m_texts[1129] = SumText(totals, "TOT_SHOTS_PERTOT");
    // Runs parallel to fields, from TM_SOG at 1130 to TM_SV at 1143. A new field needs its id at
    // the same position, as the loop is bounded by fields alone.
    const int ids[] = {1130, 1131, 1134, 1141, 1142, 1143};
    for (size_t i = 0; i < fields.size(); ++i) m_texts[ids[i]] = SumText(totals, fields[i]);
  }
  totals.Close();
}

std::string CVXSocBalance::GetText(int id) const {
  const auto found = m_texts.find(id);
  return found == m_texts.end() ? std::string() : found->second;
}

CVXSocBalance::EMark CVXSocBalance::GetMark(int id) const {
  // Uses find because this const method cannot insert; a mark that was not set is reported as
  // kNoMark.
  const auto found = m_marks.find(id);
  return found == m_marks.end() ? kNoMark : found->second;
}

// An empty text and "###" both give 0, since atoi finds no leading digits in them.
int CVXSocBalance::Number(int id) const { return std::atoi(GetText(id).c_str()); }
