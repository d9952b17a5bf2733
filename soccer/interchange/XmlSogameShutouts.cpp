// After a soccer XML game is imported: the period totals every period needs,
// then a shutout offered to each team whose opponent did not score, to its
// one goalkeeper or, with none or several, to the team.
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "engine/foundation/values/OleVariant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/tables/SocCompRec.h"

namespace {

using platform::COleVariant;

int32_t IntValue(platform::CRecordset& rows, int column) {
  return rows.IsEOF() ? 0 : CTavrixOleVariant(rows.GetFieldValue(column)).GetValueAsInt();
}

// Unlike IntValue this does not check for the end of the rows, so the caller must stand on one.
std::string TextValue(platform::CRecordset& rows, int column) {
  return CTavrixOleVariant(rows.GetFieldValue(column)).GetValueAsString(0, 0);
}

struct SGoalkeeper {
  uint32_t id = 0;
  std::string firstName, lastName;
};

// Reads the score from PERIODS. The ids are bound as signed 32-bit values with the same bits, as
// in the other queries here.
int32_t OpponentScore(uint32_t compId, uint32_t opponent) {
  platform::CRecordset periods(GTavrixSeasonDBClient::GetDatabase());
  periods.Open(platform::AFX_DAO_USE_DEFAULT_TYPE, "SELECT SUM(SCORE) FROM PERIODS WHERE COMPID = ? AND TMID = ?", 0,
               {COleVariant(static_cast<int32_t>(compId)), COleVariant(static_cast<int32_t>(opponent))});
  return IntValue(periods, 0);
}

// The team's players who kept goal in the game, in the database's order.
std::vector<SGoalkeeper> Goalkeepers(uint32_t compId, uint32_t team) {
  // The parameters are bound by position, team before game, while the other queries put the game
  // second after a player or first before a team. The inner join leaves out statistics rows whose
  // player has no roster entry.
  platform::CRecordset season(GTavrixSeasonDBClient::GetDatabase());
  season.Open(platform::AFX_DAO_USE_DEFAULT_TYPE,
              "SELECT SEASON.PLRID, ROSTERS.FIRSTNAME, ROSTERS.LASTNAME FROM SEASON INNER JOIN ROSTERS ON "
              "SEASON.PLRID = ROSTERS.PLRID WHERE ROSTERS.TMID = ? AND SEASON.COMPID = ? AND SEASON.PLAYED_GL = 1",
              0, {COleVariant(static_cast<int32_t>(team)), COleVariant(static_cast<int32_t>(compId))});
  std::vector<SGoalkeeper> keepers;
  for (; !season.IsEOF(); season.MoveNext()) {
    const int32_t id = IntValue(season, 0);
    // Rows with the id 0 or -1 stand for no player; counting one would turn a single goalkeeper
    // into several and change the question asked.
    if (id == 0 || id == -1) continue;
    keepers.push_back({static_cast<uint32_t>(id), TextValue(season, 1), TextValue(season, 2)});
  }
  return keepers;
}

int32_t GoalsAgainst(uint32_t compId, uint32_t player) {
  platform::CRecordset season(GTavrixSeasonDBClient::GetDatabase());
  season.Open(platform::AFX_DAO_USE_DEFAULT_TYPE,
              "SELECT SUM(GA) FROM SEASON WHERE PLRID = ? AND COMPID = ? AND PLAYED_GL = 1", 0,
              {COleVariant(static_cast<int32_t>(player)), COleVariant(static_cast<int32_t>(compId))});
  return IntValue(season, 0);
}

// No is the default button, so pressing Enter leaves the statistics as they are.
bool Ask(const std::string& question) {
  return platform::ShowMessage(question, {},
                               platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) ==
         platform::IDYES;
}

// One whole shutout (six sixths) on the player's game row; a failure is
// shown and changes nothing.
void GiveShutout(uint32_t compId, uint32_t player) {
  // The exception is caught here so that a failed update for one team does not keep the other team
  // from its question.
  try {
    // Period 1 is the row to change, because BuildSogameSeason writes a player's statistics for
    // the game under that period number.
    GTavrixSeasonDBClient::GetDatabase()->Execute(
        "UPDATE SEASON SET SHO = 6 WHERE PLRID = ? AND COMPID = ? AND PERIODNUM = 1",
        {COleVariant(static_cast<int32_t>(player)), COleVariant(static_cast<int32_t>(compId))});
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
}

// Asks at most one question per team, and only if the opponent's score is 0. With exactly one
// goalkeeper the question names that player; with none or several no single player can be
// credited, so the team is asked about instead.
void OfferShutout(uint32_t compId, uint32_t team, uint32_t opponent, bool home) {
  if (OpponentScore(compId, opponent) != 0) return;
  const std::vector<SGoalkeeper> keepers = Goalkeepers(compId, team);
  if (keepers.size() == 1) {
    // The goalkeeper's own goals against are checked too, since they come from the player
    // statistics and may disagree with the score by period.
    if (GoalsAgainst(compId, keepers[0].id) != 0) return;
    if (Ask(platform::Format("Tavrix has detected a potential goalie shutout for this match.\n\nWould you like to "
                             "give %s %s a shutout for this competition?",
                             keepers[0].firstName.c_str(), keepers[0].lastName.c_str()))) {
      GiveShutout(compId, keepers[0].id);
    }
    // Returning here whatever the answer means that a No for the goalkeeper is not followed by the
    // team question.
    return;
  }
  if (Ask(std::string("Tavrix has detected a potential team shutout for this match.\n\nWould you like to give a "
                      "shutout to the ") +
          (home ? "home" : "visting") + " team for this competition?")) {
    // The team's shutout is stored on the statistics row of its team player, in the same way as a
    // goalkeeper's.
    GiveShutout(compId, TTmID(team).GetTeamPlayer().GetValue());
  }
}

}  // namespace

// The period totals are added before the offers, which read scores from the database. Each team is
// then offered its shutout against the other, home first. If the game's record cannot be read,
// nothing is done. Exceptions that get out of here are shown by ImportCompetitionFileXML, and the
// game stays imported.
void CVXSocImportExportFile::FinishSogameImport(TCompID compId) {
  CVXSocCompRec competition(compId.GetValue());
  if (!competition.GetRecord()) return;
  competition.AddPeriodTotalRecs();
  OfferShutout(compId.GetValue(), competition.GetHomeTMID(), competition.GetVisitorTMID(), true);
  OfferShutout(compId.GetValue(), competition.GetVisitorTMID(), competition.GetHomeTMID(), false);
}
