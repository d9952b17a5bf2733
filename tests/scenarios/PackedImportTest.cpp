/*
 * Moves a live-entered soccer game from one season database to another through a packed file and
 * checks what arrives. The fixture's setup enters the game, snapshots its statistics, exports it
 * and fills the second season with rows whose ids collide with the first season's. Each test then
 * imports the file and reads the second season's database, its play file or both. The import
 * leaves plays unlinked from goal and card rows, and a rebuild after opening the game produces its
 * statistics. The tests therefore differ in whether they rebuild, delete plays first, or damage
 * the archive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "platform/text/Text.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "tests/scenarios/LiveGame.h"

namespace scenario_testing {
namespace {

namespace fs = std::filesystem;

constexpr char kSeasonB[] = "Imported";

// The game entered live in the fixture's season A, exported as a packed
// file and imported into season B, whose ids all differ from A's: B holds
// teams and players before the import, and a game whose GOALS and CARDS
// rows carry the ids of A's game's rows.
class PackedImportTest : public LiveGameTest {
 protected:
  // The order matters: ids and statistics are read while the first season's game is still open,
  // the export follows, and the game is closed before the second season is made and opened.
  // GoogleTest skips the test body if an assertion here fails fatally.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterGame());
    m_goalIds = Rows("SELECT GOALID FROM GOALS WHERE COMPID = " + std::to_string(m_comp));
    m_cardIds = Rows("SELECT CARDID FROM CARDS WHERE COMPID = " + std::to_string(m_comp));
    // Without at least one goal and one card there would be no colliding ids in the second season,
    // and the deletion test would prove nothing.
    ASSERT_FALSE(m_goalIds.empty());
    ASSERT_FALSE(m_cardIds.empty());
    m_contentsA = Contents(SeasonFile(kSeason), m_comp);
    CVXSocImportExportFile exporter;
    ASSERT_EQ(exporter.ExportTavrixPackedCompetitionFile(Packed().string(), TCompID(m_comp), 1), 1);
    Game()->CloseCompetition();

    MakeSeason(kSeasonB);
    std::string sql;
    for (int team = 1; team <= 5; ++team)
      sql += platform::Format("INSERT INTO TEAMS (TMID, LOCATION, GENDER) VALUES (%d, 'Filler %d', 0);", team, team);
    // Ids 1 to 300 are taken by players of team 1. An imported play that kept an old id in this
    // range would name a filler player, who is on neither team of the imported game.
    for (int player = 1; player <= 300; ++player)
      sql += platform::Format("INSERT INTO ROSTERS (PLRID, TMID, NUMBER, LASTNAME) VALUES (%d, 1, '%d', 'F');",
                              player, player);
    sql += "INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE) VALUES (900, 1, 2, '2012-01-01 00:00:00');";
    // Reuses the exported game's goal ids for game 900, so a stale link in an imported play would
    // point at a real row of another game.
    for (const std::string& goal : m_goalIds)
      sql += "INSERT INTO GOALS (GOALID, COMPID, PLRID, PERIOD) VALUES (" + goal + ", 900, 5, 1);";
    for (const std::string& card : m_cardIds)
      sql += "INSERT INTO CARDS (CARDID, COMPID, PLRID, PERIOD) VALUES (" + card + ", 900, 6, 1);";
    RunSql(SeasonFile(kSeasonB), sql);
    OpenSeason(kSeasonB);
    m_prompt->Clear();
  }

  fs::path Packed() const { return m_root.Path() / "game.pbx"; }
  static fs::path GameFileB(uint32_t comp) {
    return GTavrixNameGenerator::GetPbpFilePath(comp, GTavrixNameGenerator::GetSeasonPath(kSeasonB));
  }
  static std::vector<std::string> RowsB(const std::string& sql) { return SeasonFixture::Rows(SeasonFile(kSeasonB), sql); }

  // Imports the packed file, the chooser adding both teams.
  uint32_t Import(bool fromBuffer) {
    CTavrixScriptedImportChooser chooser;
    chooser.Answer(eResolveImportAddNew);
    chooser.Answer(eResolveImportAddNew);
    CVXSocImportExportFile file;
    if (!fromBuffer) return static_cast<uint32_t>(file.ImportCompetitionFile(Packed().string()));
    std::ifstream in(Packed(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    return static_cast<uint32_t>(file.ImportTavrixCompetitionPackedFile(bytes.data(), static_cast<int>(bytes.size())));
  }

  // Opens the imported game for entry as the program does.
  void OpenB(uint32_t comp) {
    Game()->CloseCompetition();
    ASSERT_EQ(Game()->OpenComp(kSeasonB, comp, 1), 1);
    m_mediator.Initialize();
  }

  // The game's statistics rows with players named by jersey and last name
  // and teams by their role, so that two seasons' copies compare.
  static std::vector<std::string> Contents(const fs::path& season, uint32_t comp) {
    std::string columns;
    // Taking the column names from the table itself means a column added to SEASON is compared
    // too. The two id columns are skipped because they differ between seasons.
    for (const std::string& name : SeasonFixture::Rows(season, "SELECT name FROM pragma_table_info('SEASON')"))
      if (name != "PLRID" && name != "COMPID") columns += ", S." + name;
    // The id put in for %s needs its table alias: a bare PLRID inside the subquery would mean the
    // ROSTERS column and match itself. The finished queries are format strings again, filled with
    // the game's id, so a literal percent sign in them would have to be doubled.
    const std::string player = "(SELECT NUMBER || ' ' || LASTNAME FROM ROSTERS WHERE PLRID = %s)";
    const std::string role = "(CASE WHEN %s = C.H_TMID THEN 'H' ELSE 'V' END)";
    const std::string queries[] = {
        "SELECT 'SEASON', " + platform::Format(player.c_str(), "S.PLRID") + columns +
            " FROM SEASON S WHERE S.COMPID = %u ORDER BY 2, S.PERIODNUM",
        "SELECT 'GOALS', " + platform::Format(player.c_str(), "G.PLRID") + ", " +
            platform::Format(player.c_str(), "G.ASST1ID") + ", " + platform::Format(player.c_str(), "G.ASST2ID") +
            ", PERIOD, GOALTIME, GOALDESC FROM GOALS G WHERE COMPID = %u ORDER BY PERIOD, GOALTIME",
        "SELECT 'CARDS', " + platform::Format(player.c_str(), "K.PLRID") +
            ", PERIOD, CARDTIME, CARDTYPE, CARDDESC FROM CARDS K WHERE COMPID = %u ORDER BY PERIOD, CARDTIME",
        "SELECT 'PERIODS', " + platform::Format(role.c_str(), "P.TMID") +
            ", PERIODNUM, SCORE FROM PERIODS P JOIN COMPETITIONS C ON C.COMPID = P.COMPID WHERE P.COMPID = %u "
            "ORDER BY 2, 3",
        "SELECT 'COMPETITIONS', STATUS, NUMPERIODS FROM COMPETITIONS WHERE COMPID = %u",
    };
    std::vector<std::string> contents;
    for (const std::string& query : queries)
      for (const std::string& row : SeasonFixture::Rows(season, platform::Format(query.c_str(), comp)))
        contents.push_back(row);
    return contents;
  }

  std::vector<std::string> m_goalIds, m_cardIds;
  std::vector<std::string> m_contentsA;
};

TEST_F(PackedImportTest, TheGameContinuesInTheImportingSeasonUnderItsIds) {
  const uint32_t comp = Import(false);
  ASSERT_NE(comp, 0u);
  EXPECT_EQ(RowsB("SELECT ENTRYMODE, OE, OFT FROM COMPETITIONS WHERE COMPID = " + std::to_string(comp)),
            (std::vector<std::string>{"2|2|5"}));
  const std::vector<std::string> teams =
      RowsB("SELECT H_TMID || ' ' || V_TMID FROM COMPETITIONS WHERE COMPID = " + std::to_string(comp));
  ASSERT_EQ(teams.size(), 1u);

  // Reads the play file straight from disk, before the game is opened and rebuilt, to see the
  // plays as the import left them.
  CTavrixPbpDoc document(0);
  document.OnOpenDocument(GameFileB(comp));
  EXPECT_EQ(document.GetCompetition()->GetCOMPID(), comp);
  int plays = 0;
  for (IQelLibEditableObject* node = document.GetRoot(); node; node = node->GetNextObject()) {
    auto* object = dynamic_cast<ITavrixEditableObject*>(node);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetStatsSet(), 0) << "no play counts as applied before a rebuild";
    if (auto* event = dynamic_cast<CVXSocEvent*>(node)) {
      // The spaces on both sides make whole ids match: with teams "16 17", team 16 is found but
      // team 6 is not.
      EXPECT_NE((" " + teams.front() + " ").find(" " + std::to_string(event->GetTeamid().GetValue()) + " "),
                std::string::npos)
          << event->GetTeamid().GetValue();
    } else if (auto* play = dynamic_cast<CVXSocSegment*>(node)) {
      ++plays;
      // A goal id kept from the first season would name a row of game 900 here.
      EXPECT_EQ(play->GetGoalID(), 0u);
      for (int slot = 0; slot < CVXSocSegment::kPlayerSlots; ++slot) {
        const uint32_t id = play->GetPlayer(slot).GetValue();
        // In a card play, slot 1 holds the link to the CARDS row and not a player, so it must be
        // empty after the import.
        if (play->GetPlayType() == SOC_PLAY_CARD && slot == 1) {
          EXPECT_EQ(id, 0u) << "no CARDS link";
        }
        if (id == 0) continue;
        // The count is 1 when the player exists and belongs to the home or visiting team, and 0
        // for an unknown id or a filler player of another team.
        EXPECT_EQ(RowsB(platform::Format("SELECT COUNT(*) FROM ROSTERS R JOIN COMPETITIONS C ON R.TMID IN (C.H_TMID, "
                                         "C.V_TMID) WHERE R.PLRID = %u AND C.COMPID = %u",
                                         id, comp)),
                  (std::vector<std::string>{"1"}))
            << "player " << id << " of one of the game's teams in B";
      }
    }
  }
  // Guards the loop above, whose checks would all pass on an empty document.
  EXPECT_GT(plays, 20);

  // Opened and rebuilt, it holds A's statistics.
  ASSERT_NO_FATAL_FAILURE(OpenB(comp));
  m_mediator.RebuildComp(1);
  EXPECT_EQ(Contents(SeasonFile(kSeasonB), comp), m_contentsA);
}

TEST_F(PackedImportTest, DeletingPlaysBeforeTheRebuildTouchesNoOtherGamesRows) {
  const uint32_t comp = Import(true);
  ASSERT_NE(comp, 0u) << "the buffer form";
  EXPECT_EQ(RowsB("SELECT ENTRYMODE, OE, OFT FROM COMPETITIONS WHERE COMPID = " + std::to_string(comp)),
            (std::vector<std::string>{"2|2|5"}));
  // Takes both tables whole, so a changed, missing or added row of any game shows in the
  // comparison.
  const auto goalsAndCards = [] {
    std::vector<std::string> rows = RowsB("SELECT * FROM GOALS ORDER BY GOALID");
    for (const std::string& row : RowsB("SELECT * FROM CARDS ORDER BY CARDID")) rows.push_back(row);
    return rows;
  };
  const std::vector<std::string> before = goalsAndCards();
  ASSERT_FALSE(before.empty());
  ASSERT_NO_FATAL_FAILURE(OpenB(comp));
  CVXSocSegment* goal = nullptr;
  CVXSocSegment* card = nullptr;
  // Finds both plays before deleting either, so the walk never steps through a removed node.
  for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject()) {
    auto* play = dynamic_cast<CVXSocSegment*>(node);
    if (play && play->GetPlayType() == SOC_PLAY_GOAL && !goal) goal = play;
    if (play && play->GetPlayType() == SOC_PLAY_CARD && !card) card = play;
  }
  ASSERT_NE(goal, nullptr);
  ASSERT_NE(card, nullptr);
  // No rebuild has run yet, so these plays have no rows of their own to remove.
  EXPECT_EQ(m_mediator.DeleteObject(goal), 1);
  EXPECT_EQ(m_mediator.DeleteObject(card), 1);
  EXPECT_EQ(goalsAndCards(), before)
      << "the goal and card rows of game 900 carry the ids A's plays had";
}

TEST_F(PackedImportTest, AnArchiveThatDoesNotLoadImportsTheTablesAlone) {
  std::ifstream in(Packed(), std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  in.close();
  // Keeps the bytes up to and including the first 0x07 and replaces the rest: found at index 40,
  // it leaves 41 bytes. The byte must be present, since a failed search plus one wraps to 0 and
  // would drop the tables as well.
  bytes.resize(bytes.find('\x07') + 1);
  bytes += "not an archive";
  // The temporary stream is closed at the end of this statement, so the import reads the complete
  // file.
  std::ofstream(Packed(), std::ios::binary) << bytes;
  const uint32_t comp = Import(false);
  ASSERT_NE(comp, 0u);
  EXPECT_EQ(RowsB("SELECT ENTRYMODE FROM COMPETITIONS WHERE COMPID = " + std::to_string(comp)),
            Rows("SELECT ENTRYMODE FROM COMPETITIONS WHERE COMPID = " + std::to_string(m_comp)))
      << "as in the file";
  EXPECT_FALSE(fs::exists(GameFileB(comp)));
}

}  // namespace
}  // namespace scenario_testing
