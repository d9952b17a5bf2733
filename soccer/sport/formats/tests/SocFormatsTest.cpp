/*
 * Checks the built-in formats by key and the lists the factory builds from a folder of sample
 * files. Describe() flattens each format into one line, so a whole list is compared at once, order
 * included. The factory reads the current folder, which the fixture points at its temporary one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/app/testing/TestApp.h"
#include "soccer/sport/formats/SocFF.h"
#include "soccer/sport/formats/SocFFFactory.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Each format as "name|extension|definition file name".
std::vector<std::string> Describe(const CTavrixFFList& formats) {
  std::vector<std::string> lines;
  for (const auto& format : formats)
    lines.push_back(format->m_sFFName + "|" + format->m_sFileExt + "|" +
                    fs::path(format->m_sFFFileName).filename().string());
  return lines;
}

class SocFormatsTest : public ::testing::Test {
 protected:
  SocFormatsTest() : m_current(m_folder.Path()) {
    // The content "definition" yields neither name nor extension, so these files show up as
    // "||a.ffc". The text file and the folder named like a definition must not be listed.
    for (const char* name : {"b.ffc", "a.ffc", "c.ffr", "notes.txt", "D.FFC"})
      testing_support::WriteFile(m_folder.Path() / name, "definition");
    fs::create_directory(m_folder.Path() / "folder.ffc");
  }

  // Has to stay before m_current, whose construction uses its path.
  testing_support::TempFolder m_folder;
  app_testing::ScopedCurrentFolder m_current;
  CVXSocFFFactory m_factory;
};

TEST_F(SocFormatsTest, TheBuiltInFormatsByKey) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "Tavrix|ros|"},       {"txt", "Tavrix|txt|"},      {"xml", "SC XML|xml|"},
      {"txt2", "MaxPreps|txt|"}, {"pack", "Tavrix Pbp|pbx|"}, {"/defs/team.ffr", "||team.ffr"},
  };
  for (const auto& [key, expected] : cases) {
    CTavrixFFList one;
    one.push_back(std::make_unique<CVXSocFF>(key));
    EXPECT_EQ(Describe(one), std::vector<std::string>{expected}) << key;
  }
  EXPECT_EQ(CVXSocFF("/defs/team.ffr").m_sFFFileName, "/defs/team.ffr");
}

TEST_F(SocFormatsTest, TheCompetitionListStartsWithTheBuiltInFormatsThenTheFiles) {
  CTavrixFFList formats;
  formats.push_back(std::make_unique<CVXSocFF>("xml"));  // replaced, not kept
  // Four built-in formats plus a.ffc, b.ffc and D.FFC make 7; c.ffr does not match the pattern.
  EXPECT_EQ(m_factory.AllNewFileFormats(formats, "*.ffc"), 7);
  EXPECT_EQ(Describe(formats),
            (std::vector<std::string>{"Tavrix|txt|", "SC XML|xml|", "MaxPreps|txt|",
                                      "Tavrix Pbp|pbx|", "||a.ffc", "||b.ffc", "||"}));
  EXPECT_EQ(fs::path(formats[4]->m_sFFFileName), m_folder.Path() / "a.ffc");
}

TEST_F(SocFormatsTest, OtherPatternsStartWithTheBuiltInRosterFormat) {
  CTavrixFFList formats;
  // One built-in roster format plus c.ffr.
  EXPECT_EQ(m_factory.AllNewFileFormats(formats, "*.ffr"), 2);
  EXPECT_EQ(Describe(formats), (std::vector<std::string>{"Tavrix|ros|", "||c.ffr"}));
  // The competition pattern counts only in small letters; a definition
  // named in capitals is found but is no definition.
  EXPECT_EQ(m_factory.AllNewFileFormats(formats, "*.FFC"), 4);
  // The roster format and the same three files make 4. D.FFC comes last as "||", without even a
  // file name.
  EXPECT_EQ(Describe(formats),
            (std::vector<std::string>{"Tavrix|ros|", "||a.ffc", "||b.ffc", "||"}));
}

}  // namespace
