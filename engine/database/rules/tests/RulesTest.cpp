/*
 * Exercises the rules object against real files in a temporary data root: loading, defaults,
 * asking for a missing file, writing and comparing. Most tests lay down a season's file with
 * WriteRules, load it and compare the answers with the text written. The fixture registers four
 * rule names, so a key outside that list must stay invisible to the readers and the setters. The
 * last test goes through the naming service, which reads a season's rule by way of the function
 * that SetRules installs.
 */
#include "engine/database/rules/Rules.h"

#include <gtest/gtest.h>

#include "engine/database/rules/RulesClient.h"
#include "engine/database/rules/testing/RulesFixture.h"
#include "platform/settings/IniFile.h"

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

class RulesTest : public RulesFixture {};

TEST_F(RulesTest, ReadsRegisteredRulesWithTheCallersDefaults) {
  WriteRules("Fall", "NumberOfPeriods=2\nPeriodLength=-1\nCountUpOrDown=1\nNumberOfInnings=9\n");
  CTavrixRules rules;
  EXPECT_EQ(rules.IsInitialized(), 0);
  rules.LoadRules("Fall");
  EXPECT_EQ(rules.IsInitialized(), 1);

  struct Case {
    const char* name;
    int expectedInt;  // with the default 7
    int expectedBool;  // with the default 5
  } cases[] = {
      {"NumberOfPeriods", 2, 0},  // stored 2: a boolean reads 0
      {"PeriodLength", 7, 5},     // stored -1 reads as missing
      {"OvertimeLength", 7, 5},   // not in the file
      {"CountUpOrDown", 1, 1},
      {"NumberOfInnings", 7, 5},  // in the file, but the sport did not register it
      {"numberofperiods", 7, 5},  // names compare with their letter case
  };
  // The defaults 7 and 5 occur nowhere in the file and differ from each other, so a result shows
  // whether it was stored or defaulted.
  for (const Case& c : cases) {
    EXPECT_EQ(rules.GetIntRule(c.name, 7), c.expectedInt) << c.name;
    EXPECT_EQ(rules.GetBoolRule(c.name, 5), c.expectedBool) << c.name;
  }

  // The size counts the registered names, not the keys in the file: OvertimeLength has an entry
  // without being there, and NumberOfInnings has none.
  ASSERT_EQ(rules.GetRuleSize(), 4);
  EXPECT_EQ(rules.GetIndexRule(0).m_sName, "NumberOfPeriods");
  EXPECT_EQ(rules.GetIndexRule(2).m_nValue, -1);
  // Valid indexes run from 0 to 3; the neighbours on both sides give an empty rule whose value is
  // 0, not the -1 of an absent one.
  for (int outside : {-1, 4}) {
    EXPECT_EQ(rules.GetIndexRule(outside).m_sName, "");
    EXPECT_EQ(rules.GetIndexRule(outside).m_nValue, 0);
  }
  EXPECT_EQ(rules.GetOriginalTemplateName(), "; College Soccer");
}

TEST_F(RulesTest, SeasonNameWithATrailingSeparatorReadsTheSameFile) {
  WriteRules("Fall", "NumberOfPeriods=3\n");
  WriteRules("", "NumberOfPeriods=5\n");
  // A season name that led to the wrong folder would show up as 5 from the common file, or as the
  // default 2 from no file at all.
  for (const char* season : {"Fall", "Fall\\", "Fall/"}) {
    CTavrixRules rules;
    rules.LoadRules(season);
    EXPECT_EQ(rules.GetIntRule("NumberOfPeriods", 2), 3) << season;
  }
  CTavrixRules common;
  common.LoadRules("");
  EXPECT_EQ(common.GetIntRule("NumberOfPeriods", 2), 5) << "the common folder's own file";
}

TEST_F(RulesTest, MissingFileAsksForOneAndDefaultsWhatItLacks) {
  const fs::path expected = GTavrixNameGenerator::GetRulesIniSeasonPath("Fall");
  // The folder is made beforehand, so that only the rules file itself is missing.
  fs::create_directories(expected.parent_path());
  std::vector<fs::path> asked;
  // The selector runs inside LoadRules, and the file it writes is read by that same call.
  CTavrixRules::SetRulesFileSelector([&](const fs::path& target) {
    asked.push_back(target);
    WriteFile(target, ";\n; High School\n[RULES]\nNumberOfPeriods=4\n");
  });
  CTavrixRules rules;
  rules.LoadRules("Fall");
  ASSERT_EQ(asked, std::vector<fs::path>{expected});
  EXPECT_EQ(rules.GetIntRule("NumberOfPeriods", 2), 4);
  // The supplied file has no PeriodLength, so the default applies to that one rule although the
  // load succeeded.
  EXPECT_EQ(rules.GetIntRule("PeriodLength", 45), 45);
  EXPECT_EQ(rules.GetOriginalTemplateName(), "; High School");

  // Once the file exists nobody is asked again.
  rules.LoadRules("Fall");
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(RulesTest, MissingFileThatNobodyProvidesGivesTheDefaults) {
  // A selector that returns without writing stands for a user who cancels; the load still
  // completes, with each rule absent.
  CTavrixRules::SetRulesFileSelector([](const fs::path&) {});
  CTavrixRules rules;
  rules.LoadRules("Fall");
  EXPECT_EQ(rules.IsInitialized(), 1);
  EXPECT_EQ(rules.GetIntRule("NumberOfPeriods", 2), 2);
  EXPECT_EQ(rules.GetOriginalTemplateName(), "");
}

TEST_F(RulesTest, SetRuleWritesTheFileAndRefusesUnregisteredNames) {
  const fs::path path = WriteRules("Fall", "NumberOfPeriods=2\n");
  CTavrixRules rules;
  rules.LoadRules("Fall");
  // PeriodLength is registered but not yet in the file, so the write has to add the key, not just
  // replace a value.
  EXPECT_EQ(rules.SetIntRule("PeriodLength", 40), 1);
  EXPECT_EQ(rules.SetBoolRule("CountUpOrDown", 1), 1);
  // Read from memory without a new load: the setter updates the loaded list as well as the file.
  EXPECT_EQ(rules.GetIntRule("PeriodLength", 45), 40);
  platform::IniFile file(path);
  EXPECT_EQ(file.GetString("RULES", "PeriodLength"), "40");
  EXPECT_EQ(file.GetString("RULES", "CountUpOrDown"), "1");

  const std::string before = ReadFile(path);
  // The name is looked up before the file is opened, so an unregistered rule gives 0 and the file
  // keeps its exact text.
  EXPECT_EQ(rules.SetIntRule("NumberOfInnings", 9), 0);
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_EQ(rules.GetOriginalTemplateName(), "; College Soccer") << "the comments stay";
}

TEST_F(RulesTest, ARuleWriteIntoAReadOnlyFileFails) {
  const fs::path path = WriteRules("Fall", "NumberOfPeriods=2\n");
  // Removing the owner's write permission leaves the file readable, so the load works and only the
  // writes fail.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
  const std::string before = ReadFile(path);
  CTavrixRules rules;
  rules.LoadRules("Fall");
  EXPECT_EQ(rules.SetIntRule("NumberOfPeriods", 3), 0);
  // One write replaces a key and the other adds one; both must report 0 and leave the text alone.
  EXPECT_EQ(rules.SetIntRule("PeriodLength", 40), 0);
  EXPECT_EQ(ReadFile(path), before);
}

TEST_F(RulesTest, CompareRuleFileMatchesHeldRulesAndTheTemplate) {
  WriteRules("Fall", "NumberOfPeriods=2\nPeriodLength=45\nOvertimeLength=10\n");
  CTavrixRules rules;
  // Loaded are 2, 45 and 10, while CountUpOrDown is held as -1. That is why a template with
  // CountUpOrDown=0 counts as different, although the season's file never mentions the rule.
  rules.LoadRules("Fall");

  testing_support::TempFolder templates;
  struct Case {
    const char* what;
    std::string text;
    int expected;
  } cases[] = {
      {"same rules", ";\n; College Soccer\n[RULES]\nNumberOfPeriods=2\nPeriodLength=45\n", 1},
      {"no rules at all", ";\n; College Soccer\n[RULES]\n", 1},
      {"unregistered key differs", ";\n; College Soccer\n[RULES]\nNumberOfInnings=9\n", 1},
      {"a held rule differs", ";\n; College Soccer\n[RULES]\nPeriodLength=40\n", 0},
      {"holds a rule the season lacks", ";\n; College Soccer\n[RULES]\nCountUpOrDown=0\n", 0},
      {"another template", ";\n; High School\n[RULES]\nNumberOfPeriods=2\n", 0},
  };
  // The cases share one file name and overwrite it in turn, so each comparison has to read the
  // file afresh.
  for (const Case& c : cases) {
    WriteFile(templates / "RulesCollege.ini", c.text);
    EXPECT_EQ(rules.CompareRuleFile(templates.Path(), "RulesCollege.ini"), c.expected) << c.what;
  }
  // A missing file counts as different, and the check comes before any load, so nobody is asked
  // for it.
  EXPECT_EQ(rules.CompareRuleFile(templates.Path(), "Missing.ini"), 0);

  // Without a folder the name is a path of its own.
  WriteFile(templates / "RulesCollege.ini", ";\n; College Soccer\n");
  // This text has no RULES section, so no value can differ and the template line alone decides the
  // match.
  EXPECT_EQ(rules.CompareRuleFile({}, (templates / "RulesCollege.ini").string()), 1);
}

TEST_F(RulesTest, LacrosseSportCodeFollowsTheSeasonsGender) {
  GTavrixRulesClient::SetRules(nullptr);  // installs the naming service's reader
  GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods", "GenderMale"});
  GTavrixNameGenerator::SetSportCode("LA");
  WriteRules("Men", "GenderMale=1\n");
  WriteRules("Women", "GenderMale=0\n");
  // A season that does not state GenderMale gets the same code as one that sets it to 1.
  WriteRules("Unsaid", "NumberOfPeriods=4\n");
  EXPECT_EQ(GTavrixNameGenerator::GetSportCode("Men"), "ML");
  EXPECT_EQ(GTavrixNameGenerator::GetSportCode("Women"), "WL");
  EXPECT_EQ(GTavrixNameGenerator::GetSportCode("Unsaid"), "ML");
  // Without a season there is no file to decide by, so the plain code comes back.
  EXPECT_EQ(GTavrixNameGenerator::GetSportCode(""), "LA");

  // The gender matters for the lacrosse code only: the women's season leaves the soccer code as it
  // is.
  GTavrixNameGenerator::SetSportCode("SO");
  EXPECT_EQ(GTavrixNameGenerator::GetSportCode("Women"), "SO");
}

}  // namespace
