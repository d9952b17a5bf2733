/*
 * Checks the writing side of the native stat file, from a single database value up to a whole
 * file. Values become record text, records and headers become sections, and
 * ExportTavrixCompetitionFile gathers the engine's sections in the file object until CloseFile
 * puts them on disk. The low-level text helpers need no database; the other tests run against the
 * open season of the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/database/records/DBGenericRecordset.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/testing/InterchangeSeason.h"
#include "platform/variant/Variant.h"

namespace {

using platform::COleVariant;

// Fractions are rounded to whole numbers with halves going up, so 2.5 gives 3 and not the even 2.
// In the date 41157.8125 the fraction is 0.8125 of 24 hours, or 19.5, hence 07:30PM; a value with
// no day part gives an empty text.
TEST(ImportExportFileWrite, WritesEveryValueTypeAsItsRecordText) {
  const struct {
    COleVariant value;
    const char* text;
  } cases[] = {
      {COleVariant("O'Neil"), "O'Neil"},
      {COleVariant(int16_t{-5}), "-5"},
      {COleVariant(int32_t{-70000}), "-70000"},
      {COleVariant(uint32_t{4000000000u}), "4000000000"},
      {COleVariant(uint8_t{200}), "200"},
      {COleVariant(uint8_t{0}), "0"},
      {COleVariant(true), "1"},
      {COleVariant(false), "0"},
      {COleVariant(2.5), "3"},
      {COleVariant(2.49), "2"},
      {COleVariant(2.5f), "3"},
      {COleVariant::Date(41157.8125), "09/05/2012 07:30PM"},
      {COleVariant::Date(0.8125), ""},  // a time of day alone
      {COleVariant::Null(), ""},
      {COleVariant(""), ""},
      // A TAB would split the value and a "]" end its record.
      {COleVariant("Red\tWhite]{GOALS}[1"), "Red White{GOALS}[1"},
  };
  for (const auto& c : cases) EXPECT_EQ(CTavrixImportExportFile::BuildExportValueText(c.value), c.text) << c.text;
}

// The first flag asks for the CR and the second for the LF, independently of one another.
TEST(ImportExportFileWrite, ComposesLineEnds) {
  EXPECT_EQ(CTavrixImportExportFile::AppendCRLF(1, 1), "\r\n");
  EXPECT_EQ(CTavrixImportExportFile::AppendCRLF(0, 1), "\n");
  EXPECT_EQ(CTavrixImportExportFile::AppendCRLF(1, 0), "\r");
  EXPECT_EQ(CTavrixImportExportFile::AppendCRLF(0, 0), "");
}

class ImportExportFileWriteTest : public interchange_testing::InterchangeSeasonTest {};

TEST_F(ImportExportFileWriteTest, WritesHeadersWithTheirIdField) {
  CTavrixImportExportFile file;
  EXPECT_EQ(file.BuildExportFileHeader("COMPETITIONS"), "<VXSOC\t5.10.0.0\tTavrix native stat file\tCOMPETITIONS>\r\n");
  // Two ids are set but one is written, as a field of its own before the kind. The value
  // 4000000000 exceeds a signed 32-bit integer, so the id must be formatted as unsigned.
  file.m_aHeaderTeamIds = {4000000000u, 7};
  EXPECT_EQ(file.BuildExportFileHeader("SEASON"), "<VXSOC\t5.10.0.0\tTavrix native stat file\t4000000000\tSEASON>\r\n");
}

TEST_F(ImportExportFileWriteTest, WritesAnEmptyQueryAsOneEmptyRecord) {
  CTavrixImportExportFile file;
  CTavrixDBGenericRecordset teams("SELECT TMID, LOCATION FROM TEAMS WHERE TMID = 99", 0, 1);
  EXPECT_EQ(file.BuildExportTeamHeader(teams), "{TEAMS\tTMID\tLOCATION}\r\n");
  // A query without rows still writes a record, which the reader skips, so the section is complete
  // but empty.
  EXPECT_EQ(file.BuildExportRecordsetData(teams), "[]\r\n");
  CTavrixDBGenericRecordset players("SELECT PLRID, NUMBER FROM ROSTERS WHERE TMID = 3", 0, 1);
  EXPECT_EQ(file.BuildExportRosterHeader(players), "{ROSTERS\tPLRID\tNUMBER}\r\n");
  // NUMBER is text: "TM" in place of a shirt number must pass through unchanged.
  EXPECT_EQ(file.BuildExportRecordsetData(players), "[30\tTM]\r\n");
}

// The engine's part of a game file stays pending for the sport's sections:
// it reaches the disk when the file is closed, and never when the object
// goes without closing it (an export that failed on the way).
TEST_F(ImportExportFileWriteTest, WritesTheFileWhenItIsClosed) {
  const std::filesystem::path closed = m_root.Path() / "closed.txt";
  const std::filesystem::path dropped = m_root.Path() / "dropped.txt";
  {
    CTavrixImportExportFile file;
    ASSERT_EQ(file.ExportTavrixCompetitionFile(closed.string(), interchange_testing::kGameId, 1), 1);
    EXPECT_FALSE(std::filesystem::exists(closed));
    file.CloseFile();
    CTavrixImportExportFile unclosed;
    // This object is destroyed at the end of the inner block, before the check for dropped.txt, so
    // the check also covers what the destructor does.
    ASSERT_EQ(unclosed.ExportTavrixCompetitionFile(dropped.string(), interchange_testing::kGameId, 1), 1);
  }
  std::ifstream in(closed, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const std::string sections = interchange_testing::GameSections();
  // The expected text stops before COMPETITIONS, since the engine contributes just the sections
  // ahead of it.
  std::string expected = "<VXSOC\t5.10.0.0\tTavrix native stat file\tCOMPETITIONS>\r\n" +
                         sections.substr(0, sections.find("{COMPETITIONS"));
  // On disk a line ends in CR CR LF, one of the variants the loader accepts.
  platform::ReplaceAll(expected, "\r\n", "\r\r\n");
  EXPECT_EQ(bytes, expected);
  EXPECT_FALSE(std::filesystem::exists(dropped));
}

}  // namespace
