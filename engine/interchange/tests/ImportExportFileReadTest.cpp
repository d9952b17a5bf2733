/*
 * Exercises the reading side of the native stat file, from raw bytes to parsed sections. Text
 * given to LoadEntireStream, or a file written into the common application directory, passes the
 * header check and is split into the sections kept in m_sections, which the tests compare by name
 * and record count. The remaining tests cover unpacking, formula splitting, period numbers,
 * lookups and Reset on the file object alone. Header checks depend on the global sport
 * abbreviation, which the fixture sets before a test body runs, and questions to the user land in
 * the prompt recorder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/testing/InterchangeSeason.h"
#include "platform/archive/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
using interchange_testing::GameSections;

constexpr char kHeader[] = "<VXSOC\t5.10.0.0\tTavrix native stat file\tCOMPETITIONS>\r\n";

// The file object with its protected helpers open to the tests, for a sport
// of two regulation periods.
class TwoPeriodFile : public CTavrixImportExportFile {
 public:
  using CTavrixImportExportFile::GetPeriod;
  using CTavrixImportExportFile::ParseFields;
  using CTavrixImportExportFile::UnpackTavrixPackedFile;
  // Moves the start of overtime: with 2 regulation periods the index 2 is already past regulation,
  // while the base class still counts it as a regulation period.
  int GetPeriodsForRegulation() override { return 2; }
};

class ImportExportFileReadTest : public dbcore_testing::SeasonFixture {
 protected:
  // The abbreviation is global state that a file's first header field is compared with, so it has
  // to be in place before any file is checked; VXBA headers then count as another sport.
  ImportExportFileReadTest() { GTavrixNameGenerator::SetSportAbbrev("VXSOC"); }

  static fs::path WriteFile(const std::string& name, const std::string& bytes) {
    const fs::path path = GTavrixNameGenerator::GetCommonTavrixAppPath() / name;
    platform::ReplaceFileBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    return path;
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// The sections as "NAME:records" for comparing whole loads.
std::vector<std::string> Outline(const CTavrixImportExportFileSections& sections) {
  // Asks for the full table name (second argument 1), so an opponents' section would stay distinct
  // from the plain one.
  std::vector<std::string> outline;
  for (int i = 0; i < sections.GetNumSections(); ++i)
    outline.push_back(sections.GetSectionTableName(i, 1) + ":" + std::to_string(sections.GetNumDataRecords(i)));
  return outline;
}

// SHOOTOUT:0 stands for a section whose header was read but which holds no record; the section
// itself must survive the load.
const std::vector<std::string> kGameOutline = {"TEAMS:2", "ROSTERS:5", "COMPETITIONS:1", "PERIODS:4", "PERIODTOTALS:4",
                                               "SEASON:4", "CARDS:1", "GOALS:1", "SHOOTOUT:0"};

TEST_F(ImportExportFileReadTest, LoadsTheGameFileWithAnyLineEnds) {
  const std::string text = kHeader + GameSections();
  std::string crOnly = text, lfOnly = text, crCrLf = text, mixed = text;
  platform::ReplaceAll(crOnly, "\r\n", "\r");
  platform::ReplaceAll(lfOnly, "\r\n", "\n");
  platform::ReplaceAll(crCrLf, "\r\n", "\r\r\n");
  // Leaves the first CR LF pair alone and turns the second into LF CR, then goes on alternating,
  // so one text carries both orders. The search resumes one character further on, and a swapped
  // pair no longer matches.
  for (size_t at = mixed.find("\r\n"), n = 0; at != std::string::npos; at = mixed.find("\r\n", at + 1), ++n)
    if (n % 2) mixed.replace(at, 2, "\n\r");
  for (const std::string& variant : {text, crOnly, lfOnly, crCrLf, mixed}) {
    CTavrixImportExportFile file;
    ASSERT_EQ(file.LoadEntireStream(variant), 1);
    EXPECT_EQ(Outline(file.m_sections), kGameOutline);
    // The leading blank belongs to the value: loading must not trim fields.
    EXPECT_EQ(file.m_sections.GetSectionData("GOALS", "GOALTIME", 0), " 23:10");
    EXPECT_EQ(file.m_sections.GetSectionData("COMPETITIONS", "DATE", 0), "09/05/2012 07:30PM");
    // A field left empty in the record reads back as one blank, not as an empty string, which is
    // reserved for a column or record that does not exist.
    EXPECT_EQ(file.m_sections.GetSectionData("COMPETITIONS", "STARTTIME", 0), " ");
    // A loaded stream has no file of its own, so the object's path ends up at a fixed name in the
    // common application directory.
    EXPECT_EQ(file.m_sPath, (GTavrixNameGenerator::GetCommonTavrixAppPath() / "tavrix_stream.txt").string());
  }
}

TEST_F(ImportExportFileReadTest, DropsStrayRecordsAndRefusesCutFiles) {
  CTavrixImportExportFile stray;
  // The record [1 2] precedes any section header and is dropped without failing the load. The
  // empty [] adds nothing to TEAMS, so [4] is its single record.
  ASSERT_EQ(stray.LoadEntireStream(std::string(kHeader) + "[1\t2]\r\n{TEAMS\tTMID}\r\n[]\r\n[4]\r\n"), 1);
  EXPECT_EQ(Outline(stray.m_sections), (std::vector<std::string>{"TEAMS:1"}));

  // What matters is whether a bracket is left open, not whether sections are absent. Cutting three
  // characters off the end leaves the last record unclosed and gives 0, while cutting just before
  // {ROSTERS leaves complete sections and gives 1.
  const std::string whole = kHeader + GameSections();
  const struct {
    std::string text;
    int result;
  } cases[] = {
      {whole.substr(0, whole.size() - 3), 0},                      // cut inside the last record
      {whole.substr(0, whole.find("{ROSTERS") + 10), 0},          // cut inside a section header
      {whole.substr(0, whole.find('>')), 0},                       // the header without ">"
      {"no header at all", 0},
      {whole.substr(0, whole.find("{ROSTERS")), 1},                // cut between sections
  };
  for (const auto& c : cases) {
    CTavrixImportExportFile file;
    EXPECT_EQ(file.LoadEntireStream(c.text), c.result) << c.text.size();
  }
}

// A file is native when its header opens with "<", closes with ">", is split by TABs and names a
// known kind, and when TEAMS with at least one column is the first section. Versions are compared
// with 3.0 as the lower bound: 2.9 is too old, 3.0 passes. The sport's name matches in either
// case, and the kind is found even without a notice or with team ids before it. A kind word inside
// the notice counts too, so "SEASON notice" wins over the PLAYBYPLAY that follows.
TEST_F(ImportExportFileReadTest, ChecksNativeHeaders) {
  const std::string teams = "{TEAMS\tTMID\tLOCATION}\r\n[1\tEastfield]\r\n";
  const struct {
    std::string header;
    std::string firstSection;
    eTavrixFileFormat kind;
  } cases[] = {
      {"<VXSOC\t5.10.0.0\tnotice\tCOMPETITIONS>\r\n", teams, kTavrixFileCompetition},
      {"<VXSOC\t5.10.0.0\tnotice\t7\tSEASON>\r\n", teams, kTavrixFileTeamSeasonToDate},
      {"<VXSOC\t5.10.0.0\tnotice\t7,9\tCONFERENCE>\r\n", teams, kTavrixFileConfSeasonToDate},
      {"<VXSOC\t5.10.0.0\tnotice\tPLAYBYPLAY>\r\n", teams, kTavrixFilePacked},
      {"<VXSOC\t2.9\tnotice\tSEASON>\r\n", teams, kTavrixFileTooOld},
      {"<VXSOC\t3.0\tnotice\tSEASON>\r\n", teams, kTavrixFileTeamSeasonToDate},
      {"<vxsoc\t5.10.0.0\tCOMPETITIONS>\r\n", teams, kTavrixFileCompetition},  // no notice
      {"<VXSOC\t5.10.0.0\tSEASON notice\tPLAYBYPLAY>\r\n", teams, kTavrixFileTeamSeasonToDate},
      {"<VXSOC\t5.10.0.0\tnotice\tCOMPETITIONS>\r\n", "{ROSTERS\tPLRID}\r\n", kTavrixFileOther},
      {"<VXSOC\t5.10.0.0\tnotice\tCOMPETITIONS>\r\n", "{TEAMS}\r\n", kTavrixFileOther},
      {"VXSOC\t5.10.0.0\tnotice\tCOMPETITIONS>\r\n", teams, kTavrixFileOther},  // no "<"
      {"<VXSOC\t5.10.0.0\tnotice\tCOMPETITIONS\r\n", teams, kTavrixFileOther},  // no ">"
      {"<VXSOC 5.10.0.0 COMPETITIONS>\r\n", teams, kTavrixFileOther},           // no TAB
      {"<VXSOC\t5.10.0.0\tnotice\tROSTERS>\r\n", teams, kTavrixFileOther},
  };
  for (const auto& c : cases) {
    const fs::path path = WriteFile("check.txt", c.header + c.firstSection);
    CTavrixImportExportFile file;
    EXPECT_EQ(file.IsTavrixFile(path.string()), c.kind) << c.header;
  }
  // None of the cases above shows a message, not even the malformed or outdated ones; telling the
  // user is left for a file of a different sport.
  EXPECT_TRUE(m_prompt->Texts().empty());

  const fs::path other = WriteFile("other.txt", "<VXBA\t5.10.0.0\tnotice\tCOMPETITIONS>\r\n" + teams);
  CTavrixImportExportFile file;
  EXPECT_EQ(file.IsTavrixFile(other.string()), kTavrixFileOther);
  // The version is stored although the file is refused, so a filled m_sVersion does not mean that
  // the check succeeded.
  EXPECT_EQ(file.m_sVersion, "5.10.0.0");
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text,
            "You are trying to import data from a different sport.\nFiles created with VXBA can NOT be imported "
            "into VXSOC.\nImport FAILED!!!");
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK);
}

// Unlike a competition file, a roster of another sport is not refused outright: the user decides,
// and the answer becomes the result.
TEST_F(ImportExportFileReadTest, AsksBeforeReadingAnotherSportsRoster) {
  const std::string teams = "{TEAMS\tTMID}\r\n[1]\r\n";
  const fs::path other = WriteFile("other.ros", "<VXBA\t5.10.0.0\tnotice\tROSTERS>\r\n" + teams);
  const struct {
    platform::MessageAnswer answer;
    int result;
  } answers[] = {{platform::IDNO, 0}, {platform::IDYES, 1}};
  for (const auto& a : answers) {
    // The recorder belongs to the fixture and outlives a round, so without clearing it the second
    // round would count two boxes instead of one.
    m_prompt->Clear();
    m_prompt->Answer(a.answer);
    CTavrixImportExportFile file;
    file.SetImpRosPath(other.string());
    EXPECT_EQ(file.IsTavrixRosterFile(), a.result);
    ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
    EXPECT_EQ(m_prompt->m_boxes[0].text,
              "You are trying to import a roster from a different sport.\nThe roster file was created with VXBA.\n"
              "Do you still wish to import it into VXSOC?\n\nPress YES to Continue.  NO to Abort.");
    // MB_DEFBUTTON2 puts the focus on the second button, NO, so pressing Enter without reading
    // aborts the import.
    EXPECT_EQ(m_prompt->m_boxes[0].buttons,
              platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
  }
  // Within the own sport no question is involved: the kind must be ROSTERS and the first section
  // TEAMS, and failing either gives 0.
  const struct {
    std::string text;
    int result;
  } files[] = {
      {"<VXSOC\t5.10.0.0\tnotice\tROSTERS>\r\n" + teams, 1},
      {"<VXSOC\t5.10.0.0\tnotice\tCOMPETITIONS>\r\n" + teams, 0},
      {"<VXSOC\t5.10.0.0\tnotice\tROSTERS>\r\n{ROSTERS\tPLRID}\r\n", 0},
  };
  for (const auto& f : files) {
    CTavrixImportExportFile file;
    file.SetImpRosPath(WriteFile("own.ros", f.text).string());
    EXPECT_EQ(file.IsTavrixRosterFile(), f.result) << f.text;
  }
  // A path without a file gives the same 0 as a file of the wrong kind; callers cannot tell the
  // two apart by the result.
  CTavrixImportExportFile missing;
  missing.SetImpRosPath((GTavrixNameGenerator::GetCommonTavrixAppPath() / "none.ros").string());
  EXPECT_EQ(missing.IsTavrixRosterFile(), 0);
}

TEST_F(ImportExportFileReadTest, UnpacksPackedFiles) {
  const std::string text = "<VXSOC\t5.10.0.0\tnotice\tPLAYBYPLAY>\r\n{TEAMS\tTMID}\r\n[1]\r\n";
  // The length is passed because the archive holds a zero byte that would otherwise end the
  // string. It also holds a BEL of its own, so unpacking must split at the first BEL in the file
  // and leave later ones inside the archive.
  const std::string archive("\x01\x00\x07\xFFpbp\r\n", 9);
  const fs::path pbpStream = GTavrixNameGenerator::GetCommonTavrixAppPath() / "tavrix_pbp_stream.txt";

  TwoPeriodFile byPath;
  byPath.m_sPath = WriteFile("game.pbx", text + '\x07' + archive).string();
  // The text is appended to what the caller passes in, so callers wanting just the file's text
  // must clear the string first, as the cases below do.
  std::string out = "kept ";
  ASSERT_EQ(byPath.UnpackTavrixPackedFile(out, 0), 1);
  EXPECT_EQ(out, "kept " + text);
  EXPECT_EQ(ReadFile(pbpStream), archive);

  // With 1 as second argument the packed bytes come from this fixed file name, and m_sPath stays
  // unset. The byte FC, u with diaeresis in Windows-1252, comes out as its UTF-8 pair C3 BC.
  WriteFile("tavrix_packed_file.pbx", "Z\xFCrich\x07");  // Windows-1252 text, empty archive
  TwoPeriodFile byBuffer;
  out.clear();
  ASSERT_EQ(byBuffer.UnpackTavrixPackedFile(out, 1), 1);
  EXPECT_EQ(out, "Z\xC3\xBCrich");
  // The stream file still held nine bytes from the first unpacking; an empty archive has to
  // overwrite them rather than leave them to be taken for this game's.
  EXPECT_EQ(ReadFile(pbpStream), "");

  // Without a BEL there is nothing to split: the result is 0 and the text is not handed over, even
  // though the file is readable.
  TwoPeriodFile noBel;
  noBel.m_sPath = WriteFile("plain.txt", text).string();
  out.clear();
  EXPECT_EQ(noBel.UnpackTavrixPackedFile(out, 0), 0);
  EXPECT_EQ(out, "");
}

// A formula is cut after an operator that stands outside parentheses, and the operator stays at
// the end of its token. In "(A+B)/C" the plus lies inside the parentheses, so the first cut falls
// after the slash, giving "(A+B)/" and "C". Blanks and line ends vanish, and an unclosed
// parenthesis fails.
TEST(ImportExportFileHelpers, SplitsFormulas) {
  const struct {
    const char* formula;
    int result;
    platform::StringArray tokens;
  } cases[] = {
      {"A+B*C", 1, {"A+", "B*", "C"}},
      {"(A+B)/C", 1, {"(A+B)/", "C"}},
      {" G + A\r\n", 1, {"G+", "A"}},
      {"(G+A)", 1, {"(G+A)"}},
      {"G", 1, {"G"}},
      {"(A+B", 0, {}},
  };
  for (const auto& c : cases) {
    // The leftover entry shows that a successful split replaces the list instead of adding to it.
    // After a failure the content of the list is left unchecked.
    platform::StringArray tokens = {"old"};
    EXPECT_EQ(TwoPeriodFile::ParseFields(c.formula, tokens), c.result) << c.formula;
    if (c.result) {
      EXPECT_EQ(tokens, c.tokens) << c.formula;
    }
  }
}

TEST(ImportExportFileHelpers, NumbersPeriodsAndFindsValues) {
  TwoPeriodFile twoPeriods;
  // The integer form takes a zero-based index, the text form a one-based number. With two
  // regulation periods, 0 and 1 become 1 and 2, and index 2 jumps to 5 because overtime is
  // numbered from 5 up. The text "3" means index 2 and so gives 5 as well.
  EXPECT_EQ((std::vector<int>{twoPeriods.GetPeriod(0), twoPeriods.GetPeriod(1), twoPeriods.GetPeriod(2),
                              twoPeriods.GetPeriod(3), twoPeriods.GetPeriod("3")}),
            (std::vector<int>{1, 2, 5, 6, 5}));
  struct FourPeriods : CTavrixImportExportFile {
    using CTavrixImportExportFile::GetPeriod;
  } fourPeriods;
  EXPECT_EQ((std::vector<int>{fourPeriods.GetPeriod(0), fourPeriods.GetPeriod(3), fourPeriods.GetPeriod(5)}),
            (std::vector<int>{1, 4, 6}));

  // Answers the one-based position of the first match, so 0 can mean "not found": 7 in {3, 7, 7}
  // gives 2. For texts the last argument 1 makes the comparison case-sensitive.
  EXPECT_EQ(CTavrixImportExportFile::ContainsValue(7u, {3, 7, 7}), 2);
  EXPECT_EQ(CTavrixImportExportFile::ContainsValue(8u, {3, 7}), 0);
  EXPECT_EQ(CTavrixImportExportFile::ContainsValue("goals", {"G", "GOALS"}, 0), 2);
  EXPECT_EQ(CTavrixImportExportFile::ContainsValue("goals", {"G", "GOALS"}, 1), 0);

  // Team 1 looks in the visitors' map and team 2 in the home map. An unknown name answers 0 but
  // leaves an entry behind, which is why the visitors' map ends with one element.
  EXPECT_EQ(twoPeriods.GetPlayerId(1, "Lopez, Ana"), 0);
  twoPeriods.m_mapHomePlayers["Lopez, Ana"] = 11;
  EXPECT_EQ(twoPeriods.GetPlayerId(2, "Lopez, Ana"), 11);
  EXPECT_EQ(twoPeriods.m_mapVisitorPlayers.size(), 1u);
}

// Reset clears what was learned from one file, yet keeps the path, the buffer and the ignored
// fields. Nearly all members are first given values unlike their defaults, so one that Reset skips
// shows up.
TEST(ImportExportFileHelpers, ResetKeepsPathBufferAndIgnoredFields) {
  CTavrixImportExportFile file;
  ASSERT_EQ(file.m_aImportTeams.size(), 2u);
  file.m_sPath = "game.txt";
  file.m_sBuffer = "text";
  file.m_aIgnoredFields = {"OLDSTAT"};
  file.m_sVersion = "5.10.0.0";
  file.m_nTeamId = 4;
  file.m_nConferenceId = 2;
  file.m_nCompsImported = 3;
  file.m_nHomeTeamRow = 5;
  file.m_aCompIds = {17};
  file.m_aHeaderTeamIds = {1};
  file.m_bGenderAsked = 1;
  file.m_chSeparator = ',';
  file.m_aImportTeams[0]->m_nDatabaseId = 9;
  // A third team checks that Reset returns to the two a new object starts with, and the id 9 on
  // the first checks that the kept slots are blank again.
  file.m_aImportTeams.push_back(std::make_unique<CTavrixImportTeam>());
  file.m_sections.AddSectionHeader("TEAMS\tTMID", '\t');
  file.Reset();
  EXPECT_EQ(file.m_sPath, "game.txt");
  EXPECT_EQ(file.m_sBuffer, "text");
  EXPECT_EQ(file.m_aIgnoredFields, platform::StringArray{"OLDSTAT"});
  EXPECT_EQ(file.m_sVersion, "");
  EXPECT_EQ(file.m_nTeamId + file.m_nConferenceId + file.m_nCompsImported + file.m_bGenderAsked, 0u);
  EXPECT_EQ(file.m_nHomeTeamRow, -1);
  EXPECT_TRUE(file.m_aCompIds.empty() && file.m_aHeaderTeamIds.empty());
  EXPECT_EQ(file.m_chSeparator, '\t');
  ASSERT_EQ(file.m_aImportTeams.size(), 2u);
  EXPECT_EQ(file.m_aImportTeams[0]->m_nDatabaseId, 0u);
  EXPECT_EQ(file.m_sections.GetNumSections(), 0);
}

}  // namespace
