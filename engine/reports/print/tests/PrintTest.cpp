/*
 * Checks the report writer around its tables: the generator and team set by ExportFile, output
 * paths, the list of games covered, the choice of a player, the title block and page header, cell
 * and number formatting, and the calls to the main window. Tests commonly put values into the
 * working set through m_settings, call m_report, and compare its answer or the page it wrote.
 * Pages pass through TestReport::Written, which sets up the generator, opens a file, runs the
 * given calls, closes the file and reads it back. Settings and the exported team persist within a
 * test, so the order of its steps matters.
 */
#include "engine/reports/print/Print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/codec/Base64.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/print/ReportFactory.h"
#include "engine/reports/print/ReportPlayerChooser.h"
#include "engine/reports/print/testing/ReportFixture.h"
#include "platform/error/Exception.h"
#include "platform/settings/IniFile.h"

namespace {

namespace fs = std::filesystem;

// A report that opens up the writer's protected members.
class TestReport : public CTavrixPrint {
 public:
  using CTavrixPrint::CTavrixPrint;
  using CTavrixPrint::AddCell;
  using CTavrixPrint::ExtractLeadingZero;
  using CTavrixPrint::FormatString;
  using CTavrixPrint::GetCompIDString;
  using CTavrixPrint::GetDirectoryPath;
  using CTavrixPrint::m_File;
  using CTavrixPrint::m_pGenerator;
  using CTavrixPrint::m_plridPlayer;
  using CTavrixPrint::m_tmidTeam;
  using CTavrixPrint::PrintReport;
  using CTavrixPrint::PrintReportHeader;
  using CTavrixPrint::PrintUserTitles;
  using CTavrixPrint::ReportFooter;

  // This name turns up in the page head, as the title of the player dialog and, when enabled, in a
  // line below the titles.
  std::string GetReportTitleName() override { return "Box Score"; }
  std::string GetSportsMetaName() override { return "Soccer"; }

  // What the writer calls put into a file of its own.
  template <class Writing>
  std::string Written(const fs::path& file, Writing writing) {
    // The HTML generator has to exist before the writers run. EXPECT is used because ASSERT
    // compiles only in functions that return void.
    EXPECT_EQ(ExportFile(0, TTmID()), 1);
    EXPECT_EQ(m_File.Create(file.string()), 1);
    writing();
    // Closing pushes buffered output to disk, so it must come before the file is read.
    m_File.Close();
    return testing_support::ReadFile(file);
  }
};

// A catalogue whose report 100 is about one game.
class InGameCatalogue : public CTavrixPOReportFactory {
 public:
  int IsInGameReport(uint32_t reportID) override { return reportID == 100; }
};

// Answers the player dialog from the script and keeps what it was shown.
class ScriptedChooser : public ITavrixReportPlayerChooser {
 public:
  // Install returns the chooser that was active before; the destructor puts it back, so the script
  // applies only during this object's lifetime.
  ScriptedChooser() : m_previous(Install(this)) {}
  ~ScriptedChooser() override { Install(m_previous); }
  // A copy would put the previous chooser back on its own destruction, while the original was
  // still in use.
  ScriptedChooser(const ScriptedChooser&) = delete;
  ScriptedChooser& operator=(const ScriptedChooser&) = delete;

  TPlrID SelectPlayer(const std::vector<CTavrixDBPlayerRec>& players, const std::string& title) override {
    // Only the latest call's list is kept.
    m_numbers.clear();
    for (const CTavrixDBPlayerRec& player : players) m_numbers.push_back(player.m_sNumber);
    m_title = title;
    return m_answer;
  }

  // Left at its default, this answer counts as a cancelled dialog.
  TPlrID m_answer;
  std::vector<std::string> m_numbers;
  std::string m_title;

 private:
  ITavrixReportPlayerChooser* m_previous;
};

class PrintTest : public reports_testing::ReportTest {
 protected:
  // A text of the working set as the profile file holds it.
  std::string Stored(const std::string& key) const {
    // A key missing from the file gives "<absent>", which tells it apart from a key stored with an
    // empty value.
    return platform::IniFile(m_root.Path() / "Tavrix Soccer.ini").GetString("PoCollections", key, "<absent>");
  }
  fs::path OutputFile() const { return m_root.Path() / "page.html"; }

  TestReport m_report{1};
};

// A nonzero format is refused with 0 and leaves no generator, yet the valid team 5 is stored. The
// ids 0 and 0xFFFFFFFF are invalid, so the later calls succeed and team 5 stays.
TEST_F(PrintTest, ExportFileMakesAGeneratorForHtmlOnlyAndKeepsTheTeamOnAnInvalidOne) {
  EXPECT_EQ(m_report.ExportFile(1, TTmID(5)), 0);
  EXPECT_EQ(m_report.m_pGenerator, nullptr);
  EXPECT_EQ(m_report.m_tmidTeam, TTmID(5));
  for (const uint32_t invalid : {0u, 0xFFFFFFFFu}) {
    EXPECT_EQ(m_report.ExportFile(0, TTmID(invalid)), 1);
    EXPECT_NE(m_report.m_pGenerator, nullptr);
    EXPECT_EQ(m_report.m_tmidTeam, TTmID(5));
  }
}

TEST_F(PrintTest, DirectoryPathPutsOneSeparatorBetweenFolderAndName) {
  const std::string out = (m_root.Path() / "out").string();
  const struct {
    std::string folder;
    // A folder with or without its trailing slash gives the same path; an empty folder gives the
    // bare name, with no slash in front.
    std::string path;
  } cases[] = {{out, out + "/roster.html"}, {out + "/", out + "/roster.html"}, {"", "roster.html"}};
  for (const auto& c : cases) {
    m_settings.PoSetTargetFolder(c.folder, "");
    EXPECT_EQ(m_report.GetDirectoryPath("roster.html"), c.path) << c.folder;
  }
}

TEST_F(PrintTest, CompetitionListOfTheWorkingSet) {
  const uint32_t first = AddGame().GetAutoNumber();
  const uint32_t second = AddGame().GetAutoNumber();
  // With no games selected the list is "0" and not an empty text.
  EXPECT_EQ(m_report.GetCompIDString(), "0");

  // No game has the id 9999; it shows how the list treats an unknown id.
  m_settings.PoSetSelCompIdArray({first, second, 9999}, "");
  const std::string all = platform::Format("%u,%u,9999", first, second);
  EXPECT_EQ(m_report.GetCompIDString(), all);
  // Conference reports of a team cover only its games; an id without a game stays.
  const uint32_t elsewhere = AddTeam("OUT").m_ulTmID;
  m_report.ExportFile(0, TTmID(elsewhere));
  // No report group is selected yet, so the team does not narrow the list, although it plays in
  // neither game.
  EXPECT_EQ(m_report.GetCompIDString(), all);
  const uint32_t conference = 2;
  m_settings.PoSetSelReportGroup(&conference, "");
  // With group 2 selected, the two games of other teams drop out and only the id without a game
  // remains.
  EXPECT_EQ(m_report.GetCompIDString(), "9999");
  // The visitor plays in both games, so the full list comes back under the same group.
  m_report.ExportFile(0, TTmID(m_visitor));
  EXPECT_EQ(m_report.GetCompIDString(), all);

  // A report about one game covers the working set's "Competition".
  reports_testing::ScopedRecordFactory<reports_testing::CatalogueRecordFactory<InGameCatalogue>> catalogue;
  m_settings.PoSetSelComp(&second, "");
  // The catalogue installed above knows report 100 as one about a single game, so it answers with
  // the selected game; m_report has id 1 and keeps using the list.
  TestReport game(100);
  EXPECT_EQ(game.GetCompIDString(), std::to_string(second));
  EXPECT_EQ(m_report.GetCompIDString(), all);
}

TEST_F(PrintTest, InitializeFromInGamePointsTheWorkingSetAtTheOpenGame) {
  // The folder and titles get known values first, so that the checks below can tell what the call
  // replaces from what it leaves alone.
  m_settings.PoSetTargetFolder("/elsewhere", "");
  m_settings.PoSetTitles({"Fall", "Cup", "Final"}, "");
  m_game.m_season = kSeason;
  m_game.m_comp = TCompID(AddGame().GetAutoNumber());
  InstallOpenGame();

  // The argument decides about the target folder: 0 keeps "/elsewhere", 1 replaces it with the
  // common application folder. The game, the one-entry game list and the season come from the open
  // game, and the titles are blanked.
  m_report.InitializeFromInGame(0);
  uint32_t comp = 0;
  EXPECT_TRUE(m_settings.PoGetSelComp(&comp, ""));
  EXPECT_EQ(comp, m_game.m_comp.GetValue());
  std::string text;
  m_settings.PoGetSelCompIdArray(text, "");
  EXPECT_EQ(text, std::to_string(comp));
  m_settings.PoGetSelSeason(text, "");
  EXPECT_EQ(text, kSeason);
  for (const char* key : {"Title1", "Title2", "Title3"}) EXPECT_EQ(Stored(key), "") << key;  // a blank, read trimmed
  m_settings.PoGetTargetFolder(text, "");
  EXPECT_EQ(text, "/elsewhere");

  m_report.InitializeFromInGame(1);
  m_settings.PoGetTargetFolder(text, "");
  EXPECT_EQ(text, GTavrixNameGenerator::GetCommonTavrixAppPath().string());
}

TEST_F(PrintTest, PlayerForReportIsChosenAmongTheTeamsActivePlayers) {
  const TPlrID zed(AddPlayer(m_home, "9", "Zed").GetAutoNumber());
  AddPlayer(m_home, "2", "Amy");
  // The record is filled in by hand so that it can be inactive; number 5 must then be missing from
  // the list offered.
  CTavrixDBPlayerRec gone;
  gone.m_lTmID = static_cast<int32_t>(m_home);
  gone.m_sNumber = "5";
  gone.m_sLastName = "Gone";
  gone.m_bPlrActive = 0;
  ASSERT_EQ(gone.AddRecord(), 1);
  m_report.ExportFile(0, TTmID(m_home));
  EXPECT_EQ(m_report.GetPlayerForReport(), 0);  // no dialog: cancelled

  ScriptedChooser chooser;
  chooser.m_answer = zed;
  EXPECT_EQ(m_report.GetPlayerForReport(), 1);
  EXPECT_EQ(m_report.m_plridPlayer, zed);
  // Numbers come back padded to two characters and in ascending order, and the team's
  // pseudo-player "TM" is offered as well.
  EXPECT_EQ(chooser.m_numbers, (std::vector<std::string>{" 2", " 9", "TM"}));
  EXPECT_EQ(chooser.m_title, "Box Score");

  // Cancelling also clears the player chosen before; it does not merely return 0.
  chooser.m_answer = TPlrID();
  EXPECT_EQ(m_report.GetPlayerForReport(), 0);
  EXPECT_EQ(m_report.m_plridPlayer, TPlrID());
  // The id 0xFFFFFFFF leaves the report without a player, while a real id is stored.
  m_report.SetPlayerForReport(TPlrID(0xFFFFFFFF));
  EXPECT_EQ(m_report.m_plridPlayer, TPlrID());
  m_report.SetPlayerForReport(zed);
  EXPECT_EQ(m_report.m_plridPlayer, zed);
}

// The title block up to the first title's row.
std::string TitleBlockStart(const std::string& logoCell) {
  // The logo cell, or nothing when the logo is off, stands before the cell whose inner table holds
  // the titles.
  return "<center>\n<table border=0 CELLPADDING = 0 CELLSPACING = 0><tr>\n" + logoCell +
         "<td nowrap ><FONT SIZE=2><table border=0 CELLPADDING = 0 CELLSPACING = 0>";
}

std::string TitleRow(const std::string& title) {
  return "<tr>\n<td nowrap  align=CENTER valign=TOP><FONT SIZE=2><b>" + title + "</b></td>\n</tr>";
}

TEST_F(PrintTest, TitleBlockHoldsTheEscapedTitlesWithTheLogoWhenEnabled) {
  m_settings.PoSetTitles({"Fall <Cup> & \"More\"", "Second", "O'Neil Field"}, "");
  const std::string titles = TitleRow("Fall &lt;Cup&gt; &amp; &quot;More&quot;") + TitleRow("Second") +
                             TitleRow("O&#39;Neil Field") + "</table>\n</table>\n</center>\n";
  // Writes the page anew on each call, so one test can compare the block under changing settings.
  const auto block = [&] { return m_report.Written(OutputFile(), [&] { m_report.PrintUserTitles(); }); };
  EXPECT_EQ(block(), TitleBlockStart("") + titles);

  // Enabled without a logo file: an empty cell beside the titles.
  m_settings.PoSetImageEnabled(1, "");
  // Nothing is created at this path. The picture's data comes from the encoded image file, which
  // does not exist yet either, so the logo cell stays empty but still spans the three title rows.
  m_settings.PoSetImageFilePath((m_root.Path() / "pictures" / "crest.png").string(), "");
  const std::string logoStart = "<td nowrap  align=CENTER valign=TOP rowspan=3><FONT SIZE=2><b>";
  EXPECT_EQ(block(), TitleBlockStart(logoStart + "</b></td>\n") + titles);

  // The logo file holds the image as Base64 lines; its line feeds go.
  const fs::path image = m_root.Path() / "crest.bin";
  // 60 bytes become 80 Base64 characters, which the encoder breaks into lines; the assertion below
  // makes sure that there is a line feed to remove.
  testing_support::WriteFile(image, std::string(60, '\xff'));
  fs::create_directories(GTavrixNameGenerator::GetEncodedImagePath().parent_path());
  ASSERT_EQ(CTavrixBase64::EncodeFile(image.c_str(), GTavrixNameGenerator::GetEncodedImagePath().c_str()), 0u);
  std::string encoded = ReadFile(GTavrixNameGenerator::GetEncodedImagePath());
  ASSERT_NE(encoded.find('\n'), std::string::npos);
  std::erase(encoded, '\n');
  EXPECT_EQ(block(), TitleBlockStart(logoStart + "<image src=\"data:image/png;base64," + encoded +
                                     "\" style=\"padding-right: 20px\" ></b></td>\n") +
                         titles);
}

TEST_F(PrintTest, ReportHeaderWritesTheReportNameWhenAskedFor) {
  const CTavrixStringGeneratorHTML html;
  // The expected head comes from the generator itself, so this test checks which arguments are
  // passed on and where the head stands, not its markup.
  const std::string head = html.FileHeader("Box Score", html.MetaString("Soccer"), 30, "VERDANA", 2);
  m_settings.PoSetTitles({"A", "B", "C"}, "");
  const std::string titles = TitleBlockStart("") + TitleRow("A") + TitleRow("B") + TitleRow("C") +
                             "</table>\n</table>\n</center>\n";
  const auto header = [&] { return m_report.Written(OutputFile(), [&] { m_report.PrintReportHeader(30, "VERDANA", 2); }); };
  EXPECT_EQ(header(), head + titles + "<br/>\n");
  // The report name goes between the title block and the closing line break, in a table of its
  // own.
  m_settings.PoSetShowReportName(1, "");
  EXPECT_EQ(header(), head + titles +
                          "<table border=0 width=100% CELLPADDING = 0 CELLSPACING = 0>"
                          "<td nowrap  align=LEFT valign=TOP><FONT SIZE=2><b>Box Score</b></td>\n</table>\n<br/>\n");
}

TEST_F(PrintTest, StyledCellWrapsItsTextEachTimeItIsWritten) {
  CHTMLCell bold;
  bold.m_strText = "7";
  // Style 9 writes the text in bold.
  bold.m_nStyle = 9;
  CHTMLCell unknown;
  unknown.m_strText = "lost";
  // For style 12 the cell is written without its text.
  unknown.m_nStyle = 12;
  const std::string page = m_report.Written(OutputFile(), [&] {
    m_report.AddCell(bold);
    m_report.AddCell(bold);
    m_report.AddCell(unknown);
  });
  const std::string start = "<td nowrap  align=LEFT valign=MIDDLE><FONT SIZE=2>";
  // AddCell wraps m_strText in the caller's cell itself, so writing the same cell twice nests the
  // bold tags: "7" is wrapped once at the first call and again at the second.
  EXPECT_EQ(page, start + "<B>7</B></td>\n" + start + "<B><B>7</B></B></td>\n" + start + "</td>\n");
  EXPECT_EQ(bold.m_strText, "<B><B>7</B></B>");
}

TEST_F(PrintTest, FormatStringPadsOrCutsToTheWidth) {
  const struct {
    const char* text;
    // Justification 0 is left, 1 centre and 2 right. Centring "ab" in 5 leaves three spaces, the
    // odd one going to the left. Longer text keeps its first characters, and width 0 gives an
    // empty text.
    int width;
    unsigned justify;
    const char* expected;
  } cases[] = {{"ab", 5, 1, "  ab "}, {"ab", 5, 2, "   ab"}, {"ab", 5, 0, "ab   "},
               {"abcdef", 3, 0, "abc"}, {"abc", 3, 2, "abc"},  {"ab", 0, 1, ""}};
  for (const auto& c : cases) EXPECT_EQ(TestReport::FormatString(c.text, c.width, c.justify), c.expected) << c.text;
}

TEST_F(PrintTest, ExtractLeadingZeroDropsOnlyTheZeroBeforeThePoint) {
  const struct {
    const char* number;
    // The zero goes only when it is the whole integer part and a point follows: a minus sign is
    // kept, and "10.5" and a plain "0" stay as they are.
    const char* expected;
  } cases[] = {{"0.500", ".500"}, {"-0.500", "-.500"}, {"10.5", "10.5"}, {"-1.25", "-1.25"}, {"0", "0"}, {"", ""}};
  for (const auto& c : cases) {
    // The method edits its argument in place, so it works on a copy of the table's text.
    std::string number = c.number;
    TestReport::ExtractLeadingZero(number);
    EXPECT_EQ(number, c.expected) << c.number;
  }
}

TEST_F(PrintTest, ShowAndPrintGoToTheMainWindow) {
  const std::string page = OutputFile().string();
  app_testing::CTestApp app(GTavrixNameGenerator::GetAppName());  // the same data folder
  // Without a main window both calls return 0 instead of failing.
  EXPECT_EQ(m_report.ShowReport(page), 0);  // no main window yet
  EXPECT_EQ(m_report.PrintReport(page), 0);
  app_testing::CRecordingMainWindow& window = app.MakeMainWindow();
  // Drops whatever was recorded while the window was being made, so that the final comparison sees
  // only this test's calls.
  window.m_calls.clear();
  EXPECT_EQ(m_report.ShowReport(page), 1);
  EXPECT_EQ(m_report.SetShowReport(0), 1);
  // Turning showing off affects ShowReport alone; printing still reaches the window, and the
  // refused calls leave no entry in the record.
  EXPECT_EQ(m_report.ShowReport(page), 0);
  EXPECT_EQ(m_report.PrintReport(page), 1);
  EXPECT_EQ(window.m_calls, (std::vector<std::string>{"open " + page, "print " + page}));
}

TEST_F(PrintTest, WriteErrorOfACallersStreamReachesTheCaller) {
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  {
    TestReport report(1, full);
    // This constructor leaves the generator unset, so ExportFile must run before the header is
    // written.
    ASSERT_EQ(report.ExportFile(0, TTmID()), 1);
    // The page is short and may sit in the buffer until Close(), so Close() has to be inside the
    // expected block for the error to be seen.
    EXPECT_THROW(
        {
          report.PrintReportHeader(0, "VERDANA", 2);
          report.ReportFooter();
          report.m_File.Close();
        },
        platform::CFileException);
  }
  std::fclose(full);
}

}  // namespace
