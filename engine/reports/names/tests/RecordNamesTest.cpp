/*
 * Checks the generated file names, the game texts and the links page against a season the fixture
 * fills through the engine's own records. Each test adds its teams and games first and then
 * compares exact strings, so a change in spacing, escaping or order shows up here. The links page
 * is also checked for how often it reads the season and for when it prompts the user. The last
 * test needs no season and calls the cell helpers directly.
 */
#include <gtest/gtest.h>

#include "engine/reports/StringGeneratorHTML.h"
#include "engine/reports/names/tests/RecordNamesFixture.h"

namespace teams_testing {
namespace {

TEST_F(RecordNamesTest, GeneratedFileNameOfAGame) {
  const CTavrixDBCompRec game = Game(Team("Eagles", "123"), Team("Hawks", "456"), 2012, 9, 15, 19);
  // The parts are the sport code set by the fixture, the home and visitor codes, the date as
  // month, day and year, the gender letter and the number within the day.
  EXPECT_EQ(record_names::AutoGenFileName(game.GetAutoNumber()), "SO_123_456_09152012_M_1");
  EXPECT_EQ(record_names::AutoGenFileName(0), "");
  EXPECT_EQ(record_names::AutoGenFileName(0xFFFFFFFF), "");
  EXPECT_EQ(record_names::AutoGenFileName(999), "");
  EXPECT_EQ(record_names::OpenGameAutoGenFileName(), "");
}

// Shows which identifier each side of the name gets. In the first row the home college id 55
// switches both sides to college ids, so the visitor becomes 0 although it has the code 456. In
// the third row the home college 1718 alone does not do that, and the team codes are used. A blank
// code gives 0.
TEST_F(RecordNamesTest, CollegeIdsAndTeamCodesInTheFileName) {
  struct Case {
    std::string homeCode;
    int32_t homeCollege;
    std::string visitorCode;
    int32_t visitorCollege;
    int gender;
    std::string expected;
  };
  const Case cases[] = {
      {"123", 55, "456", 0, 0, "SO_55_0_"},
      {"123", 1718, " 99999 ", 77, 1, "SO_1718_77_"},  // the visitor's college id counts
      {"123", 1718, " 99999 ", 0, 1, "SO_123_0_"},
      {"  ", 0, "A-b_9", 0, 0, "SO_0_A-b_9_"},
      {"../x y", 0, "<\\'>", 4, 0, "SO_0_4_"},
  };
  int day = 1;
  for (const Case& c : cases) {
    const uint32_t home = Team("Home", c.homeCode, c.homeCollege, c.gender);
    const uint32_t visitor = Team("Away", c.visitorCode, c.visitorCollege);
    // Each case plays on a day of its own, so the number at the end stays 1.
    const CTavrixDBCompRec game = Game(home, visitor, 2013, 3, day++, 15);
    const std::string name = record_names::AutoGenFileName(game.GetAutoNumber());
    EXPECT_EQ(name.substr(0, c.expected.size()), c.expected) << name;
    // Only the home team is given the case's gender, so the letter has to follow the home team.
    EXPECT_EQ(name.substr(name.size() - 4), c.gender ? "_W_1" : "_M_1") << name;
  }
  const CTavrixDBCompRec reduced = Game(Team("Home", "../x y"), Team("Away", "9"), 2013, 4, 1, 15);
  // Characters outside the permitted set are dropped rather than replaced: "../x y" shrinks to
  // "xy". The "A-b_9" case above shows that hyphen and underscore are kept.
  EXPECT_EQ(record_names::AutoGenFileName(reduced.GetAutoNumber()), "SO_xy_9_04012013_M_1");
}

TEST_F(RecordNamesTest, GamesOfOneDayAreNumbered) {
  const uint32_t eagles = Team("Eagles", "E");
  const uint32_t hawks = Team("Hawks", "H");
  // The late game is added before the early one, so numbers that followed the order of entry would
  // fail.
  const CTavrixDBCompRec late = Game(eagles, hawks, 2012, 9, 15, 19);
  const CTavrixDBCompRec early = Game(eagles, hawks, 2012, 9, 15, 11);
  const CTavrixDBCompRec swapped = Game(hawks, eagles, 2012, 9, 15, 15);
  const CTavrixDBCompRec nextDay = Game(eagles, hawks, 2012, 9, 16, 11);
  EXPECT_EQ(record_names::AutoGenFileName(early.GetAutoNumber()), "SO_E_H_09152012_M_1");
  EXPECT_EQ(record_names::AutoGenFileName(late.GetAutoNumber()), "SO_E_H_09152012_M_2");
  // The count runs per home and visitor pairing: the 15:00 game with the sides swapped is number
  // 1, and it does not push the 19:00 game past 2.
  EXPECT_EQ(record_names::AutoGenFileName(swapped.GetAutoNumber()), "SO_H_E_09152012_M_1");
  EXPECT_EQ(record_names::AutoGenFileName(nextDay.GetAutoNumber()), "SO_E_H_09162012_M_1");

  m_game.m_season = kSeason;
  // With the late game open, the name must carry the same number 2 as the lookup by id.
  m_game.m_comp = TCompID(late.GetAutoNumber());
  InstallOpenGame();
  EXPECT_EQ(record_names::OpenGameAutoGenFileName(), "SO_E_H_09152012_M_2");
}

TEST_F(RecordNamesTest, TheLinksPageReadsTheSeasonOnceAndNumbersTheGamesOfADay) {
  const uint32_t eagles = Team("Eagles", "E");
  const uint32_t hawks = Team("Hawks", "H");
  Game(eagles, hawks, 2012, 9, 15, 19);
  Game(eagles, hawks, 2012, 9, 15, 11);
  Game(hawks, eagles, 2012, 9, 16, 11);
  const std::string page = webcast_links::BuildPage(0);
  // Naming every row must not read the season's games again; the list already read for the page is
  // reused.
  EXPECT_EQ(Factory().m_made, 1);
  // Each row shows the start time and then the link: the early game is the first of its day.
  const size_t positions[] = {page.find("11:00 AM"), page.find("SO_E_H_09152012_M_1.html"), page.find("07:00 PM"),
                              page.find("SO_E_H_09152012_M_2.html"), page.find("SO_H_E_09162012_M_1.html")};
  // A text that is not found has the position npos, the largest value, so it fails as the left
  // side of a comparison. The last position is never on the left, which is why it gets its own
  // check after the loop.
  for (size_t i = 1; i < std::size(positions); ++i) {
    EXPECT_LT(positions[i - 1], positions[i]) << i;
  }
  EXPECT_NE(positions[4], std::string::npos);
}

// Covers the wording by state. A game under way at 0-0 still shows its start time. Period scores
// are summed, so 2-0 and 1-1 give 3-1, and the winner comes first with its score first, even when
// it is the visitor. Win-loss records are trimmed, and in the fourth case one record without the
// other is left out.
TEST_F(RecordNamesTest, GameTexts) {
  const uint32_t home = Team("A&M");
  const uint32_t visitor = Team("O'Hare");
  struct Case {
    uint8_t status;
    std::vector<std::pair<int, int>> scores;  // home, visitor per period
    std::string homeRecord;
    std::string visitorRecord;
    std::string expected;
  };
  const Case cases[] = {
      {CS_NOT_STARTED, {}, "", "", "O&#39;Hare at A&amp;M \r07:00 PM"},
      {CS_INCOMPLETE, {{0, 0}}, "5-3", "2-6", "O&#39;Hare at A&amp;M \r07:00 PM"},
      {CS_COMPLETE, {{2, 0}, {1, 1}}, " 5-3 ", "2-6", "<b>A&amp;M (5-3) </b>def O&#39;Hare (2-6) \r 3-1"},
      {CS_INCOMPLETE, {{0, 1}}, "5-3", "", "<b>O&#39;Hare </b>def A&amp;M \r 1-0"},
      {CS_COMPLETE, {{1, 2}, {1, 0}}, "", "", "A&amp;M ties O&#39;Hare \r 2-2"},
      {CS_COMPLETE, {}, "", "", "A&amp;M ties O&#39;Hare \r 0-0"},
  };
  int day = 1;
  for (const Case& c : cases) {
    CTavrixDBCompRec game = Game(home, visitor, 2012, 10, day++, 19, c.status);
    int period = 1;
    for (const auto& [homeScore, visitorScore] : c.scores) {
      // The record takes the visitor's score before the home score, the reverse of the pairs in
      // the table above.
      CTavrixDBPeriodScoreRec(static_cast<int32_t>(game.GetAutoNumber()), period++,
                              static_cast<uint8_t>(visitorScore), static_cast<uint8_t>(homeScore))
          .AddRecord();
    }
    // Set on the object without saving it, so the text has to come from the record handed in.
    game.SetHomeRecord(c.homeRecord);
    game.SetVisitorRecord(c.visitorRecord);
    EXPECT_EQ(record_names::GameString(game), c.expected);
  }
}

TEST_F(RecordNamesTest, TheLinksPageWithoutWebcastsSaysSoWhenAsked) {
  Game(Team("Eagles"), Team("Hawks"), 2012, 9, 15, 19, CS_NOT_STARTED, {}, 0);
  const std::string page = webcast_links::BuildPage(0);
  EXPECT_NE(page.find("<B>\r\nFall &#39;24 Webcast Links\r\n</B><BR><BR>\r\n"), std::string::npos);
  EXPECT_EQ(page.find("webcast</a>"), std::string::npos);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  // The flag adds the message but must leave the page text unchanged.
  EXPECT_EQ(webcast_links::BuildPage(1), page);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{
                                   "No competitions had the Webcast property configured.  Select the Games option in "
                                   "the Configure menu and set the Webcast property."}));
  GTavrixSeasonDBClient::CloseSeason();
  EXPECT_EQ(webcast_links::BuildPage(1), "");
}

// A missing generator gives an empty string instead of a bare text. The bold cell also shows that
// a row span of 1 is left out of the tag while a column span of 4 is written.
TEST(RecordNamesCells, CellsNeedAGenerator) {
  const CTavrixStringGeneratorHTML html;
  EXPECT_EQ(webcast_links::Cell(nullptr, "x", "LEFT"), "");
  EXPECT_EQ(webcast_links::TableHeading(nullptr, "x", "LEFT"), "");
  EXPECT_EQ(webcast_links::BoldCell(nullptr, "x", "LEFT", 1, 1), "");
  EXPECT_EQ(webcast_links::TableHeading(&html, "Link", "CENTER"),
            "<th align=CENTER><FONT SIZE=2>Link</th>\n");
  EXPECT_EQ(webcast_links::BoldCell(&html, "May", "LEFT", 1, 4),
            "<td nowrap  align=LEFT valign=TOP colspan=4><FONT SIZE=2><b>May</b></td>\n");
}

}  // namespace
}  // namespace teams_testing
