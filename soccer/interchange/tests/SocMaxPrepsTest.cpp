/*
 * Checks the MaxPreps text file: a key line, a line of column names, then one line per player with
 * fields parted by "|". The content is tested through the soccer format object, the key constant
 * on its own, and the failure to open the file through the import/export class.
 */
#include <gtest/gtest.h>

#include "engine/interchange/testing/SeasonToDateSeason.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/sport/formats/SocFF.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using namespace interchange_testing::season_to_date;

// These two lines open the file even when no player line follows, as the future game shows.
const std::string kFirstLines = std::string(CTavrixImportExportFile::kMaxPrepsPartnerKey) +
                                "\r\nJersey|Goals|Assists|Shots|MinutesPlayed|GoalsAgainst|Saves|ShutOuts\r\n";

class SocMaxPrepsTest : public interchange_testing::SeasonToDateTest {
 protected:
  fs::path Target(const std::string& name) const { return m_root.Path() / name; }
};

TEST_F(SocMaxPrepsTest, WritesALinePerPlayerThroughTheFormat) {
  // The application registers itself; its name would move the data folder.
  const std::string appName = GTavrixNameGenerator::GetAppName();
  CVXSocApp app;
  GTavrixNameGenerator::SetAppName(appName);
  // The last field is filled only by a shutout: "0|2|6" ends a goalkeeper's line with one, "1|3|"
  // a line without.
  const struct {
    uint32_t game;
    uint32_t team;
    std::string lines;  // after the key and column lines
  } cases[] = {
      // 89:59 is 89 minutes, " 7" is written "7", no shutout ends with "|",
      // the team's pseudo-player has rows but no line.
      {kBoxGame, kTeamAbc, "7|1|0|2|89|0|0|\r\n9|0|1|1|50|0|0|\r\n1|0|0|0|90|1|3|\r\n"},
      {kNonGame, kTeamAbc, "7|1|0|4|90|0|0|\r\n1|0|0|0|90|0|2|6\r\n"},
      // Halves summed.
      {kPbpGame, kTeamXyz, "1|0|0|0|90|1|3|\r\n10|0|0|2|90|0|0|\r\n"},
      {kFutureGame, kTeamAbc, ""},
  };
  for (const auto& c : cases) {
    const fs::path path = Target("maxpreps" + std::to_string(c.game) + "-" + std::to_string(c.team) + ".txt");
    CVXSocFF format("txt2");
    EXPECT_EQ(format.ExportCompetitionFile(path, c.game, kSeason, c.team), 1) << c.game;
    EXPECT_EQ(ReadFile(path), kFirstLines + c.lines) << c.game;
  }
  // A successful export shows no message, unlike the native season file.
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocMaxPrepsTest, KeyLineIsAGuid) {
  const std::string key = CTavrixImportExportFile::kMaxPrepsPartnerKey;
  ASSERT_EQ(key.size(), 36u);
  for (size_t i = 0; i < key.size(); ++i) {
    // The hyphens split the 36 characters into groups of 8, 4, 4, 4 and 12. Letters must be lower
    // case.
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      EXPECT_EQ(key[i], '-') << i;
    } else {
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(key[i])) || (key[i] >= 'a' && key[i] <= 'f')) << i;
    }
  }
}

TEST_F(SocMaxPrepsTest, AFileThatCannotBeOpenedGivesZero) {
  CVXSocImportExportFile file;
  // The folder "missing" does not exist, so opening the file for writing fails.
  EXPECT_EQ(file.ExportMaxPrepsCompetitionFile((m_root.Path() / "missing" / "m.txt").string(), kBoxGame, kTeamAbc), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Export Error: File could not be opened!"});
}

}  // namespace
