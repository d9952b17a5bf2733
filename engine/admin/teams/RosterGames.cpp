/*
 * Answers questions about games from the database records: which two teams play in the open game,
 * which games hold a player's statistics, and how a game reads as one line. It keeps no state of
 * its own between calls.
 */
#include "engine/admin/teams/RosterGames.h"

#include <memory>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "platform/text/Text.h"

namespace roster_games {

SOpenGame ReadOpenGame(const std::string& season) {
  SOpenGame game;
  CTavrixDBActiveComp* open = GTavrixActiveCompClient::GetActiveComp();
  if (!open->IsCompOpen()) return game;
  // Team ids count only within their season, so a game of another season returns with m_bKnown
  // false and involves no team.
  if (!season.empty() && !platform::EqualsNoCase(open->GetOpenSeason(), season)) return game;
  if (!open->GetRecord()) {
    game.m_bReadFailed = true;
    return game;
  }
  game.m_bKnown = true;
  game.m_home = open->GetHomeTMID().GetValue();
  game.m_visitor = open->GetVisitorTMID().GetValue();
  return game;
}

std::vector<uint32_t> GamesWithStats(const CTavrixDBPlayerRec& player, int playByPlayOnly) {
  std::vector<uint32_t> games;
  player.HasRecords(&games, {}, playByPlayOnly);
  return games;
}

std::string GameLine(uint32_t compId) {
  std::unique_ptr<CTavrixDBCompRec> game(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
  // The factory may hand back nothing; a plain competition record then takes its place.
  if (!game) game = std::make_unique<CTavrixDBCompRec>();
  game->SetAutoNumber(compId);
  game->GetRecord();
  return game->GetString(1, 1);
}

}  // namespace roster_games
