/*
 * Checks the report catalogue's answers for each report id, then the roster page that its report
 * writes to disk. The first test asks the catalogue alone. The RosterTest cases share a
 * constructor that points the output at a temporary folder and creates team 7; each adds the
 * players it needs, exports, and reads the file back or checks that none could be written. Players
 * must be stored before the export.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/reports/print/PORosters.h"
#include "engine/reports/print/ReportFactory.h"
#include "engine/reports/print/testing/ReportFixture.h"

namespace {

namespace fs = std::filesystem;

// Id 1 is the known report and id 2 stands for an unknown one. A file name is stem, team suffix,
// ".html": team 7 gives "roster_7.html", while teams 0 and -1 add no suffix.
TEST(ReportCatalogueTest, KnowsTheRosterAlone) {
  CTavrixPOReportFactory catalogue;
  EXPECT_EQ(catalogue.GetReportFileName(1, 0, -1, ""), "roster.html");
  EXPECT_EQ(catalogue.GetReportFileName(1, 7, -1, ""), "roster_7.html");
  EXPECT_EQ(catalogue.GetReportFileName(1, -1, 3, "x"), "roster.html");
  EXPECT_EQ(catalogue.GetReportFileName(2, 0, -1, ""), "");
  // An unknown id has no stem, yet a team number still gets its suffix, so a non-empty file name
  // does not prove that the report exists.
  EXPECT_EQ(catalogue.GetReportFileName(2, 12, -1, ""), "_12.html");
  EXPECT_EQ(catalogue.GetReportTitleName(1), "Roster");
  EXPECT_EQ(catalogue.GetReportShortName(1), "Roster");
  EXPECT_EQ(catalogue.GetReportTitleName(2), "");
  EXPECT_EQ(catalogue.GetReportShortName(2), "");
  EXPECT_EQ(catalogue.GetReportGenre(1), 1);
  // The genre is 1 even for an unknown id, so it cannot tell whether a report exists.
  EXPECT_EQ(catalogue.GetReportGenre(57), 1);
  EXPECT_EQ(catalogue.GetGenreName(1), "");
  // One group, "Common", holding the roster only.
  EXPECT_EQ(catalogue.GetReportFilterMin(1), 1);
  // The upper bound is one past the last id: the group covers ids from 1 up to but not including
  // 2.
  EXPECT_EQ(catalogue.GetReportFilterMax(1), 2);
  EXPECT_EQ(catalogue.GetReportFilterName(1), "Common");
  EXPECT_EQ(catalogue.GetReportFilterMin(2), -1);
  EXPECT_EQ(catalogue.GetReportFilterMax(2), -1);
  EXPECT_EQ(catalogue.GetReportFilterName(2), "");
  EXPECT_EQ(catalogue.IsInGameReport(1), 0);
  EXPECT_EQ(catalogue.IsPlayByPlayReport(1), 0);
  EXPECT_EQ(catalogue.IsConfReport(1), 0);
  EXPECT_EQ(catalogue.GetFirstBoxReport(), -1);
  EXPECT_EQ(catalogue.GetBoxReportCount(), 0);
  EXPECT_EQ(catalogue.GetBoxHeader("ABC"), "");
  BOXINFO box;
  EXPECT_EQ(catalogue.GetBoxCells(&box.compRec, &box, 7), "");

  // The caller owns the new report. The cast is asserted because the lines below dereference the
  // pointer.
  const std::unique_ptr<CTavrixPrint> roster(catalogue.CreateNewReport(1));
  ASSERT_NE(dynamic_cast<CTavrixPORosters*>(roster.get()), nullptr);
  EXPECT_EQ(roster->GetReportID(), 1);
  // The report object itself has no title; "Roster" comes from the catalogue.
  EXPECT_EQ(roster->GetReportTitleName(), "");
  EXPECT_EQ(catalogue.CreateNewReport(2), nullptr);
}

class RosterTest : public reports_testing::ReportTest {
 protected:
  // Teams are added until the id reaches 7, because the pages are looked up under that number. The
  // check after the loop catches ids that jump past it.
  RosterTest() {
    m_settings.PoSetTargetFolder(m_root.Path().string(), "");
    CTavrixDBTeamRec team = AddTeam("ZZZ");
    while (team.m_ulTmID < kTeam) team = AddTeam("ZZZ");
    EXPECT_EQ(team.m_ulTmID, kTeam);
    // Markup characters in the name show whether the page escapes them; the empty roster test
    // looks for the escaped form.
    team.m_sTeamShort = "<b>&\"x\"";
    EXPECT_EQ(team.SetRecord(), 1);
  }

  // Builds the record in memory only; the caller stores it with AddRecord. The eight arguments are
  // all strings, so two swapped ones still compile.
  static CTavrixDBPlayerRec Player(const std::string& number, const std::string& last, const std::string& first,
                                   const std::string& year, const std::string& position, const std::string& height,
                                   const std::string& weight, const std::string& town) {
    CTavrixDBPlayerRec player;
    player.m_lTmID = kTeam;
    player.m_sNumber = number;
    player.m_sLastName = last;
    player.m_sFirstName = first;
    player.m_sYear = year;
    player.m_sPosition = position;
    player.m_sHeight = height;
    player.m_sWeight = weight;
    player.m_sHometown = town;
    return player;
  }

  // Writes the team's roster; its page is the file of the catalogue's name.
  std::string Roster(uint32_t team) {
    // The catalogue is a temporary, gone before the export runs, so the report must work without
    // it.
    std::unique_ptr<CTavrixPrint> report(CTavrixPOReportFactory().CreateNewReport(1));
    EXPECT_EQ(report->ExportFile(0, TTmID(team)), 1);
    EXPECT_EQ(report->GetFilePath(), "");  // the roster keeps no path
    return ReadFile(m_root.Path() / ("roster_" + std::to_string(team) + ".html"));
  }

  static constexpr uint32_t kTeam = 7;
};

TEST_F(RosterTest, ListsTheActivePlayersByJerseyWithoutTheTeamPlayer) {
  // Jersey 10 is stored before 7, and as text "10" also sorts before "7", so neither order matches
  // the numeric one. The ampersand, the apostrophe and the umlaut test how text is written.
  CTavrixDBPlayerRec adams = Player("10", "Adams", "Bo", "Sr", "F", "6-0", "180", "Lake & Pines");
  ASSERT_EQ(adams.AddRecord(), 1);
  CTavrixDBPlayerRec oneil = Player("7", "O'Neil", "Jörg", "Fr", "MF", "5-9", "160", "Ann Arbor");
  ASSERT_EQ(oneil.AddRecord(), 1);
  // Inactive, and therefore not expected on the page. The player added last is active but belongs
  // to another team.
  CTavrixDBPlayerRec gone = Player("3", "Gone", "Al", "Jr", "D", "", "", "");
  gone.m_bPlrActive = 0;
  ASSERT_EQ(gone.AddRecord(), 1);
  AddPlayer(m_home, "1", "Other");

  // The whole page is compared, so an intended change of markup needs the golden file changed too.
  EXPECT_EQ(Roster(kTeam), ReadFile(fs::path(VX_PRINT_TEST_DATA) / "roster_7.golden.html"));
}

TEST_F(RosterTest, EmptyRosterKeepsTheTeamRowTheHeadingsAndTheRule) {
  const std::string page = Roster(kTeam);
  const std::string rule =
      "<tr>\n<td nowrap  align=CENTER valign=CENTER colspan=6><FONT SIZE=3><hr/>\n</td>\n</tr></table>\n<br/>\n";
  EXPECT_NE(page.find("<b>&lt;b&gt;&amp;&quot;x&quot;</b></td>\n</tr><tr>\n"), std::string::npos);
  // The rule follows the headings directly, which shows that no player row stands between them.
  EXPECT_NE(page.find("<b>Home Town</b></td>\n</tr>" + rule), std::string::npos);
}

TEST_F(RosterTest, UnwritableFolderGivesNoReport) {
  // This folder is never created, so the page cannot be opened for writing. The return value 0 is
  // the only sign of failure: no prompt may appear.
  m_settings.PoSetTargetFolder((m_root.Path() / "missing").string(), "");
  CTavrixPORosters report(1);
  EXPECT_EQ(report.ExportFile(0, TTmID(kTeam)), 0);
  EXPECT_EQ(report.ExportFile(1, TTmID(kTeam)), 0);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(RosterTest, EngineRecordFactoryHandsOutTheEngineCatalogue) {
  const std::unique_ptr<CTavrixPOReportFactory> catalogue(GTavrixDBRecordFactoryClient::NewPOReportFactoryRecord());
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(catalogue->GetReportTitleName(1), "Roster");
}

}  // namespace
