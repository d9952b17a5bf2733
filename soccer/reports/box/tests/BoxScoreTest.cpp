/*
 * Checks the box score pages as whole texts and in fragments. Each test may change the fixture's
 * season with SQL, then exports a report through Write and looks at the page that was saved. Two
 * pages are compared with golden files, and the official box score is derived from the first of
 * them. The other tests look for exact markup, so a change in how cells or rows are written shows
 * up here even when the figures stay the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/reports/print/testing/ReportFixture.h"
#include "platform/text/Text.h"
#include "soccer/reports/box/PoBox.h"
#include "soccer/reports/box/PoShortBox.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "tests/fixtures/socreports/SocReportFixture.h"

namespace {

namespace fs = std::filesystem;

class BoxScoreTest : public socreports_testing::SocReportTest {
 protected:
  // Writes the report and returns its page, read after the report is gone.
  template <class Report>
  std::string Write(int reportID, const std::string& key) {
    {
      Report report(reportID);
      EXPECT_EQ(report.ExportFile(0, TTmID()), 1);
      // The path ties the key to the report id, so a wrong file name fails here before the page is
      // compared.
      EXPECT_EQ(report.GetFilePath(), (m_root.Path() / (key + "_" + std::to_string(m_comp) + ".html")).string());
    }
    return Page(key);
  }
  std::string Box(int reportID = 100) { return Write<CVXSocPOBox>(reportID, reportID == 100 ? "box" : "boxoff"); }
  std::string ShortBox() { return Write<CVXSocPOShortBox>(101, "shbox"); }

  static std::string Golden(const std::string& name) { return testing_support::ReadFile(fs::path(VX_BOX_TEST_DATA) / name); }
  static bool Has(const std::string& page, const std::string& text) { return page.find(text) != std::string::npos; }

  // Visitor and home players by jersey, their pseudo-players "TM".
  uint32_t Home(const std::string& number) const { return m_teams.Home(number); }
  uint32_t Visitor(const std::string& number) const { return m_teams.Visitor(number); }

  reports_testing::ScopedRecordFactory<CVXSocRecordFactory> m_factory;
};

// The visitor's short name as it must look on the page. The raw name holds a tag, an ampersand and
// quotes, so a place that escapes it twice or not at all no longer matches.
constexpr char kVisitorName[] = "&lt;b&gt;&amp;&quot;x&quot;";

TEST_F(BoxScoreTest, BoxScoreIsTheGoldenPage) { EXPECT_EQ(Box(), Golden("box_1.golden.html")); }

TEST_F(BoxScoreTest, OfficialBoxScoreDiffersInTitleAndSignatureRowsAlone) {
  std::string expected = Golden("box_1.golden.html");
  // ReplaceAll returns the number of replacements; exactly 1 proves that the title was found and
  // stands on the page once.
  ASSERT_EQ(platform::ReplaceAll(expected, "\nBox Score\n", "\nBox Score Official\n"), 1);
  const std::string offsides = std::string("<b>Offsides:</b> ") + kVisitorName + " 1, Harbor 3</td>\n</tr>";
  const std::string signature =
      "<tr align=LEFT>\n<td nowrap  align=LEFT valign=TOP><FONT SIZE=2>&nbsp;</td>\n"
      "<td nowrap  align=RIGHT valign=TOP><FONT SIZE=2>_________________________</td>\n</tr>"
      "<tr align=LEFT>\n<td nowrap  align=LEFT valign=TOP><FONT SIZE=2>&nbsp;</td>\n"
      "<td nowrap  align=RIGHT valign=TOP><FONT SIZE=2>Referee Signature</td>\n</tr>";
  // The signature rows are expected right after the offsides row, inside the same table.
  ASSERT_EQ(platform::ReplaceAll(expected, offsides, offsides + signature), 1);
  EXPECT_EQ(Box(102), expected);
}

TEST_F(BoxScoreTest, SubstitutesRowStandsBeforeTheFirstPlayerWhenNobodyStarted) {
  // With no starters left, the substitutes row has to come before the first player instead of
  // between two groups.
  Sql("UPDATE SEASON SET STARTED = 0;");
  std::string page = Box();
  const std::string rule = "<hr/>\n</td>\n</tr>";
  const std::string substitutes =
      "<tr>\n<td nowrap  align=CENTER valign=TOP colspan=7><FONT SIZE=2>--------<b>Substitutes</b>--------</td>\n"
      "</tr><tr>\n<td nowrap  align=LEFT><FONT SIZE=2>G</td>\n";
  // Once a side, right under the headings' rule, the goalkeeper first by his number.
  const size_t visitor = page.find(rule + substitutes);
  // Stops the test if nothing was found: npos + 1 wraps to 0, and the next search would begin at
  // the top of the page.
  ASSERT_NE(visitor, std::string::npos);
  EXPECT_NE(page.find(rule + substitutes, visitor + 1), std::string::npos);
  // The replacement serves to count: two rows in all, so neither side has a second one.
  EXPECT_EQ(platform::ReplaceAll(page, "<b>Substitutes</b>", ""), 2);
}

TEST_F(BoxScoreTest, TeamRowIsAGoalkeeperWhenItKeptGoal) {
  // One save is enough to pass the goalkeepers' conditions, although the row has no minutes and
  // shows 0:00.
  Sql("UPDATE SEASON SET SV = 1 WHERE PLRID = " + std::to_string(Home("TM")) + ";");
  const std::string page = Box();
  // Its first name is the blank the roster keeps for none.
  EXPECT_TRUE(Has(page, "<tr>\n<td nowrap  align=LEFT><FONT SIZE=2>TM</td>\n<td nowrap  align=LEFT><FONT SIZE=2>TEAM,  "
                        "</td>\n<td nowrap  align=RIGHT><FONT SIZE=2>0:00</td>\n"));
  // Still not a player of the players table.
  EXPECT_FALSE(Has(page, "<td nowrap  align=LEFT><FONT SIZE=2></td>\n<td nowrap  align=LEFT><FONT SIZE=2>TM</td>"));
}

TEST_F(BoxScoreTest, MinutesInGoalShowMinutesAndTwoDigitsOfSeconds) {
  // The first half adds 2700 seconds to each value: 2700 + 2407 = 5107, which is 85:07, and 2700 +
  // 2705 = 5405, which is 90:05. The negative value just brings the sum down to 59 seconds, to
  // check a time below one minute.
  const struct {
    int secondHalf;
    const char* shown;
  } cases[] = {{2407, "85:07"}, {2705, "90:05"}, {2759, "90:59"}, {-2641, "0:59"}};
  for (const auto& c : cases) {
    Sql(platform::Format("UPDATE SEASON SET MINUTES = %d WHERE PLRID = %u AND PERIODNUM = 2;", c.secondHalf,
                         Visitor("1")));
    EXPECT_TRUE(Has(Box(), std::string("Stopper, Vic</td>\n<td nowrap  align=RIGHT><FONT SIZE=2>") + c.shown + "</td>"))
        << c.shown;
  }
}

TEST_F(BoxScoreTest, SectionsWithoutRowsAreLeftOut) {
  // Goals and cards are emptied, but SHOOTOUT has to be dropped, because its section depends on
  // the table being there.
  Sql("DELETE FROM GOALS; DELETE FROM CARDS; DROP TABLE SHOOTOUT;");
  const std::string box = Box();
  const std::string shortBox = ShortBox();
  for (const std::string* page : {&box, &shortBox}) {
    EXPECT_FALSE(Has(*page, "Scoring Summary:"));
    EXPECT_FALSE(Has(*page, "Cautions and Ejections:"));
    // The shootout's empty row followed the cards.
    EXPECT_FALSE(Has(*page, "<tr align=LEFT>\n</tr>"));
  }
}

TEST_F(BoxScoreTest, TeamWithoutPlayersHasHeadingsAndRulesAlone) {
  // Without a played row the visitor's queries return nothing, the totals included. The rule under
  // the headings and the rule before the totals then touch, and the offsides count stays blank.
  Sql("UPDATE SEASON SET PLAYED = 0 WHERE PLRID IN (SELECT PLRID FROM ROSTERS WHERE TMID = " +
      std::to_string(m_teams.m_visitor) + ");");
  const std::string page = Box();
  EXPECT_TRUE(Has(page, "<th align=RIGHT><FONT SIZE=2>A</th>\n</tr><tr>\n<td nowrap  align=CENTER valign=CENTER "
                        "colspan=7><FONT SIZE=3><hr/>\n</td>\n</tr><tr>\n<td nowrap  align=CENTER valign=CENTER "
                        "colspan=7><FONT SIZE=3><hr/>\n</td>\n</tr></table>\n"));
  EXPECT_TRUE(Has(page, std::string("<b>Offsides:</b> ") + kVisitorName + " , Harbor 3"));
}

TEST_F(BoxScoreTest, UnwritableFolderWritesNoPageAndShowsNothing) {
  // The report folder is pointed at a directory that does not exist, so ExportFile has to return 0
  // and leave the prompt without texts.
  socreports_testing::SelectFixtureGame(m_comp, kSeason, (m_root.Path() / "missing").string());
  CVXSocPOBox box(100);
  EXPECT_EQ(box.ExportFile(0, TTmID()), 0);
  CVXSocPOShortBox shortBox(101);
  EXPECT_EQ(shortBox.ExportFile(1, TTmID()), 0);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

// The players of a shots or saves line in the order the query gave them are
// put in name order, so pages compare whatever that order was.
std::string SortShotsAndSaves(std::string page) {
  for (const char* line : {"<b>Shots:</b> ", "<b>Saves:</b> "}) {
    const size_t start = page.find(line);
    // A page without the line is left as it is.
    if (start == std::string::npos) continue;
    const size_t end = page.find("</td>", start);
    // Handles the bracketed list of each team within the cell. A team without players has no
    // brackets, and the loop ends when the next one lies beyond the cell or is not found.
    for (size_t open = page.find('(', start); open < end; open = page.find('(', open + 1)) {
      const size_t close = page.find(')', open);
      platform::StringArray players = platform::Split(page.substr(open + 1, close - open - 1), ',');
      for (std::string& player : players) player = platform::Trim(player);
      std::sort(players.begin(), players.end());
      // The entries are only reordered and joined with the same comma and blank, so the length
      // stays the same and the end found earlier remains valid.
      page.replace(open + 1, close - open - 1, platform::Join(players, ", "));
    }
  }
  return page;
}

TEST_F(BoxScoreTest, ShortBoxIsTheGoldenPage) {
  // Both pages are sorted, since the order in the golden file is no more binding than the one the
  // query returns.
  EXPECT_EQ(SortShotsAndSaves(ShortBox()), SortShotsAndSaves(Golden("shbox_1.golden.html")));
}

TEST_F(BoxScoreTest, ShortBoxCountsAGoalkeeperWithAShotUnderShotsAlone) {
  // Clears the shots of the visitor's other players and gives number 1 a single shot, so he must
  // be the only name in the shots list and be missing from the saves.
  Sql(platform::Format("UPDATE SEASON SET SNOG = 0, SOG = 0, POST = 0, CROSSBAR = 0 WHERE PLRID <> %u AND PLRID IN "
                       "(SELECT PLRID FROM ROSTERS WHERE TMID = %u);"
                       "UPDATE SEASON SET SNOG = 1 WHERE PLRID = %u AND PERIODNUM = 1;",
                       Visitor("1"), m_teams.m_visitor, Visitor("1")));
  const std::string page = ShortBox();
  EXPECT_TRUE(Has(page, std::string("<b>Shots:</b> <i>") + kVisitorName + "</i> 1 (Stopper 1), <i>Harbor</i> 10 ("));
  // The team without saves keeps the blank before the comma.
  EXPECT_TRUE(Has(page, std::string("<b>Saves:</b> <i>") + kVisitorName + "</i> 0 , <i>Harbor</i> 3 (Keeper 3)"));
}

TEST_F(BoxScoreTest, NotesTableOnlyForNotes) {
  Sql("UPDATE COMPETITIONS SET NOTES = NULL;");
  // The referees' table (with the offsides in the box score) stands right before the footer.
  const std::string footer = "</td>\n</tr></table>\n<br/>\n<br/>\n<center>";
  // The last text of the referees' table is directly followed by the footer, which leaves no room
  // for a notes table, not even an empty one.
  EXPECT_TRUE(Has(Box(), "Harbor 3" + footer));
  EXPECT_TRUE(Has(ShortBox(), "Kim O&#39;Hara" + footer));
  CVXSocCompRec game(m_comp);
  // The text mixes a bare LF with a CR LF pair; both must come out as one line break each.
  ASSERT_EQ(game.SetGameNotes("a\nb\r\nc"), 1);
  for (const std::string& page : {Box(), ShortBox()})
    EXPECT_TRUE(Has(page, "<br/>\n<table border=0 width=95% CELLPADDING = 0 CELLSPACING = 0><tr align=LEFT>\n"
                          "<td  align=LEFT valign=TOP><FONT SIZE=2>a<BR>b<BR>c</td>\n</tr></table>\n"));
}

}  // namespace
