/*
 * Checks what the open game answers from the teams, rosters and competition it holds in memory,
 * and when those copies are renewed. The fixture fills both rosters before opening the game; the
 * tests then change the season behind the game's back with direct SQL, so an old value in an
 * answer proves that it came from memory and a new one that it was read again. Only a relayed
 * change message or UpdateRosters renews a held copy here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/records/ChangeCodes.h"

namespace activecomp_testing {
namespace {

// Opens one incomplete game whose rosters hold the awkward jerseys: two spellings of 7 at home,
// two visitors wearing 12, and a real home player wearing "TM" beside the team's pseudo-player.
// They must be added before OpenComp, because later additions are not in the held rosters.
class LookupsTest : public ActiveCompTest {
 protected:
  LookupsTest() {
    m_game = AddGame(CS_INCOMPLETE);
    m_seven = AddPlayer(m_home, "07", "Seven").GetAutoNumber();
    m_sevenBlank = AddPlayer(m_home, " 7", "Blank").GetAutoNumber();
    m_jerseyTM = AddPlayer(m_home, "TM", "Impostor").GetAutoNumber();
    m_twelveA = AddPlayer(m_visitor, "12", "First").GetAutoNumber();
    m_twelveB = AddPlayer(m_visitor, "12", "Second").GetAutoNumber();
    // The visitor's pseudo-player as an older season stored it.
    RunSql(SeasonFile(kSeason), platform::Format("UPDATE ROSTERS SET LASTNAME='Team' WHERE TMID=%u AND NUMBER='TM';",
                                                 m_visitor));
    EXPECT_EQ(Game()->OpenComp(kSeason, m_game.GetAutoNumber(), 1), 1);
  }

  std::vector<uint32_t> Find(const std::string& jersey, uint32_t team) {
    TPlrIDArray players(3);
    Game()->GetIDFromJersey(jersey, TTmID(team), players);
    std::vector<uint32_t> ids;
    for (int i = 0; i < players.GetSize(); ++i) ids.push_back(players.GetAt(i).GetValue());
    return ids;
  }

  // Two home rows carry the number "TM", so the real player is excluded by id to leave the
  // pseudo-player.
  uint32_t PseudoPlayer(uint32_t team) const {
    return static_cast<uint32_t>(std::stoul(QueryOne(
        platform::Format("SELECT PLRID FROM ROSTERS WHERE TMID=%u AND NUMBER='TM' AND PLRID NOT IN (%u)", team,
                         m_jerseyTM))));
  }

  CTavrixDBCompRec m_game;
  uint32_t m_seven = 0, m_sevenBlank = 0, m_jerseyTM = 0, m_twelveA = 0, m_twelveB = 0;
};

TEST_F(LookupsTest, TypedJerseysFindTheirPlayersInRosterOrder) {
  const uint32_t other = AddTeam("OTH").m_ulTmID;
  // Jerseys match by number, not by spelling: "7" and "007" both find the players stored as "07"
  // and " 7", in the order they were added. "TM" is matched through the pseudo-player's last name
  // instead, so the home player Impostor is passed over.
  const struct {
    const char* jersey;
    uint32_t team;
    std::vector<uint32_t> found;
  } cases[] = {
      {"7", m_home, {m_seven, m_sevenBlank}},
      {"007", m_home, {m_seven, m_sevenBlank}},
      {"12", m_visitor, {m_twelveA, m_twelveB}},
      {"12", m_home, {}},
      {"1", other, {}},
      {"TM", m_home, {PseudoPlayer(m_home)}},  // not the player who wears "TM"
      {"TM", m_visitor, {}},                   // its last name is not exactly "TEAM"
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.jersey) + " of team " + std::to_string(test.team));
    EXPECT_EQ(Find(test.jersey, test.team), test.found);
  }
  // The overload for a single player gives the first match and answers 1 although two visitors
  // wear 12, so the answer means found and is not a count.
  TPlrID first;
  EXPECT_EQ(Game()->GetIDFromJersey("12", TTmID(m_visitor), first), 1);
  EXPECT_EQ(first.GetValue(), m_twelveA);
  // A value set beforehand shows that a failed search does not touch the caller's id.
  first = TPlrID(5);
  EXPECT_EQ(Game()->GetIDFromJersey("99", TTmID(m_visitor), first), 0);
  EXPECT_EQ(first.GetValue(), 5u) << "left unchanged";
}

TEST_F(LookupsTest, HeldRecordsAreCopiedOutWithoutAQuery) {
  // These edits go straight to the database with no change message, so a lookup that ran a query
  // would return "Changed" and "NEW".
  Execute(platform::Format("UPDATE ROSTERS SET FIRSTNAME='Changed' WHERE PLRID=%u", m_seven));
  Execute(platform::Format("UPDATE TEAMS SET ABBREV='NEW' WHERE TMID=%u", m_home));
  CTavrixDBPlayerRec seven(m_seven);
  ASSERT_EQ(Game()->GetPlayer(seven), 1);
  EXPECT_EQ(seven.m_sLastName, "SEVEN") << "home last names are upper case";
  EXPECT_NE(seven.m_sFirstName, "Changed");
  CTavrixDBPlayerRec twelve(m_twelveA);
  twelve.m_lTmID = static_cast<int32_t>(m_visitor);
  ASSERT_EQ(Game()->GetPlayer(twelve), 1);
  EXPECT_EQ(twelve.m_sLastName, "First");
  // A team set in the record narrows the search: the same player is found under the visitor and
  // gives 0 under the home team.
  CTavrixDBPlayerRec wrongTeam(m_twelveA);
  wrongTeam.m_lTmID = static_cast<int32_t>(m_home);
  EXPECT_EQ(Game()->GetPlayer(wrongTeam), 0);

  CTavrixDBTeamRec home(m_home);
  ASSERT_EQ(Game()->GetTeam(home), 1);
  EXPECT_EQ(home.m_sAbbrev, "XYZ");
  // This team exists in the season but does not play in the open game, so it is not held.
  CTavrixDBTeamRec other(AddTeam("OTH").m_ulTmID);
  EXPECT_EQ(Game()->GetTeam(other), 0);

  CTavrixDBCompRec competition(m_game.GetAutoNumber());
  ASSERT_EQ(Game()->GetComp(competition), 1);
  EXPECT_EQ(competition.GetHomeTMID(), m_home);
  CTavrixDBCompRec another(m_game.GetAutoNumber() + 1);
  EXPECT_EQ(Game()->GetComp(another), 0);
}

TEST_F(LookupsTest, ChangeBroadcastsReloadTheOpenTeamsAndCompetitionOnly) {
  // Every team's abbreviation gets a 2 appended, "XYZ" becoming "XYZ2", so each held copy is out
  // of date until its own message arrives.
  Execute("UPDATE TEAMS SET ABBREV=ABBREV & '2'");
  Execute("UPDATE COMPETITIONS SET ATTENDANCE=500");
  Execute("UPDATE ROSTERS SET FIRSTNAME='Changed'");
  CTavrixDBCompRec other = AddGame();
  // The change code travels in wParam and the key of the changed record in lParam, the form in
  // which the game receives a broadcast.
  auto relay = [](uint32_t code, uint32_t key) {
    const MSG message{ITavrixDBBase::kChangeMessage, code, static_cast<intptr_t>(key)};
    Game()->RelayEvent(&message);
  };
  auto heldAbbrev = [](uint32_t team) {
    CTavrixDBTeamRec record(team);
    Game()->GetTeam(record);
    return record.m_sAbbrev;
  };

  relay(kChangeCompetition, other.GetAutoNumber());
  EXPECT_EQ(Game()->GetActiveComp().GetAttendance(), 0) << "another competition";
  relay(kChangeCompetition, m_game.GetAutoNumber());
  EXPECT_EQ(Game()->GetActiveComp().GetAttendance(), 500);

  relay(kChangeTeam, AddTeam("OTH").m_ulTmID);
  EXPECT_EQ(heldAbbrev(m_home), "XYZ");
  // The visitor goes first, so that the home team still reading "XYZ" proves that a message
  // reloads the named team alone.
  relay(kChangeTeam, m_visitor);
  EXPECT_EQ(heldAbbrev(m_visitor), "ABC2");
  EXPECT_EQ(heldAbbrev(m_home), "XYZ");
  relay(kChangeTeam, m_home);
  EXPECT_EQ(heldAbbrev(m_home), "XYZ2");

  // The first names were changed by the same round of edits, and both teams have been reloaded by
  // now, yet the keeper is still "Ann".
  CTavrixDBPlayerRec keeper(m_homeKeeper.GetAutoNumber());
  ASSERT_EQ(Game()->GetPlayer(keeper), 1);
  EXPECT_EQ(keeper.m_sFirstName, "Ann") << "rosters are not reloaded";
}

TEST_F(LookupsTest, AnswersThePlayByPlayNodesFromTheGame) {
  ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
  ASSERT_EQ(&data, static_cast<ITavrixPbpGameData*>(Game()));
  EXPECT_EQ(data.GetOpenCompIDValue(), m_game.GetAutoNumber());
  TTmID visitor, home;
  ASSERT_TRUE(data.GetCompetitionTeams(m_game.GetAutoNumber(), visitor, home));
  EXPECT_EQ(home, TTmID(m_home));
  EXPECT_EQ(visitor, TTmID(m_visitor));
  // No competition has this id, so the teams cannot be given.
  EXPECT_FALSE(data.GetCompetitionTeams(9999, visitor, home));
  EXPECT_EQ(data.GetTeamAbbr(TTmID(m_visitor)), "ABC");
  // The team's player is the pseudo-player, not the real player wearing "TM".
  EXPECT_EQ(data.GetTeamPlayer(TTmID(m_home)), TPlrID(PseudoPlayer(m_home)));
  EXPECT_EQ(data.GetPlayerTeam(TPlrID(m_twelveB)), TTmID(m_visitor));
  // A held player's team comes from the roster held, a newcomer's from the season.
  Execute(platform::Format("UPDATE ROSTERS SET TMID=%u WHERE PLRID=%u", m_home, m_twelveB));
  EXPECT_EQ(data.GetPlayerTeam(TPlrID(m_twelveB)), TTmID(m_visitor));
  EXPECT_EQ(data.GetPlayerTeam(TPlrID(AddPlayer(m_home, "30", "Late").GetAutoNumber())), TTmID(m_home));
  EXPECT_EQ(data.GetLastName(TPlrID(m_seven)), "SEVEN");
  EXPECT_EQ(data.GetJerseyNumber(TPlrID(m_twelveB)), "12");
  // An id that names no player gives an empty text rather than an error.
  EXPECT_EQ(data.GetFirstName(TPlrID()), "");
  EXPECT_EQ(ITavrixActiveCompDocument::GetActiveDocument(), &m_document);
}

TEST_F(LookupsTest, PlayTextsTakeNamesAndJerseysFromTheHeldRosters) {
  ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
  const TPlrID keeper(m_visitorKeeper.GetAutoNumber());
  auto shown = [&data](const TPlrID& player) {
    return data.GetJerseyNumber(player) + "|" + data.GetFirstName(player) + "|" + data.GetLastName(player);
  };
  // AddPlayer takes the last name before the first, hence Lee in the middle. The player joined
  // after the game was opened, so the answer has to come from the season.
  EXPECT_EQ(shown(TPlrID(AddPlayer(m_visitor, "30", "Late", "Lee").GetAutoNumber())), "30|Lee|Late")
      << "a player not held is read";

  // The season database switched to another season beside the open game, as
  // the roster editor does; its player of the same id is not the game's.
  MakeSeason("Other");
  // The row reuses the keeper's id, so a lookup by query in the season now open would answer
  // "99|Wrong|Player".
  RunSql(SeasonFile("Other"),
         platform::Format("INSERT INTO ROSTERS (PLRID, TMID, NUMBER, FIRSTNAME, LASTNAME) "
                          "VALUES (%u, 1, '99', 'Wrong', 'Player');",
                          keeper.GetValue()));
  OpenSeason("Other");
  // Jerseys come back as stored: the keeper added as "1" reads " 1", while "07" keeps its zero.
  EXPECT_EQ(shown(keeper), " 1|Bea|Goalie");
  EXPECT_EQ(shown(TPlrID(m_seven)), "07| |SEVEN") << "home last names are upper case";
  // Execute writes to whichever season is open, so the game's own must be back before the edit
  // below.
  OpenSeason(kSeason);

  // An edited player is shown once the roster is reloaded.
  Execute(platform::Format("UPDATE ROSTERS SET NUMBER='21', FIRSTNAME='Eve' WHERE PLRID=%u", keeper.GetValue()));
  EXPECT_EQ(shown(keeper), " 1|Bea|Goalie");
  ASSERT_EQ(Game()->UpdateRosters(m_visitor), 1);
  EXPECT_EQ(shown(keeper), "21|Eve|Goalie");
}

}  // namespace
}  // namespace activecomp_testing
