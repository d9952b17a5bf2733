// The lists of formats and the formats made from names and definitions.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/interchange/formats/FFFactory.h"
#include "engine/interchange/formats/FFSection.h"
#include "engine/interchange/formats/tests/FormatFixture.h"

namespace formats_testing {
namespace {

namespace fs = std::filesystem;

// Each format as "name|extension|definition file name".
std::vector<std::string> Describe(const CTavrixFFList& formats) {
  // Reads through each entry without a null test, so the list may hold no empty pointers by the
  // time it gets here.
  std::vector<std::string> lines;
  for (const auto& format : formats)
    lines.push_back(format->GetFFName() + "|" + format->GetFileExt() + "|" +
                    fs::path(format->GetFFFileName()).filename().string());
  return lines;
}

class FFFactoryTest : public FormatTest {};

TEST_F(FFFactoryTest, TheRosterListIsTheBuiltInFormatThenTheDefinitionsInNameOrder) {
  WriteDefinition("b.ffr", "[FILE FORMAT]\nname=Bee\next=bee\n");
  WriteDefinition("a.ffr", "[FILE FORMAT]\nname=Ant\next=ant\n");
  WriteDefinition("C.FFR", "[FILE FORMAT]\nname=Cat\next=cat\n");
  WriteDefinition("x.txt", "[FILE FORMAT]\nname=Text\n");
  CTavrixFFFactory factory;
  CTavrixFFList formats;
  formats.push_back(nullptr);  // an empty entry goes with the rest
  EXPECT_EQ(factory.AllNewFileFormatsRos(formats), 4);
  // A name in capitals is found, but ".ffr" is looked for in small letters.
  EXPECT_EQ(Describe(formats), (std::vector<std::string>{"Tavrix|ros|", "Ant|ant|a.ffr", "Bee|bee|b.ffr", "||"}));
  // The list must be empty before it is used again below, where the count of 2 covers the
  // competition formats only.
  EXPECT_EQ(CTavrixFFFactory::DeleteFileFormats(formats), 1);
  EXPECT_TRUE(formats.empty());

  // Competition definitions take their name and extension from other keys than roster definitions
  // do. The .ffr files are still in the folder and must not be listed here.
  WriteDefinition("game.ffc", "[ITEM 0000]\nsName=Scores\nsExt=sco\nsFileType=TEXT_ASCII\n");
  EXPECT_EQ(factory.AllNewFileFormatsComp(formats), 2);
  EXPECT_EQ(Describe(formats), (std::vector<std::string>{"Tavrix|txt|", "Scores|sco|game.ffc"}));
  EXPECT_EQ(formats[1]->m_nFileType, CTavrixFF::kTextAscii);
  // Deleting a format that was never made counts as success, while asking for roster format 0
  // returns 0 and leaves the pointer null.
  std::unique_ptr<CTavrixFF> none;
  EXPECT_EQ(CTavrixFFFactory::DeleteFileFormats(none), 1);
  EXPECT_EQ(factory.NewFileFormatRos(0, none), 0);
  EXPECT_EQ(none, nullptr);
}

TEST_F(FFFactoryTest, AnEmptyFolderListsTheBuiltInFormatAlone) {
  CTavrixFFList formats;
  EXPECT_EQ(CTavrixFFFactory().AllNewFileFormatsRos(formats), 1);
  EXPECT_EQ(Describe(formats), std::vector<std::string>{"Tavrix|ros|"});
}

// The sections are read once, through the original, and the copy is never initialised itself.
TEST_F(FFFactoryTest, ACopySharesTheSectionsAndOutlivesTheOriginal) {
  auto original = std::make_unique<CTavrixFF>(WriteDefinition("roster.ffr", kSeparatedDefinition));
  ASSERT_EQ(original->InitFF(), 1);
  original->SetExpPath("/out/a.csv");
  CTavrixFF copy(*original);
  // The original goes before the copy is read, so sections owned by it alone would be gone by the
  // next lines.
  original.reset();
  ASSERT_EQ(copy.m_aSections.size(), 1u);
  EXPECT_EQ(copy.m_aSections[0]->GetTableName(), "ROSTERS");
  EXPECT_EQ(copy.m_sExpPath, "/out/a.csv");
  EXPECT_EQ(copy.GetFFName(), "Separated");
}

// With the same definition a competition import returns 0 and an export returns 1, so the two
// results must not be assumed to agree.
TEST_F(FFFactoryTest, ADoNothingCompetitionImportFails) {
  CTavrixFF format(WriteDefinition("game.ffc", "[ITEM 0000]\nsName=Scores\n"));
  EXPECT_EQ(format.ImportCompetitionFile((m_root.Path() / "game.sco").string(), ""), 0);
  EXPECT_EQ(format.ExportCompetitionFile(m_root.Path() / "game.sco", 1, kSeason, 0), 1);
}

}  // namespace
}  // namespace formats_testing
