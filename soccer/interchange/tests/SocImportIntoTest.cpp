// A game file imported a second time into the season that already holds its
// copy: the Import Into question, and what each answer leaves.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/interchange/testing/InterchangeSeason.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "platform/text/Text.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/factory/SocRecordFactory.h"

namespace {

namespace fs = std::filesystem;

class SocImportIntoTest : public interchange_testing::InterchangeSeasonTest {
 protected:
  // The start and end times on the game's day, as the competition record keeps them.
  SocImportIntoTest() {
    RunSql(SeasonDatabase(),
           "UPDATE COMPETITIONS SET STARTTIME = '2012-09-05 19:30:00', ENDTIME = '2012-09-05 21:20:00' WHERE COMPID = 17");
  }
  // A failed ASSERT returns from the test before the close at the end of the loop, so a game could
  // still be open here.
  ~SocImportIntoTest() override { GTavrixActiveCompClient::GetActiveComp()->CloseCompetition(); }

  // The plain file of the fixture's game; with its two teams' roles swapped.
  std::string GameFile(bool swapped) const {
    CVXSocImportExportFile file;
    EXPECT_EQ(file.ExportTavrixCompetitionFile({}, interchange_testing::kGameId, 0), 1);
    std::string text = file.m_sBuffer;
    const std::string record = "\r\n[17\t2\t1\t";  // COMPID, V_TMID, H_TMID
    // The search starts at the COMPETITIONS section because a record of another table could begin
    // with the same numbers.
    const size_t game = text.find(record, text.find("{COMPETITIONS"));
    EXPECT_NE(game, std::string::npos);
    // Just the two role ids change places; the records of the other sections keep their teams.
    if (swapped) text.replace(game, record.size(), "\r\n[17\t1\t2\t");
    const fs::path path = m_root.Path() / (swapped ? "swapped.txt" : "game.txt");
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  static uint32_t Import(const std::string& path) {
    CVXSocImportExportFile file;
    return static_cast<uint32_t>(file.ImportCompetitionFile(path));
  }
  // LEAGUEID tells the games apart: the test sets 77 on the copy, and the new game has 0 unless it
  // took the copy's place.
  static std::vector<std::string> Games(const std::string& season) {
    return Rows(SeasonFile(season), "SELECT COMPID || '|' || LEAGUEID FROM COMPETITIONS ORDER BY COMPID");
  }

  CVXSocRecordFactory m_factory;
};

TEST_F(SocImportIntoTest, TheSecondImportOffersTheCopyOnly) {
  // Both files are written while the fixture's season is still open, since the loop below opens
  // others.
  const std::string plain = GameFile(false);
  const std::string swapped = GameFile(true);
  // Where the copy is chosen and accepted, it is gone afterwards and the new game carries its
  // league 77. Otherwise both games stay. A copy in mode 3 raises no question, while an open copy
  // is offered but refused with a message. The file member is a reference, so the two strings must
  // outlive the table.
  const struct {
    const char* name;
    const std::string& file;
    int entryMode;    // of the season's copy
    bool open;        // the copy is the open game
    bool choose;      // the chooser answers the copy, else none
    bool asked;
    std::vector<std::string> games;  // "copy" and "new" stand for the two ids
    std::vector<std::string> messages;
  } cases[] = {
      {"none chosen", plain, 0, false, false, true, {"copy|77", "new|0"}, {}},
      {"the copy chosen", plain, 0, false, true, true, {"new|77"}, {}},
      {"roles swapped in the file", swapped, 0, false, true, true, {"new|77"}, {}},
      {"a copy entered in mode 3", plain, 3, false, true, false, {"copy|77", "new|0"}, {}},
      {"the copy open", plain, 0, true, true, true, {"copy|77", "new|0"},
       {"You have selected a competition that is currently open.  Can not Import Into an open competition."}},
  };
  int number = 0;
  for (const auto& c : cases) {
    // A season for each case, B1 to B5, keeps one outcome from touching the next.
    const std::string season = "B" + std::to_string(++number);
    MakeSeason(season);
    OpenSeason(season);
    uint32_t copy = 0;
    {
      // The block ends this chooser before the second one is made. Its two answers add the two
      // teams of the file.
      CTavrixScriptedImportChooser adding;
      adding.Answer(eResolveImportAddNew);
      adding.Answer(eResolveImportAddNew);
      copy = Import(plain);
      ASSERT_NE(copy, 0u) << c.name;
    }
    RunSql(SeasonFile(season), platform::Format("UPDATE COMPETITIONS SET LEAGUEID = 77, ENTRYMODE = %d WHERE COMPID = %u",
                                                c.entryMode, copy));
    if (c.open) {
      ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(season, copy, 1), 1) << c.name;
    }
    // Leaves just the second import's messages for the comparison below.
    m_prompt->Clear();
    CTavrixScriptedImportChooser chooser;
    if (c.choose) chooser.AnswerImportInto(copy);
    const uint32_t imported = Import(c.file);
    ASSERT_NE(imported, 0u) << c.name;
    // The imported game gets a new id even when it takes the copy's place.
    ASSERT_NE(imported, copy) << c.name;

    // The first import has already added the teams, so a further call here would be an unwanted
    // team or player question.
    ASSERT_EQ(chooser.m_calls.size(), c.asked ? 1u : 0u) << c.name << ": no team or player question";
    if (c.asked) {
      EXPECT_EQ(chooser.m_calls[0].m_eKind, CTavrixScriptedImportChooser::kImportInto) << c.name;
      EXPECT_EQ(chooser.m_calls[0].m_aCandidateIds, (std::vector<uint32_t>{copy})) << c.name;
    }
    std::vector<std::string> expected;
    for (std::string game : c.games) {
      platform::ReplaceAll(game, "copy", std::to_string(copy));
      platform::ReplaceAll(game, "new", std::to_string(imported));
      expected.push_back(game);
    }
    // Both lists are in COMPID order, with the earlier import first.
    EXPECT_EQ(Games(season), expected) << c.name;
    EXPECT_EQ(m_prompt->Texts(), c.messages) << c.name;
    // The next case opens another season, so an open game is closed first.
    GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
  }
}

}  // namespace
