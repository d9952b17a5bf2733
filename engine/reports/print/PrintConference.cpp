// The report writer's conference queries and the standings work table: the
// schedule, games and all-games queries over COMPETITIONS and PERIODS, and
// the engine's filler of wins, losses and points per conference team.
#include <string>

#include "engine/database/conferences/Conference.h"
#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/reports/print/Print.h"
#include "platform/db/Recordset.h"
#include "platform/text/Text.h"

using platform::Format;

namespace {

// COMPETITIONS.COMPTYPEID of a conference game.
constexpr int32_t kConferenceGameType = 3;
// COMPETITIONS.STATUS of a game not started.
constexpr uint32_t kNotStarted = 2;

// The selected games, and of them those forfeited or started.
void AddGameCriteria(CTavrixRecordSet& recordset, const std::string& compIds) {
  // The ids are pasted into the SQL as a comma-separated list, so there must be at least one: "in
  // ()" is not a valid condition.
  recordset.AddWhereCriteria(Format("%s in (%s) ", "COMPETITIONS.COMPID", compIds.c_str()));
  // A status of 2 or more passes only with a forfeit code above 0, so an unstarted game is
  // selected only when it was forfeited.
  recordset.AddWhereCriteria(Format("(%s > %d OR %s < %d)", "FORFEIT", 0, "STATUS", 2));
}

// The sub-query of every game: the summed scores of the games with period
// rows, and two rows of 0 for each game not started without them.
constexpr const char* kAllGamesPieces[] = {
    "Select comp.compid, tmid, first(comp.date) as [date], first(comp.starttime) as [starttime], "
    "first(comp.comptypeid) as [comptypeid], first(comp.forfeit) as [forfeit], first(comp.status) as [status], "
    "sum(PERIODS.score) as [score]",
    "from  competitions comp, periods ",
    "where periods.compid = comp.compid ",
    "group by comp.compid, periods.tmid ",
    "union all ",
    "select comp.compid, comp.h_tmid, comp.date, starttime, comptypeid, forfeit, status, 0 ",
    "from competitions comp ",
    "where status = 2 and  forfeit = 0 and compid not in (select compid from periods) ",
    "union all ",
    "select comp.compid, comp.v_tmid, comp.date, comp.starttime, comptypeid, forfeit, status, 0 ",
    "from competitions comp ",
    "where status = 2 and  forfeit = 0 and compid not in (select compid from periods)",
};

// The score of the found row goes to the side whose team it names.
void TakeScore(CTavrixRecordSet& scores, uint32_t home, uint32_t visitor, int& homeScore, int& visitorScore) {
  // Matching on the team id makes the order of a game's two rows irrelevant. A row naming neither
  // team leaves both scores as they were.
  const uint32_t team = static_cast<uint32_t>(scores.GetFieldValueAsInt("TMID"));
  const int score = scores.GetFieldValueAsInt("SCORE");
  if (team == home)
    homeScore = score;
  else if (team == visitor)
    visitorScore = score;
}

}  // namespace

// Builds the query but leaves opening it to the caller. Grouping the period rows by game and team
// and summing SCORE gives one row per team with its final score.
void CTavrixPrint::ConfFormatSQLSchedule(CTavrixRecordSet& recordset, const std::string& season,
                                         const std::string& compIds, int allGames) {
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(season).string();
  recordset.AddField("COMPETITIONS.COMPID");
  recordset.AddField("TMID");
  // These fields are the same on all the period rows of a game but are not grouped on, so each
  // needs an aggregate; taking the first value is enough.
  for (const char* field : {"DATE", "STARTTIME", "COMPTYPEID", "FORFEIT"}) recordset.AddField(field, SQL_FIRST);
  recordset.AddField("SCORE", SQL_SUM);
  recordset.AddTable(database, "PERIODS");
  recordset.AddTable(database, "COMPETITIONS", "COMPID", "PERIODS", "COMPID");
  recordset.AddWhereCriteria(Format("%s in (%s) ", "COMPETITIONS.COMPID", compIds.c_str()));
  if (!allGames) recordset.AddWhereCriteria(Format("(%s > %d OR %s < %d)", "FORFEIT", 0, "STATUS", 2));
  recordset.AddOrderByField("DATE", allGames ? 1 : 0);
  recordset.AddOrderByField("STARTTIME");
  // The id comes last in the order to keep a game's two rows together when several games share a
  // date and start time. ReadNextGame pairs only neighbouring rows and would drop games whose rows
  // were mixed.
  recordset.AddOrderByField("COMPETITIONS.COMPID");
  recordset.AddGroupByField("COMPETITIONS.COMPID");
  recordset.AddGroupByField("TMID");
}

// Selects one row per game with its teams, type, forfeit code and status, but no scores.
// ConfFillStandings takes those from a second recordset. The query is not opened here.
void CTavrixPrint::ConfFormatSQLStanding(CTavrixRecordSet& recordset, const std::string& season,
                                         const std::string& compIds) {
  recordset.AddTable(GTavrixNameGenerator::GetSeasonDBPath(season).string(), "COMPETITIONS");
  for (const char* field : {"H_TMID", "V_TMID", "COMPTYPEID", "COMPID", "FORFEIT", "STATUS"}) recordset.AddField(field);
  AddGameCriteria(recordset, compIds);
}

// Unlike the other two query builders, this one also opens the recordset, as a read-only snapshot,
// so fields and criteria have to be added before the last line. It selects STATUS, which
// ReadNextGame looks for before marking a game as not started.
void CTavrixPrint::ConfFormatSQLStandingAllGames(CTavrixRecordSet& recordset, const std::string& compIds) {
  for (const char* field : {"COMPID", "TMID", "DATE", "STARTTIME", "COMPTYPEID", "FORFEIT", "STATUS", "SCORE"})
    recordset.AddField(field);
  std::string subQuery;
  // The tab keeps neighbouring pieces apart. The first piece ends in "[score]" with no space, and
  // "from" would otherwise run straight into it.
  for (const char* piece : kAllGamesPieces) subQuery += (subQuery.empty() ? "" : "\t") + std::string(piece);
  recordset.AddTableSubQuery(subQuery);
  recordset.AddWhereCriteria(Format("%s in (%s) ", "COMPID", compIds.c_str()));
  for (const char* field : {"DATE", "STARTTIME", "COMPID"}) recordset.AddOrderByField(field);
  recordset.OpenBuildString(platform::dbOpenSnapshot, platform::dbReadOnly);
}

// Reads the field of the current record and writes back the sum. The record must already be in
// edit, and the caller must call Update afterwards to store the change, so several counters can
// share one edit.
void CTavrixPrint::ConfAddToCounter(platform::CRecordset& workTable, const char* field, int32_t amount) {
  const int32_t value = CTavrixOleVariant(workTable.GetFieldValue(field)).GetValueAsInt();
  workTable.SetFieldValue(field, platform::COleVariant(value + amount));
}

// Adds a work row per team, then walks the games from the current row and calls addSide once for
// each side that belongs to the conference. What is counted is left to addSide; this method
// settles which games count and what their scores are.
void CTavrixPrint::ConfFillStandings(platform::CRecordset* workTable, CTavrixRecordSet& games, CTavrixRecordSet& scores,
                                     const CTavrixConference& conference, const std::vector<uint32_t>& teamIds,
                                     const ConfStandingsSide& addSide) {
  // The team rows have to exist before the games are walked, because
  // ConfSetConfStandingsTableStats finds them by TMID and does not add one that is absent.
  for (const uint32_t team : teamIds) {
    workTable->AddNew();
    workTable->SetFieldValue("TMID", platform::COleVariant(static_cast<int32_t>(team)));
    workTable->Update();
  }
  const std::string idField = scores.GetAggrName("COMPETITIONS.COMPID");
  for (; !games.IsEOF(); games.MoveNext()) {
    const uint32_t home = static_cast<uint32_t>(games.GetFieldValueAsInt("H_TMID"));
    const uint32_t visitor = static_cast<uint32_t>(games.GetFieldValueAsInt("V_TMID"));
    const int forfeit = games.GetFieldValueAsInt("FORFEIT");
    const uint32_t status = static_cast<uint32_t>(games.GetFieldValueAsInt("STATUS"));
    const bool homeIn = conference.IsConferenceTeam(home);
    const bool visitorIn = conference.IsConferenceTeam(visitor);
    if (!homeIn && !visitorIn) continue;
    // The game type alone is not enough: a game of type 3 against a team outside the conference
    // counts only in the overall figures.
    const int conferenceGame = games.GetFieldValueAsInt("COMPTYPEID") == kConferenceGameType && homeIn && visitorIn;

    const std::string criterion = idField + " = " + games.GetFieldValueAsString("COMPID", 0, 0);
    int homeScore = 0;
    int visitorScore = 0;
    const bool first = scores.FindFirst(criterion);
    // A game that was not forfeited needs both of its score rows and is skipped otherwise. A
    // forfeited one goes on with 0 for whichever score was not found, because its result comes
    // from the forfeit code.
    if (first)
      TakeScore(scores, home, visitor, homeScore, visitorScore);
    else if (!forfeit)
      continue;
    if (first && scores.FindNext(criterion))
      TakeScore(scores, home, visitor, homeScore, visitorScore);
    else if (!forfeit)
      continue;

    // The adjustment works on copies so that addSide receives both pairs: the scores as played for
    // the points, and the adjusted ones for the win or loss.
    int adjustedHome = homeScore;
    int adjustedVisitor = visitorScore;
    if (forfeit) ConfUpdateGameScore(forfeit, &adjustedHome, &adjustedVisitor);
    const uint32_t code = static_cast<uint32_t>(forfeit);
    // Scores are passed from the view of the team being counted. A 5 to 3 home win reaches the
    // home team as 5 and 3, and the visitor as 3 and 5.
    if (homeIn) addSide(home, homeScore, visitorScore, conferenceGame, status, adjustedHome, adjustedVisitor, code);
    if (visitorIn)
      addSide(visitor, visitorScore, homeScore, conferenceGame, status, adjustedVisitor, adjustedHome, code);
  }
}

// Ties the game walk of ConfFillStandings to the counters of ConfSetConfStandingsTableStats; the
// lambda only adds the work table to the arguments.
void CTavrixPrint::ConfPopulateWinsTable(platform::CRecordset* workTable, CTavrixRecordSet& games,
                                         CTavrixRecordSet& scores, const CTavrixConference& conference,
                                         const std::vector<uint32_t>& teamIds) {
  ConfFillStandings(workTable, games, scores, conference, teamIds,
                    [&](uint32_t team, int pointsFor, int pointsAgainst, int conferenceGame, uint32_t status,
                        int adjustedFor, int adjustedAgainst, uint32_t forfeit) {
                      ConfSetConfStandingsTableStats(workTable, team, pointsFor, pointsAgainst, conferenceGame, status,
                                                     adjustedFor, adjustedAgainst, forfeit);
                    });
}

void CTavrixPrint::ConfSetConfStandingsTableStats(platform::CRecordset* workTable, uint32_t team, int pointsFor,
                                                  int pointsAgainst, int conferenceGame, uint32_t status,
                                                  int adjustedFor, int adjustedAgainst, uint32_t forfeit) {
  // A conference team without a work row is passed over silently, so teamIds decides which teams
  // appear in the standings.
  if (!workTable->FindFirst(Format("%s = %u", "TMID", team))) return;
  workTable->Edit();
  const auto count = [&](const char* pf, const char* pa, const char* nonForfeit, const char* wins, const char* losses) {
    // Points are added only for status 0 or 1. An unstarted, forfeited game with no points raises
    // the nonForfeit counter instead.
    if (status == 0 || status == 1) {
      ConfAddToCounter(*workTable, pf, pointsFor);
      ConfAddToCounter(*workTable, pa, pointsAgainst);
    } else if (status == kNotStarted && forfeit != 0 && pointsFor == 0 && pointsAgainst == 0) {
      ConfAddToCounter(*workTable, nonForfeit, 1);
    }
    // The adjusted scores decide the result whatever the status, so a forfeit can count as a win
    // or loss without adding points. Equal scores raise neither counter.
    if (adjustedFor > adjustedAgainst)
      ConfAddToCounter(*workTable, wins, 1);
    else if (adjustedFor < adjustedAgainst)
      ConfAddToCounter(*workTable, losses, 1);
  };
  count("OVERPF", "OVERPA", "OVERNONFORF", "OVERWINS", "OVERLOSSES");
  // A conference game is counted twice, in the overall and the conference fields. A 5 to 3 win
  // with status 0 adds 5, 3 and one win to both sets; outside the conference only the OVER fields
  // change.
  if (conferenceGame) count("CONFPF", "CONFPA", "CONFNONFORF", "CONFWINS", "CONFLOSSES");
  workTable->Update();
}
