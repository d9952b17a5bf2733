// A season for the season-to-date, MaxPreps and league-statistics tests:
// three teams coded "ABC12", "XYZ34" and the non-member "99999" (college id
// 1718), a conference of the first two, and five games: a double header of
// the first two (a box-totals game, then a play-by-play game with a SEASON
// row per player and period), a game of "ABC12" against the non-member, a
// game of "XYZ34" against it and a game of "ABC12" not yet started. GOALS,
// CARDS and SHOOTOUT rows of several games; a goal and a card of games
// without "ABC12" come first in their tables.
//
// A second season, the league's, holds the two member teams under other
// TMIDs in its default import conference.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/seasondb/testing/SeasonFixture.h"

namespace interchange_testing {

namespace season_to_date {

inline constexpr char kSeason[] = "ToDate";
inline constexpr char kLeagueSeason[] = "League";

// Teams of the season and their pseudo-players ("TM").
inline constexpr uint32_t kTeamAbc = 1;  // "Avondale", TEAMCODE "ABC12", COLLEGEID 101
inline constexpr uint32_t kTeamXyz = 2;  // "Brookfield", TEAMCODE "XYZ34", COLLEGEID 202
inline constexpr uint32_t kTeamNon = 3;  // "Carver", TEAMCODE "99999", COLLEGEID 1718
inline constexpr uint32_t kTeamAbcPlayer = 10;
inline constexpr uint32_t kTeamXyzPlayer = 20;
inline constexpr uint32_t kTeamNonPlayer = 30;
inline constexpr uint32_t kConference = 1;  // "North": kTeamAbc and kTeamXyz

// Players of "ABC12".
inline constexpr uint32_t kLopez = 11;  // jersey " 7", 89:59 in game 101, started both halves of 102
inline constexpr uint32_t kOrtiz = 12;  // jersey "9"
inline constexpr uint32_t kGold = 13;   // jersey "1", goalkeeper, a shutout in game 103
inline constexpr uint32_t kHale = 14;   // inactive
inline constexpr uint32_t kStone = 15;  // stored player code "KEEP1"
// Players of "XYZ34" and of the non-member.
inline constexpr uint32_t kKeane = 21;  // goalkeeper
inline constexpr uint32_t kRuiz = 22;
inline constexpr uint32_t kHill = 31;
inline constexpr uint32_t kMoss = 32;

// Games. 101 and 102 are a double header on 09/01/2012 (13:00, 17:00).
inline constexpr uint32_t kBoxGame = 101;     // XYZ34 at ABC12, box totals (ENTRYMODE 0)
inline constexpr uint32_t kPbpGame = 102;     // ABC12 at XYZ34, play by play, rows per period
inline constexpr uint32_t kNonGame = 103;     // 99999 at ABC12, box per period
inline constexpr uint32_t kOtherGame = 104;   // 99999 at XYZ34
inline constexpr uint32_t kFutureGame = 105;  // ABC12 at 99999, not started (STATUS 2)

// The league season's member teams and their pseudo-players.
inline constexpr uint32_t kLeagueXyz = 7;
inline constexpr uint32_t kLeagueAbc = 8;
inline constexpr uint32_t kLeagueXyzPlayer = 70;
inline constexpr uint32_t kLeagueAbcPlayer = 80;
inline constexpr uint32_t kLeagueConference = 1;

}  // namespace season_to_date

// The season above, opened; the sport abbreviation is "VXSOC"; the
// program's settings in a profile file of the test's own.
class SeasonToDateTest : public dbcore_testing::SeasonFixture {
 protected:
  SeasonToDateTest();
  ~SeasonToDateTest() override;

  static std::filesystem::path SeasonDatabase();
  // Makes the league season (not opened) and answers its database.
  static std::filesystem::path MakeLeagueSeason();
  // Writes "Schools.mdb" into the season's folder with a LeagueSchools row
  // for each code and college id.
  static void WriteSchools(const std::string& season, const std::vector<std::string>& codes,
                           const std::vector<uint32_t>& collegeIds);
  // The rows of the game tables (COMPETITIONS, PERIODS, PERIODTOTALS,
  // SEASON, CARDS, GOALS, SHOOTOUT) of a season's database, for checking
  // that a refused operation changed nothing.
  static std::vector<std::string> GameRows(const std::filesystem::path& database);
};

}  // namespace interchange_testing
