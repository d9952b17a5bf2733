/*
 * Checks the player codes that the export writes into roster rows. Codes() runs a roster query on
 * the base fixture's season, hands the recordset to BuildExportRecordsetDataPlrCode and cuts the
 * returned text into pairs of PLRID and code. The tests vary the conference, the team's code and
 * college id, and finally the existence of the team's record.
 */
#include <gtest/gtest.h>

#include "engine/database/records/DBGenericRecordset.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/testing/SeasonToDateSeason.h"

namespace {

using namespace interchange_testing::season_to_date;

class SeasonToDatePlayerCodeTest : public interchange_testing::SeasonToDateTest {
 protected:
  // PLRID and player code of every roster line written for the exported
  // team (conference 0) or the conference.
  std::vector<std::string> Codes(uint32_t conference, const std::string& where = "TMID IN (1,2,3)") {
    CTavrixImportExportFile file;
    file.m_aHeaderTeamIds = {kTeamAbc, kTeamXyz, kTeamNon};
    CTavrixDBGenericRecordset rosters(
        "SELECT PLRID, NUMBER, TMID, TEAMCODE FROM ROSTERS WHERE " + where + " ORDER BY TMID, PLRID", 0, 1);
    std::vector<std::string> codes;
    for (std::string line : platform::Split(file.BuildExportRecordsetDataPlrCode(rosters, conference), '\n')) {
      line = line.substr(0, line.find('\r'));
      if (line.empty()) continue;
      // Takes off the brackets around the record before splitting it.
      const platform::StringArray values = platform::Split(line.substr(1, line.size() - 2), '\t');
      // A record without four values is returned whole, which is how an unwritten player shows as
      // "[]".
      codes.push_back(values.size() == 4 ? values[0] + ":" + values[3] : line);
    }
    return codes;
  }
};

// Player 11 of the team with code ABC12 gets ABC12 and 00011. A pseudo-player gets 0TM, and a code
// already stored, such as KEEP1, is kept.
TEST_F(SeasonToDatePlayerCodeTest, CodesJoinTheTeamPartAndTheIdInFiveDigits) {
  // Inactive players are left out by the query, not here.
  EXPECT_EQ(Codes(0), (std::vector<std::string>{"10:0TM", "11:ABC1200011", "12:ABC1200012", "13:ABC1200013",
                                                "14:ABC1200014", "15:KEEP1", "20:0TM", "30:0TM"}));
  // With the conference given, players 21 and 22 of the second team are written too.
  EXPECT_EQ(Codes(kConference),
            (std::vector<std::string>{"10:0TM", "11:ABC1200011", "12:ABC1200012", "13:ABC1200013", "14:ABC1200014",
                                      "15:KEEP1", "20:0TM", "21:XYZ3400021", "22:XYZ3400022", "30:0TM"}));
}

TEST_F(SeasonToDatePlayerCodeTest, TeamPartCases) {
  const struct {
    const char* teamCode;
    uint32_t collegeId;
    const char* code;
  } cases[] = {
      {"ABCDEFG", 0, "CDEFG00011"},  // the last five characters
      {" AB ", 0, "AB00011"},        // trimmed
      {"JUC12", 4321, "432100011"},  // a junior-college code: the college id
      {"99999", 1718, "171800011"},  // a non-member: the college id
      {"", 0, "00011"},
  };
  for (const auto& c : cases) {
    // Each case sets both columns, so nothing is left over from the one before.
    RunSql(SeasonDatabase(), platform::Format("UPDATE TEAMS SET TEAMCODE = '%s', COLLEGEID = %u WHERE TMID = 1",
                                              c.teamCode, c.collegeId));
    EXPECT_EQ(Codes(0, "PLRID = 11"), std::vector<std::string>{std::string("11:") + c.code}) << c.teamCode;
  }
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SeasonToDatePlayerCodeTest, AMissingTeamGivesABlankCodeAfterTheMessage) {
  RunSql(SeasonDatabase(), "UPDATE ROSTERS SET TMID = 9 WHERE PLRID = 21;");
  // Another team's player is not written.
  EXPECT_EQ(Codes(0, "PLRID = 21"), std::vector<std::string>{"[]"});
  CTavrixImportExportFile file;
  // Naming team 9 makes its player count as the exported team's. With no record for that team, the
  // team part is a single space and the five digits still follow.
  file.m_aHeaderTeamIds = {9};
  CTavrixDBGenericRecordset rosters("SELECT PLRID, TMID, NUMBER, TEAMCODE FROM ROSTERS WHERE PLRID = 21", 0, 1);
  EXPECT_EQ(file.BuildExportRecordsetDataPlrCode(rosters, 0), "[21\t9\t1\t 00021]\r\n");
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Export Failed!!  Couldn't get team record...file will have incorrect data!"});
}

}  // namespace
