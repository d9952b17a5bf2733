/*
 * Checks the rules configuration against real files in two seasons, "Fall" with two rules of its
 * own and "Spring" with none. The fixture fills the file list up front, each test loads a file by
 * name, and the results are read back through the configuration, the raw text or a separate
 * IniFile. A prompt recorder takes the message boxes, so that their texts can be compared. The
 * last test covers ReadUnsignedField, which needs no files.
 */
#include "soccer/sport/rules/SocRulesConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/settings/IniFile.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/sport/rules/testing/RulesFilesFixture.h"

using testing_support::ReadFile;

namespace {

class SocRulesConfigTest : public RulesFilesFixture {
 protected:
  // The base fixture has already written both seasons and changed the current folder when this
  // runs, so the list holds just those two files.
  SocRulesConfigTest() { m_config.FillRulesFiles(); }

  CVXSocRulesConfig m_config;
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(SocRulesConfigTest, LoadsTheChosenFileWithDefaultsForMissingRules) {
  std::vector<std::string> names;
  for (const auto& file : m_config.GetRulesFiles()) names.push_back(file.GetDisplayName());
  EXPECT_EQ(names, (std::vector<std::string>{"Fall", "Spring"}));

  // The upper case name shows that case is ignored. Spring has no rules, so all four values are
  // the defaults; Fall below overrides the first and the last.
  ASSERT_EQ(m_config.LoadSelectedFile("SPRING"), 1);
  EXPECT_EQ(m_config.GetStoredValues(), (SSocRulesValues{2, 45, 10, 0}));
  ASSERT_EQ(m_config.LoadSelectedFile("Fall"), 1);
  EXPECT_EQ(m_config.GetStoredValues(), (SSocRulesValues{3, 45, 10, 1}));
  // With no text recorded up to here, the one text expected below must come from the failed load.
  EXPECT_TRUE(m_prompt->Texts().empty());

  EXPECT_EQ(m_config.LoadSelectedFile("Winter"), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Unable to Find Rules File"});
}

TEST_F(SocRulesConfigTest, AnyChangedRuleCountsAsAChange) {
  ASSERT_EQ(m_config.LoadSelectedFile("Fall"), 1);
  const SSocRulesValues stored = m_config.GetStoredValues();
  EXPECT_EQ(m_config.HasChanges(stored), 0);
  // Each copy differs from Fall's 3, 45, 10 and 1 in exactly one field, so a field left out of the
  // comparison would make its copy fail.
  SSocRulesValues periods = stored, length = stored, overtime = stored, direction = stored;
  periods.m_nNumPeriods = 4;
  length.m_nPeriodLength = 40;
  overtime.m_nOvertimeLength = 5;
  direction.m_nCountUpOrDown = 0;
  for (const SSocRulesValues& changed : {periods, length, overtime, direction})
    EXPECT_EQ(m_config.HasChanges(changed), 1);
}

// 99 is the highest number of periods that is accepted. Spring starts without rules, so the save
// also has to create the entries.
TEST_F(SocRulesConfigTest, SavesTheFourRulesUnderTheRulesSection) {
  ASSERT_EQ(m_config.LoadSelectedFile("Spring"), 1);
  EXPECT_EQ(m_config.SaveValues({99, 40, 5, 1}, "Spring"), CVXSocRulesConfig::kSaved);
  EXPECT_TRUE(m_prompt->Texts().empty());
  const std::string text = ReadFile(m_spring);
  EXPECT_NE(text.find("[RULES]\r\nNumberOfPeriods=99"), std::string::npos) << text;
  // Opened after the save, so it reads what reached the disk and not the state held by m_config.
  platform::IniFile file(m_spring);
  EXPECT_EQ(file.GetString("RULES", "PeriodLength"), "40");
  EXPECT_EQ(file.GetString("RULES", "OvertimeLength"), "5");
  EXPECT_EQ(file.GetString("RULES", "CountUpOrDown"), "1");
  // There is no reload before this, so the loaded rules must show the new values at once.
  EXPECT_EQ(m_config.GetStoredValues(), (SSocRulesValues{99, 40, 5, 1}));
}

// The read-only test is made on the file the caller names, the writes go to
// the loaded file; neither refusal writes anything.
TEST_F(SocRulesConfigTest, RefusalsAndFailedWritesLeaveTheFilesAsTheyWere) {
  // `named` is the entry passed to SaveValues, while the loaded file is Fall in each case. That
  // separates the last case from the second: Spring passes the read-only test, and the first write
  // into Fall then fails.
  struct Case {
    const char* what;
    const char* named;
    bool fallReadOnly;  // the loaded file
    SSocRulesValues values;
    CVXSocRulesConfig::ESaveResult result;
    const char* message;
  } cases[] = {
      {"too many periods",
       "Fall",
       false,
       {100, 45, 10, 1},
       CVXSocRulesConfig::kNotSaved,
       "Unable to save changes\nThe Number of Periods should be less than 100."},
      {"read-only file",
       "Fall",
       true,
       {4, 45, 10, 1},
       CVXSocRulesConfig::kReadOnly,
       "Unable to save changes\nRules File is Read Only."},
      {"no such entry",
       "Winter",
       false,
       {4, 45, 10, 1},
       CVXSocRulesConfig::kReadOnly,
       "Unable to save changes\nRules File is Read Only."},
      {"writable name, read-only loaded file",
       "Spring",
       true,
       {4, 45, 10, 1},
       CVXSocRulesConfig::kNotSaved,
       "Unable to save changes\nUnable To Update Number of Periods Rule."},
  };
  for (const Case& c : cases) {
    // Undoes the read-only mode an earlier case may have left; "no such entry" follows such a case
    // and needs Fall writable.
    MakeWritable(m_fall);
    if (c.fallReadOnly) MakeReadOnly(m_fall);
    // Both files are captured before the save, because a wrong write could land in either of them.
    const std::string fall = ReadFile(m_fall), spring = ReadFile(m_spring);
    m_prompt->Clear();
    ASSERT_EQ(m_config.LoadSelectedFile("Fall"), 1) << c.what;

    EXPECT_EQ(m_config.SaveValues(c.values, c.named), c.result) << c.what;
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(ReadFile(m_fall), fall) << c.what;
    EXPECT_EQ(ReadFile(m_spring), spring) << c.what;
  }
}

// 4294967295 is the largest value a uint32_t holds and one more is refused. The refused cases
// expect 0 because `value` starts as 0 and must stay untouched.
TEST(SocRulesFieldTest, AFieldReadsDigitsAsAnUnsignedNumber) {
  platform::ScopedPromptRecorder prompt;
  struct Case {
    const char* text;
    bool valid;
    uint32_t value;
  } cases[] = {
      {"007", true, 7},
      {"4294967295", true, 4294967295u},
      {"", false, 0},
      {"4294967296", false, 0},
  };
  for (const Case& c : cases) {
    prompt->Clear();
    uint32_t value = 0;
    EXPECT_EQ(ReadUnsignedField(c.text, value), c.valid) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(prompt->Texts(), c.valid
                                   ? std::vector<std::string>{}
                                   : std::vector<std::string>{"Please enter a positive integer."})
        << c.text;
  }
}

}  // namespace
