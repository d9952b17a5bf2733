// A team's roster exported in each format and imported into an empty season.
#include <gtest/gtest.h>

#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/formats/tests/FormatFixture.h"

namespace formats_testing {
namespace {

// Seeds a team with three active players and one inactive one, exports it through CTavrixFF in
// three formats, and imports each file into a season made for that format. Roster() runs the same
// query against the source and the target season, so comparing the two row lists is the heart of
// the check. Each pass reopens the source season, because the pass before it left its target open.
class FFRoundTripTest : public FormatTest {
 protected:
  FFRoundTripTest() {
    const CTavrixDBTeamRec hawks = AddTeam("HAWK");
    m_team = hawks;
    struct Player {
      const char *number, *first, *last, *position, *year, *town;
    } players[] = {{"5", "Jörg", "O'Brien", "GK", "SR", "Sioux Falls"},
                   {"12", "Ann", "Smith", "F", "JR", "Rapid City"},
                   {"3", "Bea", "Lee", "D", "FR", "Pierre"}};
    for (const Player& p : players) {
      CTavrixDBPlayerRec player = AddPlayer(hawks.m_ulTmID, p.number, p.last, p.first);
      player.m_sPosition = p.position;
      player.m_sYear = p.year;
      player.m_sHometown = p.town;
      EXPECT_EQ(player.SetRecord(), 1);
    }
    // Added like the others and then switched off by SQL, so the expected roster has three rows,
    // not four.
    AddPlayer(hawks.m_ulTmID, "40", "Gone", "Al");
    RunSql(SeasonFile(kSeason), "UPDATE ROSTERS SET PLRACTIVE = 0 WHERE LASTNAME = 'Gone'");
  }

  // The active players in the columns every format carries.
  std::vector<std::string> Roster(const std::string& season, uint32_t team) const {
    // TMID is left out of the columns because the target season may number its team differently.
    // Sorting by LASTNAME gives Lee, O'Brien, Smith whatever order the rows were inserted in.
    return Rows(SeasonFile(season),
                "SELECT NUMBER, FIRSTNAME, LASTNAME, POSITION, YEAR, HOMETOWN FROM ROSTERS WHERE PLRACTIVE <> 0 AND "
                "LASTNAME <> 'TEAM' AND TMID = " +
                    std::to_string(team) + " ORDER BY LASTNAME");
  }

  CTavrixDBTeamRec m_team;
};

TEST_F(FFRoundTripTest, EveryFormatCarriesTheActiveRosterIntoAnEmptySeason) {
  const std::vector<std::string> expected = Roster(kSeason, m_team.m_ulTmID);
  ASSERT_EQ(expected.size(), 3u);
  struct Case {
    const char* name;
    std::string definition;  // empty for the built-in format
  } cases[] = {{"built-in", ""}, {"separated", kSeparatedDefinition}, {"fixed", kFixedDefinition}};
  int index = 0;
  for (const Case& c : cases) {
    OpenSeason(kSeason);
    CTavrixFF format(c.definition.empty() ? std::string() : WriteDefinition("trip.ffr", c.definition));
    const std::string path = (m_root.Path() / (std::string("hawks.") + c.name)).string();
    format.SetExpPath(path);
    ASSERT_EQ(format.ExportRosterFile(m_team), 1) << c.name;
    // In Windows-1252 "ö" is the single byte F6; a UTF-8 file would hold C3 B6 and this search
    // would fail.
    EXPECT_NE(ReadFile(path).find("J\xF6rg"), std::string::npos) << c.name << ": written in Windows-1252";

    const std::string other = "Empty " + std::to_string(++index);
    MakeSeason(other);
    OpenSeason(other);
    // The chooser cancels once its script is empty. Five answers cover one question for the team
    // and one for each of three players, with one to spare.
    for (int answer = 0; answer < 5; ++answer) m_chooser.Answer(eResolveImportAddNew);
    if (c.definition.empty()) {
      CTavrixImportExportFile file;
      file.SetImpRosPath(path);
      ASSERT_TRUE(file.IsTavrixRosterFile()) << c.name;
      EXPECT_EQ(file.ImportTavrixRosterFile(), 1) << c.name;
    } else {
      format.SetImpPath(path);
      EXPECT_EQ(format.ImportRosterFile(), 1) << c.name;
    }
    // The TMID is read back from the target season; at(0) throws if the import created no team.
    const std::string team = Rows(SeasonFile(other), "SELECT TMID FROM TEAMS").at(0);
    EXPECT_EQ(Roster(other, static_cast<uint32_t>(std::stoul(team))), expected) << c.name;
    EXPECT_TRUE(m_prompt->Texts().empty()) << c.name;
  }
}

}  // namespace
}  // namespace formats_testing
