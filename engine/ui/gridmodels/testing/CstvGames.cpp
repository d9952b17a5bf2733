/*
 * Adds one game to the open season's competitions and returns the record's own number, so that a
 * test can find the same game again.
 */
#include "engine/ui/gridmodels/testing/CstvGames.h"

#include "engine/database/competitions/CompRec.h"

namespace cstv_testing {

uint32_t AddCstvGame(uint32_t home, uint32_t visitor, int day, int webcast, const std::string& code) {
  CTavrixDBCompRec game;
  game.SetHomeTMID(home);
  game.SetVisitorTMID(visitor);
  game.SetDate(platform::COleDateTime(2019, 9, day, 0, 0, 0));
  game.SetWebcast(webcast);
  game.SetCSTVCompID(code);
  return game.AddRecord() ? game.GetAutoNumber() : 0;
}

}  // namespace cstv_testing
