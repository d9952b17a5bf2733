/*
 * Feeds a small tab-separated stat file, built as text, to the import's savers and then reads the
 * season database back with SQL. The file numbers its teams and players its own way, so a test
 * first maps those ids to the season's, then saves the game, and only then the sections that refer
 * to it. Dates and starting times that cannot be read turn into questions, which a prompt recorder
 * answers from a queue the test fills beforehand. Other tests update one row from the file, add a
 * player and tell the statistics sections by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/testing/InterchangeSeason.h"
#include "platform/ui/PromptRecorder.h"

namespace {

constexpr char kHeader[] = "<VXSOC\t5.10.0.0\tTavrix native stat file\tCOMPETITIONS>\r\n";

// A file of the exporting season: its teams 101 (home) and 102, its players
// 111 and 121, its game 500. Player 199 is not in its ROSTERS section.
std::string GameFile(const std::string& date, const std::string& startTime) {
  // Several values are odd on purpose: XTRA is no column of the season, CITY and ATTENDANCE are
  // empty, one SCORE is a letter, and player 199 appears once as the owner of a row and once as an
  // assist. Section order matters too, since SaveAll counts on the first three being TEAMS,
  // ROSTERS and COMPETITIONS.
  return std::string(kHeader) +
         "{TEAMS\tTMID\tLOCATION}\r\n[101\tEastfield]\r\n[102\tWestbrook]\r\n"
         "{ROSTERS\tPLRID\tTMID\tNUMBER\tFIRSTNAME\tLASTNAME}\r\n[111\t101\t7\tAna\tLopez]\r\n"
         "[121\t102\t1\tDan\tKeane]\r\n"
         "{COMPETITIONS\tCOMPID\tV_TMID\tH_TMID\tDATE\tSTARTTIME\tCITY\tATTENDANCE\tXTRA\tLEAGUEID}\r\n"
         "[500\t102\t101\t" + date + "\t" + startTime + "\t\t\tfoo\t77]\r\n"
         "{PERIODS\tCOMPID\tTMID\tPERIODNUM\tSCORE}\r\n[500\t101\t1\tA]\r\n[500\t102\t1\t]\r\n"
         "{SEASON\tPLRID\tCOMPID\tPERIODNUM\tG\tXTRA}\r\n[111\t500\t1\t2\tx]\r\n[199\t500\t1\t5\tx]\r\n"
         "{CARDS\tCARDID\tCOMPID\tPLRID\tPERIOD\tCARDTIME\tCARDTYPE\tCARDDESC}\r\n"
         "[1\t500\t121\t2\t055:00\t0\tDissent]\r\n[2\t500\t111\t1\t010:00\t1\t]\r\n"
         "{GOALS\tGOALID\tCOMPID\tPLRID\tPERIOD\tASST1ID\tASST2ID\tGOALTIME\tGOALDESC}\r\n"
         "[1\t500\t111\t1\t199\t121\t 23:10\tRock \"n\" Roll]\r\n";
}

// The file object with its savers open to the tests, its teams and players
// mapped to the season's as the resolution leaves them.
class SavingFile : public CTavrixImportExportFile {
 public:
  using CTavrixImportExportFile::IsSeasonSection;
  using CTavrixImportExportFile::SaveGenericSection;
  using CTavrixImportExportFile::SaveNewCompetition;
  using CTavrixImportExportFile::SaveNewPlayer;

  // Stands in for the resolution step, which these tests do not run. The load is checked with
  // EXPECT because a constructor cannot use ASSERT, so a failed load is reported but the mapping
  // below still runs.
  explicit SavingFile(const std::string& text) {
    EXPECT_EQ(LoadEntireStream(text), 1);
    const int teams = m_sections.GetSectionNumFromString("TEAMS");
    const int players = m_sections.GetSectionNumFromString("ROSTERS");
    // Each tuple is record number, file id, season id. A team's season id is written in two
    // places, its import entry and the section's master value, and the two must agree.
    for (const auto& [record, fileId, seasonId] : {std::tuple{0, 101u, interchange_testing::kHomeTeam},
                                                   std::tuple{1, 102u, interchange_testing::kVisitorTeam}}) {
      m_aImportTeams[record]->m_nImportId = fileId;
      m_aImportTeams[record]->m_nDatabaseId = seasonId;
      m_sections.SetMasterValue(teams, record, seasonId);
    }
    // Players have only the master value: record 0 (file id 111) becomes season player 11, record
    // 1 (121) becomes 21.
    m_sections.SetMasterValue(players, 0, interchange_testing::kActivePlayer);
    m_sections.SetMasterValue(players, 1, interchange_testing::kKeeper);
  }

  // The competition, then every section after TEAMS, ROSTERS and COMPETITIONS.
  int SaveAll() {
    // The game goes first because its new id must exist before the rows of periods, statistics,
    // cards and goals can be stored under it.
    if (!SaveNewCompetition()) return 0;
    // Section 3 is PERIODS in GameFile's order; adding a section ahead of it there would shift
    // this start.
    for (int section = 3; section < m_sections.GetNumSections(); ++section)
      if (!SaveGenericSection(section)) return 0;
    return 1;
  }
};

class ImportSavingTest : public interchange_testing::InterchangeSeasonTest {
 protected:
  std::vector<std::string> Rows(const std::string& sql) { return SeasonFixture::Rows(SeasonDatabase(), sql); }
  // COUNT(*) yields one row even for an empty table, so front() has something to return.
  std::string Count(const std::string& table) { return Rows("SELECT COUNT(*) FROM " + table).front(); }

  // Questions asked during a save land here. One with no queued answer makes the save fail, so a
  // test expecting success must queue its answers first.
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(ImportSavingTest, SavesEverySectionUnderTheSeasonsIds) {
  // Queued before the save, since the question comes up inside SaveAll. Month 13 makes the file's
  // date unreadable.
  m_prompt->AnswerText("09/05/2012");
  SavingFile file(GameFile("13/45/2012", "7:30 P.M."));
  ASSERT_EQ(file.SaveAll(), 1);
  ASSERT_EQ(file.m_aCompIds.size(), 1u);
  const std::string game = std::to_string(file.m_aCompIds.front());
  EXPECT_GT(file.m_aCompIds.front(), interchange_testing::kOtherGameId);

  // File teams 102 and 101 come out as 2 and 1. A time without a date is stored on 1899-12-30, and
  // the file's LEAGUEID of 77 is not taken over: the row holds 0.
  EXPECT_EQ(Rows("SELECT V_TMID, H_TMID, DATE, STARTTIME, CITY, ATTENDANCE, LEAGUEID FROM COMPETITIONS WHERE COMPID = " +
                 game),
            (std::vector<std::string>{"2|1|2012-09-05 00:00:00|1899-12-30 19:30:00| |0|0"}))
      << "the answered date, the time of day read with its dots, blanks for empty texts, 0 for numbers";
  // 'A' is stored as 65, its character code, and the empty score of the visitors as 0.
  EXPECT_EQ(Rows("SELECT TMID, SCORE FROM PERIODS WHERE COMPID = " + game + " ORDER BY TMID"),
            (std::vector<std::string>{"1|65", "2|0"}))
      << "a letter in a byte column is its code";
  EXPECT_EQ(Rows("SELECT PLRID, G FROM SEASON WHERE COMPID = " + game), (std::vector<std::string>{"11|2"}))
      << "the row of a player missing from ROSTERS is not saved";
  EXPECT_EQ(Rows("SELECT CARDID, PLRID, CARDDESC FROM CARDS WHERE COMPID = " + game + " ORDER BY CARDID"),
            (std::vector<std::string>{"3|21|Dissent", "4|11| "}))
      << "new CARDIDs; the season's cards 1 and 2 stay theirs";
  // An unknown player in an assist column costs only that value: ASST1ID 199 becomes 0 and the
  // goal stays, whereas an unknown PLRID drops the whole SEASON row. The time keeps its leading
  // blank and the description its quotes.
  EXPECT_EQ(Rows("SELECT PLRID, ASST1ID, ASST2ID, GOALTIME, GOALDESC FROM GOALS WHERE COMPID = " + game),
            (std::vector<std::string>{"11|0|21| 23:10|Rock \"n\" Roll"}));

  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"The following field could not be found in your database XTRA"}))
      << "once, though two sections carry it";
  ASSERT_EQ(m_prompt->m_questions.size(), 1u);
  EXPECT_EQ(m_prompt->m_questions[0].caption, "Unable to parse the date '13/45/2012'");
  EXPECT_EQ(m_prompt->m_questions[0].prompt, "Please use the following format of MM/DD/YYYY");
  EXPECT_EQ(m_prompt->m_questions[0].text, "13/45/2012");
  EXPECT_FALSE(m_prompt->m_questions[0].cancelAllowed);
}

// Covers the accepted spellings and the repeated question. For "seven" the first answer, "8", is
// no time either, so a second question quotes "8" in its caption, and "8:15 pm" is finally stored
// as 20:15.
TEST_F(ImportSavingTest, StartingTimesAreReadOrAskedForUntilTheyAreTimes) {
  const struct {
    std::string text;
    std::vector<std::string> answers;
    std::string stored;
    std::vector<std::string> captions;
  } cases[] = {
      {"7:30 P.M.", {}, "1899-12-30 19:30:00", {}},
      {"7:05 a.m.", {}, "1899-12-30 07:05:00", {}},
      {"09/05/2012 07:30PM", {}, "2012-09-05 19:30:00", {}},
      {"seven", {"8", "8:15 pm"}, "1899-12-30 20:15:00",
       {"Unable to parse the starting time seven", "Unable to parse the starting time 8"}},
  };
  for (const auto& c : cases) {
    // One recorder serves all the cases, so it is emptied to keep the captions compared below to
    // this case's own.
    m_prompt->Clear();
    for (const std::string& answer : c.answers) m_prompt->AnswerText(answer);
    SavingFile file(GameFile("09/05/2012", c.text));
    ASSERT_EQ(file.SaveNewCompetition(), 1) << c.text;
    // Rows of earlier cases remain in the season, hence the lookup by the id just added.
    EXPECT_EQ(Rows("SELECT STARTTIME FROM COMPETITIONS WHERE COMPID = " + std::to_string(file.m_aCompIds.front())),
              (std::vector<std::string>{c.stored}))
        << c.text;
    std::vector<std::string> captions;
    for (const auto& question : m_prompt->m_questions) {
      captions.push_back(question.caption);
      EXPECT_EQ(question.prompt, "Please use the following format of HH:MM pm");
      EXPECT_FALSE(question.cancelAllowed);
    }
    EXPECT_EQ(captions, c.captions) << c.text;
  }
}

TEST_F(ImportSavingTest, AQuestionNobodyAnswersLeavesNoCompetition) {
  // Each pair has one unreadable value, the date in the first and the time in the second, so a
  // single question is due in both.
  for (const auto& [date, time] : {std::pair{"13/45/2012", "7:30 PM"}, {"09/05/2012", "seven"}}) {
    m_prompt->Clear();
    const std::string before = Count("COMPETITIONS");
    SavingFile file(GameFile(date, time));
    EXPECT_EQ(file.SaveNewCompetition(), 0) << date << " " << time;
    EXPECT_TRUE(file.m_aCompIds.empty());
    EXPECT_EQ(Count("COMPETITIONS"), before) << "no row without its values";
    EXPECT_EQ(m_prompt->m_questions.size(), 1u) << "asked once, then nobody was there";
  }
}

TEST_F(ImportSavingTest, UpdatesARowFromTheFilesRecordOfItsId) {
  SavingFile file(GameFile("09/05/2012", "7:30 PM"));
  // The changed name proves that the row is filled from the file's record, and its apostrophe must
  // survive the SQL statement.
  file.m_sections.SetSectionData("ROSTERS", "LASTNAME", 0, "O'Neil");
  // The id passed is the season's, 11, not the file's 111; the record is found through its master
  // value.
  EXPECT_EQ(file.UpdateSingleDBRecord("ROSTERS", "PLRID", interchange_testing::kActivePlayer), 1);
  EXPECT_EQ(Rows("SELECT TMID, NUMBER, FIRSTNAME, LASTNAME FROM ROSTERS WHERE PLRID = 11"),
            (std::vector<std::string>{"1|7|Ana|O'Neil"}))
      << "the team translated, the key kept";
  EXPECT_EQ(file.UpdateSingleDBRecord("ROSTERS", "PLRID", interchange_testing::kInactivePlayer), 0)
      << "no record of the file has that id";
  EXPECT_EQ(file.UpdateSingleDBRecord("ROSTERS", "PLRID", 9999), 0) << "no such row";

  std::vector<uint32_t> ids;
  EXPECT_EQ(file.GetMasterIdsFromSection("ROSTERS", ids), 1);
  EXPECT_EQ(ids, (std::vector<uint32_t>{interchange_testing::kActivePlayer, interchange_testing::kKeeper}));
  // The file has no DRIVES section, so the call returns 0 and leaves the vector filled by the call
  // before.
  EXPECT_EQ(file.GetMasterIdsFromSection("DRIVES", ids), 0);
  EXPECT_EQ(ids.size(), 2u) << "untouched";

  // Record 1 was already mapped to the keeper. Saving it as new adds a second row and moves its
  // master value to the new id, which is why the id is read again afterwards.
  ASSERT_EQ(file.SaveNewPlayer(file.m_sections.GetSectionNumFromString("ROSTERS"), 1), 1);
  const uint32_t added = file.m_sections.GetMasterValue(file.m_sections.GetSectionNumFromString("ROSTERS"), 1);
  EXPECT_GT(added, interchange_testing::kKeeper);
  EXPECT_EQ(Rows("SELECT TMID, NUMBER, FIRSTNAME, LASTNAME FROM ROSTERS WHERE PLRID = " + std::to_string(added)),
            (std::vector<std::string>{"2|1|Dan|Keane"}))
      << "a new player, filled from the file's record";
}

// Needs no season, as the check is a static function of the name. Case is ignored for the plain
// name "season", but "opponents.season" is refused even when the match need not be exact.
TEST(ImportSaving, SeasonStatisticsSections) {
  const struct {
    const char* name;
    int exact;
    int expected;
  } cases[] = {{"season", 1, 1}, {"STFIELDING", 1, 1}, {"Opponents.SEASON", 1, 0},
               {"Opponents.SEASON", 0, 1}, {"opponents.season", 0, 0}, {"PERIODS", 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(SavingFile::IsSeasonSection(c.name, c.exact), c.expected) << c.name;
}

}  // namespace
