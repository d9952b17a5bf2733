/*
 * Checks how file stores of rosters and statistics become rows of the season database. The fixture
 * registers one store with the format; most tests fill it with file ids, queue the chooser's
 * answers, and then call Run. Run first settles which season player each file player is, by match,
 * by adding, or by a question, then translates ids and saves the sections. Rosters changed while
 * players are settled stay changed, but section rows are saved all together or not at all. The
 * last test calls the format's single steps directly with stores of its own.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/database/records/DBGenericRecordset.h"
#include "engine/interchange/ImportExportFileSections.h"
#include "engine/interchange/compformat/FFCompFormat.h"
#include "engine/interchange/compformat/tests/CompFormatFixture.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"

namespace compformat_testing {
namespace {

// The competition the imported rows are saved under. ImportedRows and several expectations spell
// it as a literal 40, so they have to change with it.
constexpr uint32_t kImported = 40;

// Two file teams (501 the home team Eastfield, 502 the visitors Westbrook)
// with players of file ids 9001 and on, and their SEASON rows.
class CompImportTest : public CompFormatTest {
 protected:
  // The format keeps the address of the store, so headers and records added later, or again after
  // a Reset, reach the import without registering it twice.
  CompImportTest() {
    m_format.m_nCompID = kImported;
    m_format.m_nTmID1 = interchange_testing::kHomeTeam;
    m_format.m_nTmID2 = interchange_testing::kVisitorTeam;
    m_format.m_aImportSections.push_back(&m_store);
    m_rosters = m_store.AddSectionHeader("ROSTERS\tPLRID\tTMID\tNUMBER\tFIRSTNAME\tLASTNAME\tPOSITION", '\t');
    m_season = m_store.AddSectionHeader("SEASON\tPLRID\tCOMPID\tPERIODNUM\tPLAYED\tG", '\t');
  }
  // Adds one roster record and two SEASON records, for periods 1 and 2, with PLAYED 1 and G 3.
  // Their COMPID is 0, which the import replaces by the format's competition. The text must hold
  // the remaining ROSTERS columns in header order, and both section indexes must be current.
  void AddPlayer(const std::string& id, const std::string& team, const std::string& text) {
    m_store.AddSectionData(m_rosters, id + "\t" + team + "\t" + text, '\t');
    for (const char* period : {"1", "2"}) m_store.AddSectionData(m_season, id + "\t0\t" + period + "\t1\t3", '\t');
  }
  static std::vector<std::string> Saved(const std::string& sql) {
    return Rows(SeasonDatabase(), sql);
  }
  // Rows come back as text with the columns joined by bars: player 11 with 3 goals in period 1
  // reads "11|40|1|3".
  static std::vector<std::string> ImportedRows() {
    return Saved("SELECT PLRID, COMPID, PERIODNUM, G FROM SEASON WHERE COMPID = 40 ORDER BY PLRID, PERIODNUM");
  }
  static int PlayerCount() { return static_cast<int>(Saved("SELECT PLRID FROM ROSTERS").size()); }

  // Declared before the format, which points to it, so it is destroyed after the format.
  CTavrixImportExportFileSections m_store;
  CTavrixFFCompFormat m_format;
  CTavrixScriptedImportChooser m_chooser;
  int m_rosters = -1;
  int m_season = -1;
};

TEST_F(CompImportTest, StoresOfTwoTeamsBecomeSeasonRowsOfTheSeasonsPlayers) {
  AddPlayer("9001", "501", "7\tana\tLOPEZ\tF");  // matched without regard to case
  AddPlayer("9002", "501", "TM\t\tTEAM\t");      // the team's pseudo-player
  AddPlayer("9003", "502", "1\tDan\tKeane\tG");  // the second team's players are added
  AddPlayer("9004", "502", "4\tFay\tMoss\tD");   // without a question
  AddPlayer("9005", "777", "3\tEve\tStone\tM");  // another team: asked among the home players
  // Covers the second team only: Keane and Moss are added without a question, so the single queued
  // answer is left for Stone.
  m_format.m_bAddNew2 = 1;
  m_chooser.Answer(eResolveImportAddNew);
  ASSERT_EQ(UTavrixFFCompImport::Run(m_format, "501", "502"), 1);

  ASSERT_EQ(m_chooser.m_calls.size(), 1u);
  EXPECT_EQ(m_chooser.m_calls[0].m_sItem, "3\nEve\nStone");
  // Player 11 is not offered because 9001 has already become it. Player 10, the team's
  // pseudo-player, is still listed although 9002 was matched to it.
  EXPECT_EQ(m_chooser.m_calls[0].m_aCandidateIds, (std::vector<uint32_t>{13, 12, 10}));
  // The database gives new players their ids, so they are looked up by name; at(0) throws, and
  // fails the test, if the player was not added.
  const std::string moss = Saved("SELECT PLRID FROM ROSTERS WHERE LASTNAME = 'Moss'").at(0);
  const std::string stone = Saved("SELECT PLRID FROM ROSTERS WHERE LASTNAME = 'Stone'").at(0);
  EXPECT_EQ(Saved("SELECT TMID, NUMBER, FIRSTNAME, POSITION FROM ROSTERS WHERE PLRID = " + moss),
            std::vector<std::string>{"2|4|Fay|D"});
  // File team 502 became 2 for Moss, but 777 is neither of the two file teams and is stored
  // untranslated.
  EXPECT_EQ(Saved("SELECT TMID FROM ROSTERS WHERE PLRID = " + stone), std::vector<std::string>{"777"});
  // Leaves out player 21 so that the id found is that of the Keane this run added.
  const std::string keane = Saved("SELECT PLRID FROM ROSTERS WHERE LASTNAME = 'Keane' AND PLRID <> 21").at(0);
  std::vector<std::string> expected{"10|40|1|3", "10|40|2|3", "11|40|1|3", "11|40|2|3"};
  for (const std::string& added : {keane, moss, stone})
    for (const char* period : {"1", "2"}) expected.push_back(added + "|40|" + period + "|3");
  // The query orders ids as numbers, while plain text order would put "9|" after "10|". stoi reads
  // the id up to the first bar; rows of one player fall back to text order, which puts period 1
  // before period 2.
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return std::stoi(a) != std::stoi(b) ? std::stoi(a) < std::stoi(b) : a < b;
  });
  EXPECT_EQ(ImportedRows(), expected);
}

TEST_F(CompImportTest, SelectTakesThePlayerAndSelectAndUpdateAlsoRewritesIt) {
  AddPlayer("9001", "501", "19\tBenny\tOrtiz\tD");
  AddPlayer("9002", "501", "15\tCarl\tHale\tGK");
  // The answers are used in the order they are queued: 9001 becomes player 12 and 9002 becomes
  // player 13.
  m_chooser.Answer(eResolveImportSelect, interchange_testing::kInactivePlayer);
  m_chooser.Answer(eResolveImportSelectAndUpdate, interchange_testing::kUnlistedPlayer);
  const int before = PlayerCount();
  ASSERT_EQ(UTavrixFFCompImport::Run(m_format, "501", "502"), 1);
  EXPECT_EQ(PlayerCount(), before);
  // The second question no longer offers the player the first one took.
  ASSERT_EQ(m_chooser.m_calls.size(), 2u);
  // Player 11 is offered here, unlike in the test above, since no file player of this run was
  // matched to it.
  EXPECT_EQ(m_chooser.m_calls[1].m_aCandidateIds, (std::vector<uint32_t>{13, 11, 10}));
  // Player 12 keeps number 9 and the name Ben although the file says 19 and Benny; player 13 takes
  // over the file's number, name and position.
  EXPECT_EQ(Saved("SELECT PLRID, NUMBER, FIRSTNAME, POSITION FROM ROSTERS WHERE PLRID IN (12, 13) ORDER BY PLRID"),
            (std::vector<std::string>{"12|9|Ben|MF", "13|15|Carl|GK"}));
  EXPECT_EQ(ImportedRows(), (std::vector<std::string>{"12|40|1|3", "12|40|2|3", "13|40|1|3", "13|40|2|3"}));
}

TEST_F(CompImportTest, ACancelSavesNoSectionAndKeepsThePlayersAddedBeforeIt) {
  AddPlayer("9001", "501", "30\tNew\tOne\t");
  AddPlayer("9002", "501", "31\tNew\tTwo\t");
  AddPlayer("9003", "501", "32\tNew\tThree\t");
  AddPlayer("9004", "501", "33\tNew\tFour\t");
  m_chooser.Answer(eResolveImportAddNew);
  m_chooser.Answer(eResolveImportAddNew);
  // The cancel answers the third question and ends the run, so 9004 is never asked about: three
  // calls for four players.
  m_chooser.AnswerCancel();
  const int before = PlayerCount();
  EXPECT_EQ(UTavrixFFCompImport::Run(m_format, "501", "502"), 0);
  EXPECT_EQ(m_chooser.m_calls.size(), 3u);
  // Adding a player writes to ROSTERS at once and is not undone, while SEASON rows wait until the
  // players are settled.
  EXPECT_EQ(PlayerCount(), before + 2);
  EXPECT_TRUE(ImportedRows().empty());
}

TEST_F(CompImportTest, ARefusedRecordOrNoCompetitionSavesNoRowOfAnySection) {
  // The stores afresh: a run translates their ids in place.
  const auto fill = [&](bool refusedTeam) {
    // Reset drops the sections, so the members must take the new indexes before AddPlayer uses
    // them.
    m_store.Reset();
    m_rosters = m_store.AddSectionHeader("ROSTERS\tPLRID\tTMID\tNUMBER\tFIRSTNAME\tLASTNAME", '\t');
    m_season = m_store.AddSectionHeader("SEASON\tPLRID\tCOMPID\tPERIODNUM\tPLAYED\tG", '\t');
    AddPlayer("9001", "501", "7\tAna\tLopez");
    const int periods = m_store.AddSectionHeader("PERIODS\tCOMPID\tTMID\tPERIODNUM\tSCORE", '\t');
    m_store.AddSectionData(periods, "0\t501\t1\t2", '\t');
    m_store.AddSectionData(periods, "0\t999\t2\t0", '\t');  // a team of neither side stays as it is
    // Team 0 is what gets the record refused. PERIODS comes after SEASON in the store, so an empty
    // SEASON result shows that the earlier section is held back too.
    if (refusedTeam) m_store.AddSectionData(periods, "0\t0\t3\t0", '\t');
  };
  fill(true);
  EXPECT_EQ(UTavrixFFCompImport::Run(m_format, "501", "502"), 0);
  EXPECT_TRUE(ImportedRows().empty());
  EXPECT_TRUE(Saved("SELECT * FROM PERIODS WHERE COMPID = 40").empty());

  fill(false);
  m_format.m_nCompID = 0;
  EXPECT_EQ(UTavrixFFCompImport::Run(m_format, "501", "502"), 0);
  // Looks under competition 0 because that is the COMPID the records carry before translation.
  EXPECT_TRUE(Saved("SELECT * FROM SEASON WHERE COMPID = 0").empty());
  EXPECT_TRUE(Saved("SELECT * FROM PERIODS WHERE COMPID = 0").empty());

  // The same data without the refused record and with a competition is saved, which shows that the
  // two refusals came from those conditions alone.
  fill(false);
  m_format.m_nCompID = kImported;
  EXPECT_EQ(UTavrixFFCompImport::Run(m_format, "501", "502"), 1);
  EXPECT_EQ(ImportedRows(), (std::vector<std::string>{"11|40|1|3", "11|40|2|3"}));
  EXPECT_EQ(Saved("SELECT TMID, PERIODNUM, SCORE FROM PERIODS WHERE COMPID = 40 ORDER BY PERIODNUM"),
            (std::vector<std::string>{"1|1|2", "999|2|0"}));
}

TEST_F(CompImportTest, StepsKeepTheirEdgeRules) {
  // No stores: nothing to save.
  CTavrixFFCompFormat empty;
  EXPECT_EQ(empty.SaveGenericSection(), 1);
  EXPECT_EQ(empty.ResolveRosterPlayers(), 0);

  // A store whose first section has no name contributes nothing.
  CTavrixImportExportFileSections unnamed;
  // The SEASON section after it is well formed, so only the empty first name can keep player 11's
  // row out. The save still counts as a success.
  unnamed.AddSectionHeader("", '\t');
  const int season = unnamed.AddSectionHeader("SEASON\tPLRID\tCOMPID\tPERIODNUM", '\t');
  unnamed.AddSectionData(season, "11\t0\t1", '\t');
  CTavrixFFCompFormat format;
  format.m_nCompID = kImported;
  format.m_aImportSections.push_back(&unnamed);
  EXPECT_EQ(format.SaveGenericSection(), 1);
  EXPECT_TRUE(ImportedRows().empty());

  // A COMPID field with no competition abandons the row.
  CTavrixImportExportFileSections store;
  const int rows = store.AddSectionHeader("SEASON\tPLRID\tCOMPID\tPERIODNUM", '\t');
  store.AddSectionData(rows, "11\t0\t1", '\t');
  format.m_nCompID = 0;
  CTavrixDBGenericRecordset set("SELECT * FROM SEASON WHERE COMPID = 0");
  EXPECT_EQ(format.AddEntireSection("SEASON", set, "", store), 0);
  EXPECT_TRUE(Saved("SELECT * FROM SEASON WHERE COMPID = 0").empty());

  // A row is updated from the record holding its id as master value.
  const int rosters = store.AddSectionHeader("ROSTERS\tPLRID\tTMID\tNUMBER\tFIRSTNAME\tLASTNAME\tPLRACTIVE", '\t');
  store.AddSectionData(rosters, "9001\t1\t7\tAnna\tLopez\t1", '\t');
  // The record still has no master value, and its own PLRID field, 9001, is not used to find it,
  // so nothing is updated.
  EXPECT_EQ(format.UpdatePlayerFields(TPlrID(11), store), 0);
  store.SetMasterValue(rosters, 0, 11);
  EXPECT_EQ(format.UpdatePlayerFields(TPlrID(11), store), 1);
  // The update changes the name but not the key: the row stays 11 and does not become 9001.
  EXPECT_EQ(Saved("SELECT PLRID, FIRSTNAME FROM ROSTERS WHERE PLRID = 11"), std::vector<std::string>{"11|Anna"});
  // A table name with a trailing semicolon updates nothing, even though record 0 now has master
  // value 11.
  EXPECT_EQ(format.UpdateSingleDBRecord("ROSTERS;", "PLRID", 11, store), 0);
  EXPECT_EQ(format.UpdateTeamFields(TTmID(99), store), 0);
}

}  // namespace
}  // namespace compformat_testing
