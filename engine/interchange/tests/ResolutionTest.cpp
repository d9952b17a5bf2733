// How an import resolves the teams and players of a native file to those of
// the season: what it matches by itself, what it asks, and what each answer
// writes.
#include <gmock/gmock.h>

#include "engine/database/lists/SeasonConfig.h"
#include "engine/interchange/tests/ImportFixture.h"

namespace import_testing {
namespace {

using Kind = CTavrixScriptedImportChooser;
using ::testing::ElementsAre;

// Seeds a season with three teams and three players: Alpha has Smith and Brown, Beta has Green,
// and Delta has no player but its pseudo-player. The tests import a small native file over it and
// compare the chooser's recorded questions and the resulting rows with the ids kept here.
class ResolutionTest : public ImportTest {
 protected:
  ResolutionTest()
      : m_alpha(AddTeam("Alpha City", "Alphas", "ALP")),
        m_beta(AddTeam("Beta Town", "Betas", "BET")),
        m_delta(AddTeam("Delta", "Deltas", "DEL")),
        m_smith(AddPlayer(m_alpha.m_ulTmID, "17", "Smith", "Jo")),
        m_brown(AddPlayer(m_alpha.m_ulTmID, "19", "Brown", "Al")),
        m_green(AddPlayer(m_beta.m_ulTmID, "13", "Green", "Cy")) {
    // Drops whatever was recorded while the rows were added, so that Texts() later shows only what
    // the import raised.
    m_prompt->Clear();
  }

  static std::string Teams(const std::vector<std::string>& records) {
    return Section("TEAMS\tTMID\tLOCATION\tNICKNAME\tABBREV\tTEAMSHORT\tGENDER", records);
  }
  static std::string Rosters(const std::vector<std::string>& records) {
    return Section("ROSTERS\tPLRID\tTMID\tNUMBER\tFIRSTNAME\tLASTNAME\tPOSITION", records);
  }
  // Joins the four names with a bar so that one comparison covers the row; a blank short name
  // shows as a space after the last bar.
  std::string Team(uint32_t tmid) const {
    return QueryOne("SELECT LOCATION || '|' || NICKNAME || '|' || ABBREV || '|' || TEAMSHORT FROM TEAMS WHERE TMID=" +
                    std::to_string(tmid));
  }
  std::string Player(uint32_t plrid, const std::string& columns) const {
    return QueryOne("SELECT " + columns + " FROM ROSTERS WHERE PLRID=" + std::to_string(plrid));
  }
  // The id of the team's pseudo-player, the row with number TM and last name TEAM. The chooser
  // offers it after the ordinary players.
  uint32_t TeamPlayer(const CTavrixDBTeamRec& team) const { return TTmID(team.m_ulTmID).GetTeamPlayer().GetValue(); }

  // Members are initialised in this order, and the players take their team's id from m_alpha and
  // m_beta, so the teams must stay declared first.
  CTavrixDBTeamRec m_alpha, m_beta, m_delta;
  CTavrixDBPlayerRec m_smith, m_brown, m_green;
};

// Alpha City and Smith match by themselves and the TM record raises no question. That leaves four:
// Gamma, Kid, Cyrus Green and Last. The Cancel comes at the fourth, so the import returns 0 with
// two players already added.
TEST_F(ResolutionTest, AsksWhatItCannotMatchAndKeepsWhatItAddedWhenCancelled) {
  // Answers are used up in the order of the questions: Gamma becomes Beta, Kid and Cyrus Green are
  // added, and Last is cancelled.
  m_chooser.Answer(eResolveImportSelect, m_beta.m_ulTmID);
  m_chooser.Answer(eResolveImportAddNew);
  m_chooser.Answer(eResolveImportAddNew);
  m_chooser.AnswerCancel();
  const std::vector<std::string> players = {"201\t101\t17\tJo\tSmith\tF", "202\t101\tTM\t\tTEAM\t",
                                            "203\t101\t10\tNew\tKid\tMF", "204\t102\t13\tCyrus\tGreen\tD",
                                            "205\t102\t15\tEd\tLast\tG"};
  EXPECT_EQ(ImportText(Header() + Teams({"101\tAlpha City\tAlphas\tALP\tAC\t0", "102\tGamma\tGammas\tGAM\tGM\t0"}) +
                       Rosters(players) + Section("COMPETITIONS\tCOMPID\tV_TMID\tH_TMID", {"1\t101\t102"})),
            0);

  ASSERT_EQ(m_chooser.m_calls.size(), 4u);
  const auto& team = m_chooser.m_calls[0];
  EXPECT_EQ(team.m_eKind, Kind::kTeam);
  EXPECT_EQ(team.m_sItem, "Gamma\nGammas\nGAM");
  EXPECT_EQ(team.m_nType, 0);
  EXPECT_THAT(team.m_aCandidateIds, ElementsAre(m_beta.m_ulTmID, m_delta.m_ulTmID)) << "by LOCATION, Alpha taken";
  const auto& kid = m_chooser.m_calls[1];
  EXPECT_EQ(kid.m_eKind, Kind::kPlayer);
  EXPECT_EQ(kid.m_sItem, "10\nNew\nKid");
  // The file's team 101 is Alpha, so its players are on offer. Smith is missing because record 201
  // has already taken him.
  EXPECT_THAT(kid.m_aCandidateIds, ElementsAre(m_brown.GetAutoNumber(), TeamPlayer(m_alpha)))
      << "Smith matched by himself, the team player last";
  // Number and last name equal those of the season's Green, but Cyrus is not Cy, so the record is
  // asked about. The candidates are Beta's because Gamma was answered with Beta.
  EXPECT_EQ(m_chooser.m_calls[2].m_sItem, "13\nCyrus\nGreen");
  EXPECT_THAT(m_chooser.m_calls[2].m_aCandidateIds, ElementsAre(m_green.GetAutoNumber(), TeamPlayer(m_beta)));
  EXPECT_EQ(m_chooser.m_calls[3].m_sItem, "15\nEd\nLast");

  // The file has one game between its two teams; the Cancel at the players keeps it out.
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM COMPETITIONS"), "0");
  // Ids above Green's belong to rows added by the import. Their TMID is the season's, translated
  // from the file's 101 and 102.
  EXPECT_THAT(Query("SELECT TMID || ' ' || NUMBER || ' ' || FIRSTNAME || ' ' || LASTNAME || ' ' || POSITION "
                    "FROM ROSTERS WHERE PLRID > " + std::to_string(m_green.GetAutoNumber()) + " ORDER BY PLRID"),
              ElementsAre(std::to_string(m_alpha.m_ulTmID) + " 10 New Kid MF",
                          std::to_string(m_beta.m_ulTmID) + " 13 Cyrus Green D"))
      << "the two players added before the Cancel stay, filled from the file";
  // Gamma was resolved to an existing team, so the count stays at the three seeded ones.
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM TEAMS"), "3");
  EXPECT_TRUE(m_prompt->Texts().empty());
}

// Each of the three questions gets an existing row. The first two answers also write the file's
// values into it, while the plain Select for Dee Ray only resolves the record to the team player.
TEST_F(ResolutionTest, SelectAndUpdateOverwritesTheRowsAndTheChosenPlayerLeavesTheList) {
  m_chooser.Answer(eResolveImportSelectAndUpdate, m_beta.m_ulTmID);
  m_chooser.Answer(eResolveImportSelectAndUpdate, m_green.GetAutoNumber());
  m_chooser.Answer(eResolveImportSelect, TeamPlayer(m_beta));
  EXPECT_EQ(ImportText(Header() + Teams({"101\tAlpha City\tAlphas\tALP\tAC\t0", "102\tBeta Twn\tBets\tBT\tBt\t0"}) +
                       Rosters({"301\t102\t13\tCyrus\tGreen\tD", "302\t102\t14\tDee\tRay\tF"})),
            0)
      << "a file without COMPETITIONS imports no game";

  EXPECT_EQ(Team(m_beta.m_ulTmID), "Beta Twn|Bets|BT|Bt");
  EXPECT_EQ(Player(m_green.GetAutoNumber(), "TMID || ' ' || NUMBER || ' ' || FIRSTNAME || ' ' || POSITION"),
            std::to_string(m_beta.m_ulTmID) + " 13 Cyrus D")
      << "TMID translated from the file's 102";
  ASSERT_EQ(m_chooser.m_calls.size(), 3u);
  // Green was Beta's one ordinary player; once record 301 has taken him, the team player alone is
  // left for record 302.
  EXPECT_THAT(m_chooser.m_calls[2].m_aCandidateIds, ElementsAre(TeamPlayer(m_beta)));
  EXPECT_EQ(Player(TeamPlayer(m_beta), "NUMBER || LASTNAME"), "TMTEAM") << "Select writes nothing";
  // The file gives AC as Alpha's short name, but the row keeps its blank one.
  EXPECT_EQ(Team(m_alpha.m_ulTmID), "Alpha City|Alphas|ALP| ") << "a matched team is left as it is";
}

// The file leaves out LOCATION and LASTNAME on purpose. The placeholder names given to new rows
// survive in those columns, while the columns the file does have are overwritten.
TEST_F(ResolutionTest, AddedTeamsAndPlayersAreNamedBeforeTheFileFillsThem) {
  m_chooser.Answer(eResolveImportAddNew);
  m_chooser.Answer(eResolveImportAddNew);
  EXPECT_EQ(ImportText(Header() + Section("TEAMS\tTMID\tNICKNAME\tABBREV", {"101\tOwls\tOWL", "102\tHawks\tHWK"}) +
                       Section("ROSTERS\tPLRID\tTMID\tNUMBER\tFIRSTNAME",
                               {"201\t101\t18\tIda", "202\t102\t14\tUma", "203\t102\tTM\t"})),
            0);

  EXPECT_THAT(Query("SELECT LOCATION || '|' || NICKNAME || '|' || ABBREV FROM TEAMS WHERE TMID > " +
                    std::to_string(m_delta.m_ulTmID) + " ORDER BY TMID"),
              ElementsAre(" new imported team |Owls|OWL", " new imported team |Hawks|HWK"));
  // Leaves out the pseudo-players made with the two teams. Record 203, the Hawks' TM row, must not
  // appear as a further player.
  EXPECT_THAT(Query("SELECT NUMBER || '|' || FIRSTNAME || '|' || LASTNAME FROM ROSTERS WHERE NUMBER <> 'TM' AND "
                    "PLRID > " + std::to_string(m_green.GetAutoNumber()) + " ORDER BY PLRID"),
              ElementsAre("18|Ida| new imported player ", "14|Uma| new imported player "))
      << "the players of added teams are added unasked; their team player is the one made with the team";
  // One question for each team and none for the three roster records.
  EXPECT_EQ(m_chooser.m_calls.size(), 2u);
}

// Both teams carry gender 1, yet one warning is expected. Both answers must leave the season as it
// was: the teams and Smith match by themselves and the file has no games, so going on after Yes
// writes nothing and returns 0 as well.
TEST_F(ResolutionTest, AsksOnceAboutTheGenderAndNoEndsTheImport) {
  for (const platform::MessageAnswer answer : {platform::IDNO, platform::IDYES}) {
    SCOPED_TRACE(answer);
    m_prompt->Clear();
    m_prompt->Answer(answer);
    m_chooser.m_calls.clear();
    const std::vector<std::string> before = Snapshot();
    EXPECT_EQ(ImportText(Header() + Teams({"101\tAlpha City\tAlphas\tALP\tAC\t1", "102\tBeta Town\tBetas\tBET\tBT\t1"}) +
                         Rosters({"201\t101\t17\tJo\tSmith\tF"})),
              0);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Warning! Are you sure you want to import a team with a "
                                                          "different gender than the season's default?"});
    EXPECT_TRUE(m_chooser.m_calls.empty());
    EXPECT_EQ(Snapshot(), before);
  }
}

}  // namespace
}  // namespace import_testing
