/*
 * Checks the season defaults from both sides: what the setters leave in the INI file as text, and
 * what the getters make of it. The fixture creates the season's folder but no INI file, so each
 * test starts from the defaults. Raw reads and writes go through IniFile directly, which keeps a
 * mistake made alike in a getter and its setter from passing unnoticed.
 */
#include "engine/database/lists/SeasonConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

// The blank in the name also takes the path building through a folder name with a space.
constexpr char kSeason[] = "Fall 2024";

class SeasonConfigTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so m_root already exists when the common
  // path is set. The path must be set before the season's folder is created, as that folder's path
  // is built from it.
  SeasonConfigTest() {
    GTavrixNameGenerator::SetCommonTavrixAppPath();
    std::filesystem::create_directories(GTavrixNameGenerator::GetSeasonPath(kSeason));
  }
  // The default "<absent>" tells a missing key from one stored with an empty text.
  static std::string Stored(const char* section, const char* key) {
    return platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason)).GetString(section, key, "<absent>");
  }

  testing_support::ScopedDataRoot m_root;
  // Takes the place of the message box, so the question in the last test is answered without a
  // user.
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(SeasonConfigTest, MissingFileGivesTheDefaults) {
  EXPECT_EQ(GetDefaultEntryMode(kSeason), 0);
  EXPECT_EQ(GetDefaultTeam(kSeason), 0);
  EXPECT_EQ(GetDefaultGender(kSeason), 0);
  EXPECT_EQ(GetIsSdhsaaSeason(kSeason), 0);
  EXPECT_EQ(GetMLBSeasonFileCompId(kSeason), 0u);
  EXPECT_EQ(GetMLBSeasonStatType(kSeason), 0);
  EXPECT_EQ(GetMLBSeasonHomeFile(kSeason), "");
  EXPECT_EQ(GetMLBSeasonVisitorFile(kSeason), "");
}

TEST_F(SeasonConfigTest, WritesTheKeysOfTheSeasonFile) {
  SetDefaultEntryMode(2, kSeason);
  SetDefaultTeam(17, kSeason);
  SetDefaultGender(1, kSeason);
  // Any non-zero flag must be stored as "1", so the 5 must not appear in the file.
  SetIsSdhsaaSeason(5, kSeason);
  // Larger than 2147483647, the greatest signed 32-bit value, so a signed step in writing would
  // show up as a negative text.
  SetMLBSeasonFileCompId(4000000000u, kSeason);
  SetMLBSeasonHomeFile("/data/home.txt", kSeason);
  SetMLBSeasonVisitorFile("/data/visitor.txt", kSeason);

  const struct {
    const char* section;
    const char* key;
    const char* text;
  } stored[] = {
      {"CONFIG", "EntryMode", "2"},          {"CONFIG", "DefaultTeam", "17"},
      {"CONFIG", "DefaultGender", "1"},      {"CONFIG", "IsSdhsaaSeason", "1"},
      {"MLBSeasonToDate", "CompId", "4000000000"}, {"MLBSeasonToDate", "HomeFile", "/data/home.txt"},
      {"MLBSeasonToDate", "VistorFile", "/data/visitor.txt"},
  };
  // The key is printed on failure, because all rows share this one check.
  for (const auto& s : stored) EXPECT_EQ(Stored(s.section, s.key), s.text) << s.key;

  EXPECT_EQ(GetDefaultEntryMode(kSeason), 2);
  EXPECT_EQ(GetDefaultTeam(kSeason), 17);
  EXPECT_EQ(GetDefaultGender(kSeason), 1);
  // Reads 1 and not the 5 that was passed in, since only "1" was stored.
  EXPECT_EQ(GetIsSdhsaaSeason(kSeason), 1);
  EXPECT_EQ(GetMLBSeasonFileCompId(kSeason), 4000000000u);
  EXPECT_EQ(GetMLBSeasonHomeFile(kSeason), "/data/home.txt");
  EXPECT_EQ(GetMLBSeasonVisitorFile(kSeason), "/data/visitor.txt");
  SetIsSdhsaaSeason(0, kSeason);
  EXPECT_EQ(Stored("CONFIG", "IsSdhsaaSeason"), "0");
}

TEST_F(SeasonConfigTest, ReadsTheStatTypeAndCutsLongPaths) {
  platform::IniFile ini(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason));
  // Written straight to the file, as there is no setter for this key.
  ini.WriteString("MLBSeasonToDate", "GameType", "3");
  ini.WriteString("MLBSeasonToDate", "HomeFile", std::string(3000, 'h'));
  EXPECT_EQ(GetMLBSeasonStatType(kSeason), 3);
  // Of the 3000 characters stored, 2055 come back: the buffer size of 2056 less one.
  EXPECT_EQ(GetMLBSeasonHomeFile(kSeason), std::string(2055, 'h'));
}

TEST_F(SeasonConfigTest, ConfirmIncorrectGenderAsksYesOrNo) {
  // The answer has to be set before the call, which returns only once the box has been answered.
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(ConfirmIncorrectGender(), static_cast<uint32_t>(platform::IDNO));
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text,
            "Warning! Are you sure you want to import a team with a different gender than the season's default?");
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_YESNO | platform::MB_ICONQUESTION);
}

}  // namespace
