/*
 * Imports season files for a home and a guest team into a small season database and checks the
 * teams, players and competition that result. Teams and players are matched to existing rows, and
 * a scripted chooser answers in place of a user wherever the match is left open. The guest side is
 * settled before the home side, so answers must be queued in that order. Once both teams are known
 * a competition is added, and each file goes to SetSeasonXMLStats, which is overridden here to
 * record what it receives.
 */
#include <gtest/gtest.h>

#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char kSeason[] = "Fall";
// Both teams have their "TM" row, as the import offers it among the candidates for a player. Only
// team 1 has real players, 11 and 12, so its files can show both a match and a question.
constexpr const char kTeams[] = R"(
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, NICKNAME, GENDER) VALUES (1, -1, 'ARB', 'Arbor', 'Oaks', 0);
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, NICKNAME, GENDER) VALUES (2, -1, 'BCK', 'Beck', 'Bees', 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME) VALUES (10, 1, -1, 'TM', ' ', 'TEAM');
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME) VALUES (11, 1, -1, '7', 'Ann', 'Lee');
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME) VALUES (12, 1, -1, '8', 'Bo', 'Ray');
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME) VALUES (20, 2, -1, 'TM', ' ', 'TEAM');
)";

// Records what the sport is handed for each file.
class RecordingSeasonFile : public CTavrixImportExportFile {
 public:
  // The root's "file" attribute tells which file a call belongs to, and the players are listed in
  // the order received. Returning 1 reports success, so the import goes on to its end.
  int SetSeasonXMLStats(platform::CXmlDocument& document, TTmID team, TCompID compId, const std::string& season,
                        std::vector<CTavrixDBPlayerRec>& players) override {
    std::string call = document.Root().GetAttribute("file").value_or("") + " team " +
                       std::to_string(team.GetValue()) + " game " + std::to_string(compId.GetValue()) + " " + season;
    for (const CTavrixDBPlayerRec& player : players) {
      call += " | " + std::to_string(player.GetAutoNumber()) + " " + player.m_sNumber + " " + player.m_sFirstName +
              " " + player.m_sLastName;
    }
    m_calls.push_back(call);
    return 1;
  }
  std::vector<std::string> m_calls;
};

class XmlScSeasonTest : public dbcore_testing::SeasonFixture {
 protected:
  XmlScSeasonTest() : m_previousCode(GTavrixNameGenerator::GetSportCode()) {
    // The rows are put into the season file before the season is opened, so the import finds them
    // from the start.
    GTavrixNameGenerator::SetSportCode("SO");
    MakeSeason(kSeason);
    RunSql(SeasonFile(kSeason), kTeams);
    OpenSeason(kSeason);
  }
  ~XmlScSeasonTest() override { GTavrixNameGenerator::SetSportCode(m_previousCode); }

  std::string File(const std::string& name, const std::string& team, const std::string& players) {
    const auto path = m_folder / (name + ".xml");
    // The name is also written into the root element, where the recording override reads it back.
    testing_support::WriteFile(path, "<soseas file=\"" + name + "\">" + team + players + "</soseas>");
    return path.string();
  }

  int Import(const std::string& home, const std::string& guest, int defaultGame = 0) {
    // The two teams and the competition are handed over as references, and the tests read the ids
    // that the import leaves in them.
    return m_file.ImportStatCrewXMLSeasonFile(home, guest, kSeason, m_home, m_guest, m_compId, defaultGame);
  }

  // Ties the fixture's query helper to this season. Each row comes back as one text with "|"
  // between the columns.
  std::vector<std::string> Rows(const std::string& sql) const { return SeasonFixture::Rows(SeasonFile(kSeason), sql); }

  std::string m_previousCode;
  testing_support::TempFolder m_folder;
  CTavrixScriptedImportChooser m_chooser;
  RecordingSeasonFile m_file;
  TTmID m_home, m_guest;
  TCompID m_compId;
};

TEST_F(XmlScSeasonTest, AHomeFileAloneWithTheGuestTeamPickedFromTheList) {
  // Answers are used up in the order the questions come: the guest team, the home file's team,
  // then a player.
  m_chooser.Answer(eResolveImportSelect, 2);  // "Pick Guest Team"
  m_chooser.Answer(eResolveImportSelect, 1);  // the file's team
  m_chooser.Answer(eResolveImportSelect, 12);  // the second "7 Ann Lee"
  // The two players differ only in the order and case of their names. The first matches player 11
  // without a question. The second would match the same row, which is already used, so the chooser
  // is asked.
  const std::string home = File("home", "<team name=\"Arbor\" id=\"ARB\"/>",
                                "<player name=\"Lee, ann\" uni=\"7\"/><player name=\"Ann Lee\" uni=\"7\"/>");
  ASSERT_EQ(Import(home, ""), 1);
  ASSERT_EQ(m_chooser.m_calls.size(), 3u);
  // With no guest file there is nothing to match against, so the whole team list is offered under
  // a fixed text.
  EXPECT_EQ(m_chooser.m_calls[0].m_sItem, "Pick Guest Team");
  EXPECT_EQ(m_chooser.m_calls[0].m_aCandidateIds, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(m_chooser.m_calls[1].m_sItem, "Arbor\n\nARB");
  EXPECT_EQ(m_chooser.m_calls[1].m_aCandidateIds, std::vector<uint32_t>{1});  // the guest team left the list
  EXPECT_EQ(m_chooser.m_calls[2].m_sItem, "7\nAnn\nLee");
  // Player 12 comes first and the team's own row last; the row already used for this file is not
  // offered again.
  EXPECT_EQ(m_chooser.m_calls[2].m_aCandidateIds, (std::vector<uint32_t>{12, 10}));  // 11 was taken
  EXPECT_EQ(m_home.GetValue(), 1u);
  EXPECT_EQ(m_guest.GetValue(), 2u);
  EXPECT_EQ(Rows("SELECT COMPID, H_TMID, V_TMID, ENTRYMODE, STATUS, COMPTYPEID FROM COMPETITIONS"),
            std::vector<std::string>{std::to_string(m_compId.GetValue()) + "|1|2|0|0|2"});
  // The ids come from the database, but numbers and names are the file's: 11 shows "ann" and 12
  // shows "7 Ann Lee", although the row of 12 holds 8, Bo Ray.
  EXPECT_EQ(m_file.m_calls, std::vector<std::string>{"home team 1 game " + std::to_string(m_compId.GetValue()) +
                                                     " Fall | 11 7 ann Lee | 12 7 Ann Lee"});
  EXPECT_EQ(m_file.m_aCompIds, std::vector<uint32_t>{m_compId.GetValue()});
  EXPECT_EQ(m_file.m_nCompsImported, 1);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(XmlScSeasonTest, ANewTeamTakesTheFilesTeamAndPlayers) {
  // The guest file's team is asked about first, although the home file is the first argument.
  m_chooser.Answer(eResolveImportAddNew);     // the guest file's team
  m_chooser.Answer(eResolveImportSelect, 1);  // the home file's team
  const std::string guest = File("guest", "<team name=\"Cole\" id=\"COL\" coach=\"Kay\" conf=\"North\"/>",
                                 "<player name=\"Poe, Al\" uni=\"3\" pos=\"F\" class=\"SR\" active=\"1\"/>"
                                 "<player name=\"Max\" uni=\"4\" pos=\"D\" class=\"FR\"/>");
  const std::string home = File("home", "<team name=\"Arbor\" id=\"ARB\"/>", "<player name=\"Bo Ray\" uni=\"8\"/>");
  // The last argument asks for the default game, which adds the second competition checked below.
  ASSERT_EQ(Import(home, guest, 1), 1);
  EXPECT_EQ(m_chooser.m_calls.size(), 2u);  // players of a new team are added unasked
  EXPECT_EQ(Rows("SELECT ABBREV, LOCATION, TEAMSHORT, TEAMCODE, CONFERENCE, COACH FROM TEAMS WHERE TMID = " +
                 std::to_string(m_guest.GetValue())),
            std::vector<std::string>{"COL|Cole|Cole|RPIcode no|North|Kay"});  // "RPIcode not found" cut to TEAMCODE's 10
  EXPECT_EQ(Rows("SELECT NUMBER, FIRSTNAME, LASTNAME, POSITION, YEAR, PLRACTIVE FROM ROSTERS WHERE TMID = " +
                 std::to_string(m_guest.GetValue()) + " AND NUMBER <> 'TM' ORDER BY PLRID"),
            (std::vector<std::string>{" 3|Al|Poe|F|SR|-1", " 4| |Max|D|FR|0"}));  // no "active": inactive
  // The default game: a second, play-by-play competition of the same teams.
  EXPECT_EQ(Rows("SELECT H_TMID, V_TMID, ENTRYMODE FROM COMPETITIONS ORDER BY COMPID"),
            (std::vector<std::string>{"1|" + std::to_string(m_guest.GetValue()) + "|0",
                                      "1|" + std::to_string(m_guest.GetValue()) + "|2"}));
  ASSERT_EQ(m_file.m_calls.size(), 2u);  // guest first
  EXPECT_EQ(m_file.m_calls[0].rfind("guest team " + std::to_string(m_guest.GetValue()), 0), 0u);
  // Bo Ray matches player 12 by number and name, which is why no third question was asked.
  EXPECT_NE(m_file.m_calls[1].find("| 12 8 Bo Ray"), std::string::npos) << m_file.m_calls[1];
}

TEST_F(XmlScSeasonTest, RefusalsAndTheirMessages) {
  const std::string arbor = File("arbor", "<team name=\"Arbor\" id=\"ARB\"/>", "");
  const std::string noTeam = File("noteam", "", "<player name=\"A\"/>");
  const std::string broken = (m_folder / "broken.xml").string();
  testing_support::WriteFile(broken, "<soseas><team></soseas>");
  // The two load messages differ only in the side they name.
  const auto loadFailed = [](const char* side) {
    return std::string("Failed to load the ") + side +
           " file.  A problem exists with the format of the XML file.\nTry opening with Internet Explorer to get a "
           "list of the errors.";
  };
  const struct {
    const char* name;
    std::string home, guest;
    std::vector<std::pair<eResolveImport, uint32_t>> answers;
    std::string message;
  } cases[] = {
      {"home file broken", broken, arbor, {}, loadFailed("home")},
      {"guest file broken", arbor, broken, {}, loadFailed("guest")},
      {"no guest team", arbor, noTeam, {}, "No Visiting team found.\nMake sure your importing a season XML file!"},
      {"no home team", noTeam, "", {{eResolveImportSelect, 2}},
       "No Home team found.\nMake sure your importing a season XML file!"},
      {"no file, add new", arbor, "", {{eResolveImportAddNew, 0}}, "Go to configure teams to add new team!\n"},
      {"no file, update", arbor, "", {{eResolveImportSelectAndUpdate, 2}}, "Go to configure teams to update team!\n"},
      {"same team", arbor, "", {{eResolveImportSelect, 1}, {eResolveImportSelect, 1}},
       "You selected the same team for home and guest!"},
      {"cancelled", arbor, "", {{eResolveImportCancelled, 0}}, ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_prompt->Clear();
    // A chooser for each case keeps unused answers from being taken by the next one.
    CTavrixScriptedImportChooser chooser;
    for (const auto& [choice, id] : test.answers) chooser.Answer(choice, id);
    RecordingSeasonFile file;
    EXPECT_EQ(file.ImportStatCrewXMLSeasonFile(test.home, test.guest, kSeason, m_home, m_guest, m_compId, 0), 0);
    EXPECT_EQ(m_prompt->Texts(), test.message.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{test.message});
    EXPECT_TRUE(file.m_calls.empty());
  }
  // No refusal leaves a competition behind, because one is added only after both teams are
  // settled.
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM COMPETITIONS"), std::vector<std::string>{"0"});
}

TEST_F(XmlScSeasonTest, ADefaultTooLongForItsColumnFailsTheWrite) {
  // "pos not found" is stored as it is, and POSITION holds 10 characters.
  m_chooser.Answer(eResolveImportAddNew);
  // The player has no pos, and the 13 characters of the default text do not fit. The team code's
  // default was cut to its column's length in the earlier test; this one is not cut, so the write
  // fails.
  const std::string guest = File("guest", "<team name=\"Cole\" id=\"COL\"/>", "<player name=\"Poe, Al\" uni=\"3\"/>");
  // One answer is enough: the import ends while adding the guest's player, before a home team
  // would be picked.
  EXPECT_EQ(Import("", guest), 0);
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM ROSTERS WHERE LASTNAME = 'Poe'"), std::vector<std::string>{"0"});
}

TEST_F(XmlScSeasonTest, ACancelKeepsTheTeamsAndPlayersAddedBeforeIt) {
  m_chooser.Answer(eResolveImportAddNew);  // the guest file's team, its players added
  m_chooser.AnswerCancel();                // the home file's team
  // Position and class are both given, so the player's row can be written and the cancel is the
  // only thing that stops the import.
  const std::string guest = File("guest", "<team name=\"Cole\" id=\"COL\"/>", "<player name=\"Poe, Al\" uni=\"3\" pos=\"F\" class=\"SR\"/>");
  const std::string home = File("home", "<team name=\"Arbor\" id=\"ARB\"/>", "");
  // The cancel returns 0 without a message. What the guest file added before it is not taken back,
  // so running the import again would find the team Cole already there.
  EXPECT_EQ(Import(home, guest), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(Rows("SELECT LOCATION FROM TEAMS ORDER BY TMID"), (std::vector<std::string>{"Arbor", "Beck", "Cole"}));
  // The new team gets id 3, after the two from the setup. Its own TEAM row is added before the
  // file's players.
  EXPECT_EQ(Rows("SELECT LASTNAME FROM ROSTERS WHERE TMID = 3 ORDER BY PLRID"),
            (std::vector<std::string>{"TEAM", "Poe"}));
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM COMPETITIONS"), std::vector<std::string>{"0"});
  EXPECT_TRUE(m_file.m_calls.empty());
}

}  // namespace
