// The league statistics of a team and its games for the central
// synchronisation, as Jet SQL texts that the synchronisation runs itself.
// The team id and the competition ids reach the text only as numbers.
#include "engine/database/lists/IdLists.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/db/SqlQuote.h"
#include "soccer/interchange/SocImportExportFile.h"

namespace {

// What every query of one request shares.
struct SLeagueQuery {
  std::string team;     // the team id
  std::string games;    // the competition ids, joined by ","
  std::string lm;       // the team's LEAGUEID
  std::string compare;  // " = " the team itself, " <> " every other team
};

constexpr const char* kPlayerSums[] = {"SNOG",    "SOG",      "G",        "POST",     "CROSSBAR", "A",   "OG",   "GWG",
                                       "CK",      "PKM",      "PKA",      "OFFSIDE",  "F",        "YC",  "RC",   "B",
                                       "SV",      "GA",       "SHO",      "PKF",      "PKB",      "WIN", "LOSS", "TIE",
                                       "MINUTES", "USERDEF1", "USERDEF2", "USERDEF3", "PLAYED_GL"};

// Team totals per game and period: PERIODTOTALS of box-score games, the
// players' SEASON rows summed of the others.
std::string PeriodTotals(const SLeagueQuery& q, bool opponents) {
  const std::string teamColumn = opponents ? "0" : "PERIODTOTALS.TMID";
  const std::string teamValue = opponents ? "0" : q.team;
  return "SELECT " + teamColumn +
         " AS TMID, PERIODTOTALS.COMPID AS COMPID, PERIODTOTALS.PERIODNUM AS PERIODNUM, TM_CK, TM_SV, TM_F, "
         "TM_SNOG+TM_SOG+TM_POST+TM_CROSS AS TM_SHOTS, " +
         q.lm +
         " AS LM, TM.LEAGUEID AS LEAGUEID, CMP.LEAGUEID AS CMPLEAGUEID "
         "FROM TEAMS AS TM, PERIODTOTALS, COMPETITIONS AS CMP "
         "WHERE TM.TMID = PERIODTOTALS.TMID AND CMP.COMPID = PERIODTOTALS.COMPID AND PERIODTOTALS.TMID" +
         q.compare + q.team + " AND PERIODTOTALS.COMPID IN (" + q.games +
         ") AND CMP.ENTRYMODE = 0 "
         "UNION ALL SELECT " +
         teamValue +
         ", SEASON.COMPID, SEASON.PERIODNUM, SUM(CK), SUM(SV), SUM(F), "
         "SUM(SNOG)+SUM(SOG)+SUM(POST)+SUM(CROSSBAR) AS SHOTS, " +
         q.lm +
         ", FIRST(TM.LEAGUEID), FIRST(CMP.LEAGUEID) "
         "FROM SEASON, ROSTERS, TEAMS AS TM, COMPETITIONS AS CMP "
         "WHERE SEASON.PLRID = ROSTERS.PLRID AND ROSTERS.TMID = TM.TMID AND SEASON.COMPID = CMP.COMPID "
         "AND CMP.ENTRYMODE <> 0 AND ROSTERS.TMID" +
         q.compare + q.team + " AND SEASON.COMPID IN (" + q.games +
         ") GROUP BY SEASON.COMPID, ROSTERS.TMID, SEASON.PERIODNUM";
}

// Player totals per game (kind 3), or the opponents' players summed per game
// (kind 5, PLRID 0).
std::string PlayerTotals(const SLeagueQuery& q, bool opponents) {
  const std::string database =
      GTavrixNameGenerator::GetSeasonDBPath(GTavrixSeasonDBClient::GetOpenSeasonName()).string();
  std::string sums;
  for (const char* column : kPlayerSums) sums += std::string("SUM(") + column + ") AS " + column + ", ";
  return "SELECT " + std::string(opponents ? "0" : "SEASON.PLRID") +
         " AS PLRID, SEASON.COMPID AS COMPID, 1 AS PERIODNUM, " + q.lm +
         " AS LM, SUM(PLAYED) AS PLAYED, "
         "SUM(IIF(SEASON.STARTED > 0 AND SEASON.PERIODNUM = 1, 1, 0)) AS STARTED, "
         "SUM(SNOG)+SUM(SOG)+SUM(POST)+SUM(CROSSBAR) AS SHOTS, " +
         sums +
         "SUM(IIF(SEASON.STARTED_GL > 0 AND SEASON.PERIODNUM = 1, 1, 0)) AS STARTED_GL, "
         "SUM(MINUTES_NGL) AS MINUTES_NGL, FIRST(PLR.LEAGUEID) AS LEAGUEID, FIRST(CMP.LEAGUEID) AS CMPLEAGUEID "
         "FROM ROSTERS AS PLR, " +
         platform::JetExternalTable(database, "SEASON") + ", " + platform::JetExternalTable(database, "COMPETITIONS") +
         " AS CMP WHERE PLR.PLRID = SEASON.PLRID AND SEASON.COMPID = CMP.COMPID AND PLR.TMID" + q.compare + q.team +
         " AND SEASON.COMPID IN (" + q.games + ") GROUP BY SEASON.COMPID" + (opponents ? "" : ", SEASON.PLRID");
}

// The league id of an assistant's roster row, 0 without an assistant.
std::string AssistantLeagueId(const std::string& column, const std::string& alias) {
  return "IIF(GOALS." + column + " <> 0, (SELECT LEAGUEID FROM ROSTERS AS A WHERE A.PLRID = GOALS." + column +
         "), 0) AS " + alias;
}

// The rows of a soccer table (GOALS, CARDS, SHOOTOUT) of the team's players
// in the games; `columns` lead, the league ids and LM follow.
std::string PlayerEvents(const SLeagueQuery& q, const std::string& table, const std::string& columns,
                         const std::string& playerLeagueId, const std::string& rowNumber) {
  return "SELECT " + columns + "CMP.LEAGUEID AS CMPLEAGUEID, TM.LEAGUEID AS TMLEAGUEID, PLR.LEAGUEID AS " +
         playerLeagueId + ", " + rowNumber + q.lm + " AS LM FROM " + table +
         ", TEAMS AS TM, ROSTERS AS PLR, COMPETITIONS AS CMP WHERE " + table +
         ".PLRID = PLR.PLRID AND PLR.TMID = TM.TMID AND " + table + ".COMPID = CMP.COMPID AND " + table +
         ".COMPID IN (" + q.games + ") AND PLR.TMID = " + q.team;
}

// 1 + the number of rows of the whole table with a smaller key.
std::string RowNumber(const std::string& table, const std::string& key) {
  return "(SELECT COUNT(*) FROM " + table + " AS EARLIER WHERE EARLIER." + key + " < " + table + "." + key +
         ") + 1 AS ROWNUMBER, ";
}

std::string Goals(const SLeagueQuery& q) {
  return PlayerEvents(q, "GOALS",
                      "GOALS.GOALID, GOALS.COMPID, PLR.TMID, GOALS.PLRID, GOALS.ASST1ID, GOALS.ASST2ID, "
                      "GOALS.GOALTIME, LEFT(GOALS.GOALDESC, 50) AS GOALDESC, GOALS.PERIOD, ",
                      "GLLEAGUEID",
                      AssistantLeagueId("ASST1ID", "ASST1LEAGUEID") + ", " +
                          AssistantLeagueId("ASST2ID", "ASST2LEAGUEID") + ", " + RowNumber("GOALS", "GOALID"));
}

std::string Cards(const SLeagueQuery& q) {
  return PlayerEvents(q, "CARDS",
                      "CARDS.CARDID, CARDS.COMPID, PLR.TMID, CARDS.PLRID, CARDS.CARDTYPE, CARDS.CARDTIME, "
                      "CARDS.PERIOD, LEFT(CARDS.CARDDESC, 50) AS CARDDESC, ",
                      "LEAGUEID", RowNumber("CARDS", "CARDID"));
}

std::string Shootouts(const SLeagueQuery& q) {
  return PlayerEvents(q, "SHOOTOUT", "SHOOTOUT.COMPID, SHOOTOUT.ORD, PLR.TMID, SHOOTOUT.PLRID, SHOOTOUT.RESULT, ",
                      "LEAGUEID", "");
}

}  // namespace

bool CVXSocImportExportFile::Process3Xml(uint32_t kind, std::string& text) {
  const size_t blank = text.find(' ');
  const uint32_t teamId =
      static_cast<uint32_t>(std::strtoul(blank == std::string::npos ? "" : text.substr(0, blank).c_str(), nullptr, 10));
  std::vector<uint32_t> games;
  LoadDWordIdArrayFromString(games, blank == std::string::npos ? text : text.substr(blank), ",");
  text.clear();

  CTavrixDBTeamRec team(teamId);
  team.GetRecord();
  SLeagueQuery q{platform::Format("%u", teamId), BuildCompIdArrayString(games, ","),
                 platform::Format("%u", static_cast<uint32_t>(team.m_lLeagueID)), " = "};
  switch (kind) {
    case 2:
      text = PeriodTotals(q, false);
      break;
    case 3:
      text = PlayerTotals(q, false);
      break;
    case 4:
      q.compare = " <> ";
      text = PeriodTotals(q, true);
      break;
    case 5:
      q.compare = " <> ";
      text = PlayerTotals(q, true);
      break;
    case 61:
      text = Goals(q);
      break;
    case 62:
      text = Cards(q);
      break;
    case 63:
      text = Shootouts(q);
      break;
    default:
      return false;
  }
  return true;
}
