/*
 * Checks how the report runner's argument list is turned into options, and which message comes
 * back when it is refused. The first test passes one options object through four successful
 * parses, so it also shows that nothing carries over from one command to the next. The second runs
 * a table of refused commands, each with fresh options and an empty error, and compares the whole
 * message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/report_runner/RunnerOptions.h"

namespace {

TEST(RunnerOptionsTest, ReadsReportsTeamGameAndPages) {
  SReportRunnerOptions options;
  std::string error;
  ASSERT_TRUE(ParseReportRunnerOptions({"100,101,1", "--team", "7", "--index", "--game", "12", "--combined"},
                                       options, error))
      << error;
  EXPECT_EQ(options.reportIds, (std::vector<int>{100, 101, 1}));
  EXPECT_EQ(options.team, 7u);
  EXPECT_EQ(options.game, 12u);
  EXPECT_TRUE(options.index);
  EXPECT_TRUE(options.combined);

  // Options the command did not name hold their defaults: 0 for a number, the text "0" for
  // periods, false for a switch.
  EXPECT_EQ(options.player, 0u);
  EXPECT_EQ(options.periods, "0");
  EXPECT_FALSE(options.seasonPlayed);

  ASSERT_TRUE(ParseReportRunnerOptions({"401", "--season-played", "--player", "33", "--conference", "2"}, options,
                                       error))
      << error;
  EXPECT_EQ(options.player, 33u);
  EXPECT_EQ(options.conference, 2u);
  EXPECT_TRUE(options.seasonPlayed);

  ASSERT_TRUE(ParseReportRunnerOptions({"605", "--periods", "2,3"}, options, error)) << error;
  EXPECT_EQ(options.periods, "2,3");

  // The object still comes from the earlier parses, so a parser that wrote just the named options
  // would leave team 7, player 33 and all three switches set here.
  ASSERT_TRUE(ParseReportRunnerOptions({"1"}, options, error));
  EXPECT_EQ(options.reportIds, (std::vector<int>{1}));
  EXPECT_EQ(options.team, 0u);
  EXPECT_EQ(options.player, 0u);
  EXPECT_FALSE(options.index || options.combined || options.seasonPlayed);
}

TEST(RunnerOptionsTest, RefusesWhatIsNotACommand) {
  // Report ids are one comma-joined argument, so a separate "2" is unknown. "0" is a bad id, but
  // "-1" is taken as an unknown argument. 4294967296 is 2^32, one past the largest 32-bit unsigned
  // value, and must be refused, not wrapped to 0.
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{}, "no report ids"},
      {{"--index"}, "no report ids"},
      {{"1,,2"}, "not a report id: \"\""},
      {{"1,x"}, "not a report id: \"x\""},
      {{"0"}, "not a report id: \"0\""},
      {{"-1"}, "unknown argument \"-1\""},
      {{"1", "2"}, "unknown argument \"2\""},
      {{"1", "--team"}, "--team needs a positive number"},
      {{"1", "--team", "7x"}, "--team needs a positive number"},
      {{"1", "--game", "4294967296"}, "--game needs a positive number"},
      {{"1", "--print"}, "unknown argument \"--print\""},
      {{"401", "--player"}, "--player needs a positive number"},
      {{"401", "--player", "0"}, "--player needs a positive number"},
      {{"1002", "--conference"}, "--conference needs a positive number"},
      {{"605", "--periods"}, "--periods needs period numbers joined by commas"},
      {{"605", "--periods", "2,x"}, "--periods needs period numbers joined by commas"},
      {{"605", "--periods", "2,,3"}, "--periods needs period numbers joined by commas"},
      {{"605", "--periods", "2) OR (1=1"}, "--periods needs period numbers joined by commas"},
  };
  for (const auto& test : cases) {
    SReportRunnerOptions options;
    std::string error;
    EXPECT_FALSE(ParseReportRunnerOptions(test.arguments, options, error)) << test.error;
    // One side is a std::string, so this compares the text and not the pointers.
    EXPECT_EQ(error, test.error);
  }
}

}  // namespace
