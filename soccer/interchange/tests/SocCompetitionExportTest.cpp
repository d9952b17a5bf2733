/*
 * Exports one game of the fixture's season in plain, packed and Base64 form and compares the bytes
 * with text put together from the fixture's game sections. The plain form is a header and the
 * sections; the packed form is a header, four sections, the byte 7 and the play-by-play archive.
 * The last argument of the two file exports decides whether the result goes to disk or stays in a
 * member buffer. The Base64 form encodes either of the two, depending on the game's entry mode.
 * Further tests cover reserved characters, failing exports and the choice of exporter by format
 * name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/codec/Base64.h"
#include "engine/interchange/testing/InterchangeSeason.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/sport/formats/SocFF.h"

namespace {

namespace fs = std::filesystem;
using interchange_testing::GameSections;
using interchange_testing::kGameId;

constexpr char kPlainHeader[] = "<VXSOC\t5.10.0.0\tTavrix native stat file\tCOMPETITIONS>\r\n";
constexpr char kPackedHeader[] = "<VXSOC\t5.10.0.0\tTavrix native stat file\tPLAYBYPLAY>\r\n";
// The length is given because the second byte is zero and would otherwise end the string. The 7
// and the line end inside it show that the archive is copied unchanged.
const std::string kArchive("\x02\x00pbp\x07\xFF\r\n", 9);

class SocCompetitionExportTest : public interchange_testing::InterchangeSeasonTest {
 protected:
  fs::path Target(const std::string& name) const { return m_root.Path() / name; }
  // Binary mode keeps the line ends as written. A file that can't be opened reads as an empty
  // string.
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The plain file has a second CR before the LF on disk, as a text-mode stream on Windows would
  // write \r\n. The buffer and the packed file don't have it.
  static std::string OnDisk(std::string text) {
    platform::ReplaceAll(text, "\r\n", "\r\r\n");
    return text;
  }
  // The game's section of that table, header and records.
  static std::string Section(const std::string& table) {
    const std::string sections = GameSections();
    // The tab keeps a longer table name from matching. For the last section the second find gives
    // npos, and substr then runs to the end of the text.
    const size_t begin = sections.find("{" + table + "\t");
    return sections.substr(begin, sections.find('{', begin + 1) - begin);
  }
  static std::string PackedText() {
    return kPackedHeader + Section("TEAMS") + Section("ROSTERS") + Section("COMPETITIONS") + Section("SHOOTOUT") +
           '\x07';
  }
  static std::string Decode(const std::string& text) {
    char* out = nullptr;
    // The codec allocates the buffer and the caller frees it. The size comes from DecodeBuffer
    // because the decoded bytes can hold zeros.
    CTavrixBase64::CreateMatchingDecodingBuffer(text.c_str(), &out);
    const uint32_t size = CTavrixBase64::DecodeBuffer(text.c_str(), out);
    std::string bytes(out, size);
    std::free(out);
    return bytes;
  }
  // Mode 2 makes GetTavrixCompetitionFile encode the packed form, mode 0 the plain one.
  void SetEntryMode(int mode) {
    RunSql(SeasonDatabase(), "UPDATE COMPETITIONS SET ENTRYMODE = " + std::to_string(mode) + " WHERE COMPID = 17");
  }
};

TEST_F(SocCompetitionExportTest, WritesThePlainFileByteForByte) {
  // Read again at the end to show that exporting changes no rows of the season.
  const std::vector<std::string> before = AllRows();
  const fs::path path = Target("game.txt");
  {
    CVXSocImportExportFile file;
    ASSERT_EQ(file.ExportTavrixCompetitionFile(path.string(), kGameId, 1), 1);
    EXPECT_EQ(ReadFile(path), OnDisk(kPlainHeader + GameSections()));
    EXPECT_EQ(file.m_sBuffer, "");
  }
  CVXSocImportExportFile memory;
  ASSERT_EQ(memory.ExportTavrixCompetitionFile({}, kGameId, 0), 1);
  EXPECT_EQ(memory.m_sBuffer, kPlainHeader + GameSections());
  EXPECT_EQ(AllRows(), before);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocCompetitionExportTest, KeepsReservedCharactersOutOfTheRecords) {
  // LOCATION gets the tabs, brackets and braces that frame sections and records, shaped as a false
  // GOALS section.
  RunSql(SeasonDatabase(),
         "UPDATE TEAMS SET LOCATION = 'x]{GOALS' || char(9) || 'COMPID' || char(9) || 'PLRID}[1' || char(9) || '2]', "
         "NICKNAME = 'Red' || char(9) || 'White' WHERE TMID = 1;"
         "UPDATE ROSTERS SET LASTNAME = 'O''Neil', HOMETOWN = 'Zürich', FIRSTNAME = 'Łódź' WHERE PLRID = 11;");
  const fs::path path = Target("reserved.txt");
  CVXSocImportExportFile file;
  ASSERT_EQ(file.ExportTavrixCompetitionFile(path.string(), kGameId, 1), 1);
  const std::string bytes = ReadFile(path);
  // The file has one byte for a character: ó is F3 and ü is FC, while Ł and ź have no such byte
  // and become question marks. The literal is split because the d would otherwise be read as part
  // of the hex escape.
  EXPECT_NE(bytes.find("[11\t1\t1\t7\t?\xF3" "d?\tO'Neil\tF\tZ\xFCrich\t"), std::string::npos);

  CTavrixImportExportFile reader;
  ASSERT_EQ(reader.m_file.OpenRead(path), 1);
  ASSERT_EQ(reader.LoadEntireFile(), 1);
  const CTavrixImportExportFileSections& sections = reader.m_sections;
  // A false section would make ten, and a false record would raise the GOALS count below.
  ASSERT_EQ(sections.GetNumSections(), 9);
  EXPECT_EQ(sections.GetSectionTableName(8, 1), "SHOOTOUT");
  // Brackets and braces are dropped and tabs become spaces, so the columns that follow keep their
  // places.
  EXPECT_EQ(sections.GetSectionData("TEAMS", "LOCATION", 0), "xGOALS COMPID PLRID1 2");
  EXPECT_EQ(sections.GetSectionData("TEAMS", "NICKNAME", 0), "Red White");
  EXPECT_EQ(sections.GetSectionData("TEAMS", "TEAMCODE", 0), "EF01");
  EXPECT_EQ(sections.GetSectionData("TEAMS", "CONFERENCE", 0), "North");
  EXPECT_EQ(sections.GetNumDataRecords("GOALS"), 1);
  EXPECT_EQ(sections.GetSectionData("ROSTERS", "HOMETOWN", 1), "Zürich");
  EXPECT_EQ(sections.GetSectionData("ROSTERS", "LASTNAME", 1), "O'Neil");
  EXPECT_EQ(sections.GetSectionData("ROSTERS", "FIRSTNAME", 1), "?ód?");
}

TEST_F(SocCompetitionExportTest, WritesThePackedFileWithItsArchive) {
  const std::vector<std::string> before = AllRows();
  const fs::path path = Target("game.pbx");
  // An empty archive still exports, and the file then ends with the byte 7. A removed archive
  // makes the export below fail and leave no file.
  for (const std::string& archive : {kArchive, std::string()}) {
    WriteArchive(std::vector<uint8_t>(archive.begin(), archive.end()));
    CVXSocImportExportFile file;
    ASSERT_EQ(file.ExportTavrixPackedCompetitionFile(path.string(), kGameId, 1), 1);
    EXPECT_EQ(ReadFile(path), PackedText() + archive);
    EXPECT_TRUE(file.m_aPackedBuffer.empty());
  }
  fs::remove(GTavrixNameGenerator::GetPbpFilePath(kGameId));
  const fs::path missing = Target("missing.pbx");
  CVXSocImportExportFile file;
  EXPECT_EQ(file.ExportTavrixPackedCompetitionFile(missing.string(), kGameId, 1), 0);
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(AllRows(), before);
}

TEST_F(SocCompetitionExportTest, EncodesTheGameForTheCentralService) {
  WriteArchive(std::vector<uint8_t>(kArchive.begin(), kArchive.end()));
  SetEntryMode(2);
  CVXSocImportExportFile reference;
  ASSERT_EQ(reference.ExportTavrixPackedCompetitionFile({}, kGameId, 0), 1);
  const std::string referenceBytes(reference.m_aPackedBuffer.begin(), reference.m_aPackedBuffer.end());
  // Shows that the reference itself holds the archive before the encoded text is compared with it.
  ASSERT_TRUE(platform::EndsWith(referenceBytes, '\x07' + kArchive));
  CVXSocImportExportFile packed;
  const std::string packedText = packed.GetTavrixCompetitionFile(kGameId);
  // The first line of the Base64 text is 76 characters long.
  EXPECT_EQ(packedText.find("\r\n"), 76u);
  EXPECT_EQ(Decode(packedText), referenceBytes);
  EXPECT_TRUE(packed.m_aPackedBuffer.empty());

  SetEntryMode(0);
  CVXSocImportExportFile plain;
  EXPECT_EQ(Decode(plain.GetTavrixCompetitionFile(kGameId)), kPlainHeader + GameSections());
  EXPECT_EQ(plain.m_sBuffer, "");

  // Without its archive a mode 2 game gives an empty string and does not fall back to the plain
  // form.
  SetEntryMode(2);
  fs::remove(GTavrixNameGenerator::GetPbpFilePath(kGameId));
  CVXSocImportExportFile noArchive;
  EXPECT_EQ(noArchive.GetTavrixCompetitionFile(kGameId), "");

  // With the season closed, the ids 0 and -1 give an empty string and no message.
  GTavrixSeasonDBClient::CloseSeason();
  CVXSocImportExportFile invalid;
  EXPECT_EQ(invalid.GetTavrixCompetitionFile(0), "");
  EXPECT_EQ(invalid.GetTavrixCompetitionFile(static_cast<uint32_t>(-1)), "");
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocCompetitionExportTest, LeavesAnOlderFileWhenTheExportFails) {
  const fs::path older = Target("older.txt");
  WriteFile(older, "older export\r\r\n");
  // Game 99 can't be exported in either form, and the failure must leave the old content as it
  // was.
  for (int packedExport : {0, 1}) {
    CVXSocImportExportFile file;
    EXPECT_EQ(packedExport ? file.ExportTavrixPackedCompetitionFile(older.string(), 99, 1)
                           : file.ExportTavrixCompetitionFile(older.string(), 99, 1),
              0);
    EXPECT_EQ(ReadFile(older), "older export\r\r\n");
  }
  EXPECT_TRUE(m_prompt->Texts().empty());

  // One target lies below a file and the other in a folder that doesn't exist, so neither can be
  // opened. Unlike the failures above, these show a message box.
  WriteFile(Target("plain"), "a file, not a folder");
  for (const fs::path& refused : {Target("plain") / "game.txt", Target("none") / "game.txt"}) {
    m_prompt->Clear();
    CVXSocImportExportFile file;
    EXPECT_EQ(file.ExportTavrixCompetitionFile(refused.string(), kGameId, 1), 0);
    ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
    EXPECT_EQ(m_prompt->m_boxes[0].text, "Export Error: File could not be opened!");
    EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK | platform::MB_ICONERROR);
  }
}

TEST_F(SocCompetitionExportTest, ExportsThroughTheFormatOfItsName) {
  WriteArchive(std::vector<uint8_t>(kArchive.begin(), kArchive.end()));
  // The application registers itself; its name would move the data folder.
  const std::string appName = GTavrixNameGenerator::GetAppName();
  CVXSocApp app;
  GTavrixNameGenerator::SetAppName(appName);
  const struct {
    const char* key;
    int result;
    std::string bytes;
  } cases[] = {
      {"txt", 1, OnDisk(kPlainHeader + GameSections())},
      {"pack", 1, PackedText() + kArchive},
      {"xml", 0, ""},
      // MaxPreps: the key and column lines, no player of team 0.
      {"txt2", 1,
       std::string(CTavrixImportExportFile::kMaxPrepsPartnerKey) +
           "\r\nJersey|Goals|Assists|Shots|MinutesPlayed|GoalsAgainst|Saves|ShutOuts\r\n"},
      {"other.ffc", 0, ""},
  };
  for (const auto& c : cases) {
    const fs::path path = Target(std::string("format-") + c.key);
    CVXSocFF format(c.key);
    EXPECT_EQ(format.ExportCompetitionFile(path, kGameId, interchange_testing::kSeason, 0), c.result) << c.key;
    EXPECT_EQ(format.m_sSeason, interchange_testing::kSeason);
    // A refused format also reads as empty here, so the check after this one tells an absent file
    // from an empty one.
    EXPECT_EQ(ReadFile(path), c.bytes) << c.key;
    EXPECT_EQ(fs::exists(path), c.result == 1) << c.key;
  }
}

}  // namespace
