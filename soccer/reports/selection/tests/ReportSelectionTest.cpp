// The in-game report and shot-chart choices without their windows, on a game
// open for play-by-play entry: the lists offered, the settings restored and
// stored, and "&View" through the record factory's catalogue and a report
// index of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/print/Print.h"
#include "platform/settings/AppProfile.h"
#include "soccer/reports/ReportClasses.h"
#include "soccer/reports/selection/InGameReportSelection.h"
#include "soccer/reports/selection/ShotChartSelection.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Format;

// A report that records what it is given and writes a small page.
class CRecordingReport : public CTavrixPrint {
 public:
  using Calls = std::vector<std::tuple<int, uint32_t, uint32_t>>;
  // The vector belongs to the catalogue that makes the report, so the records stay readable after
  // the report is gone; the catalogue must outlive its reports.
  CRecordingReport(int reportID, Calls& calls) : CTavrixPrint(reportID), m_calls(calls) {}
  // The call is recorded before anything can fail, so a test sees every attempt. The page itself
  // is named by report id alone, so report 603 writes chart_603.html.
  int ExportFile(int format, TTmID team) override {
    m_calls.emplace_back(GetReportID(), team.GetValue(), m_plridPlayer.GetValue());
    // Report 101 ends here by design, after it was recorded: it stands for a report that cannot be
    // written. The others still need the base step to succeed.
    if (GetReportID() == 101 || !CTavrixPrint::ExportFile(format, team)) return 0;
    m_strFilePath = GetShotChartDirectoryPath(Format("chart_%d.html", GetReportID()));
    // A created file is closed at once and gives 1, a file that cannot be created gives 0.
    return m_File.Create(m_strFilePath) ? (m_File.Close(), 1) : 0;
  }

 private:
  Calls& m_calls;
};

// The shot charts record, and with m_bFailShortBox the short box records
// and fails; every other id is the program's.
class CRecordingClasses : public IVXSocReportClasses {
 public:
  // Ids 600 to 606 always get the recorder, 101 only with the flag set; anything else is passed on
  // to the catalogue that was installed before, or gives null without one. The new report is not
  // kept here.
  CTavrixPrint* NewReport(int reportID) override {
    if ((reportID >= 600 && reportID <= 606) || (reportID == 101 && m_bFailShortBox))
      return new CRecordingReport(reportID, m_calls);
    return m_program ? m_program->NewReport(reportID) : nullptr;
  }
  // Report id, team and player of each export, in call order. The list grows until a test clears
  // it, which the loop over the charts does before each view.
  CRecordingReport::Calls m_calls;
  // The catalogue found in place at installation; it serves the other ids and is put back at the
  // end.
  IVXSocReportClasses* m_program = nullptr;
  bool m_bFailShortBox = false;
};

class ReportSelectionTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  // The settings file lies in the fixture's own folder, so a test neither reads nor changes real
  // settings. Installing returns the previous catalogue, which is kept for delegation and for the
  // destructor.
  ReportSelectionTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    m_classes.m_program = IVXSocReportClasses::Install(&m_classes);
  }
  // The previous catalogue goes back before m_classes is destroyed, otherwise the program would
  // keep a pointer to a dead object.
  ~ReportSelectionTest() override {
    IVXSocReportClasses::Install(m_classes.m_program);
    platform::AppProfile::SetIniPath({});
  }

  // Gives the setting's text as stored, such as "1,3" or "0", so that separators and order are
  // compared as well as the numbers.
  static std::string SelectedPeriods() {
    std::string periods;
    CVxRegistry().PoGetSelPeriodsArray(periods, "");
    return periods;
  }
  static fs::path Common() { return GTavrixNameGenerator::GetCommonTavrixAppPath(); }
  // The texts of the message boxes so far, in the order shown; they pile up until the prompt is
  // cleared.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : m_prompt->m_boxes) texts.push_back(box.text);
    return texts;
  }

  CVXSocRecordFactory m_factory;
  CRecordingClasses m_classes;
};

// Modes 0 and 1 offer the same three reports, and mode 2 adds the play by play. The order follows
// the captions, not the ids: 102 stands before 101.
TEST_F(ReportSelectionTest, InGameReportsOfTheEntryModeInListOrder) {
  const std::vector<SVXSocListItem> boxes = {{"Box Score", 100}, {"Box Score Official", 102}, {"Short Box", 101}};
  EXPECT_EQ(CVXSocInGameReportSelection::Reports(0), boxes);
  EXPECT_EQ(CVXSocInGameReportSelection::Reports(1), boxes);
  EXPECT_EQ(CVXSocInGameReportSelection::Reports(2),
            (std::vector<SVXSocListItem>{
                {"Box Score", 100}, {"Box Score Official", 102}, {"Play by Play", 200}, {"Short Box", 101}}));
}

// A text of blanks counts as no choice. Otherwise each part between commas becomes one id, and a
// part that is no number becomes 0 instead of being dropped, so " 100,200,abc " gives three ids.
TEST_F(ReportSelectionTest, TheStoredChoiceIsReadAsIds) {
  for (const char* blank : {"", "   "}) {
    CVxRegistry().SetInGamePrintOutsSelections(blank);
    EXPECT_TRUE(CVXSocInGameReportSelection::StoredChoice().empty()) << "\"" << blank << "\"";
  }
  CVxRegistry().SetInGamePrintOutsSelections(" 100,200,abc ");
  EXPECT_EQ(CVXSocInGameReportSelection::StoredChoice(), (std::vector<uint32_t>{100, 200, 0}));
}

// A choice is stored beforehand, and the view asks for combined reports, so either setting would
// visibly change if a refused view stored anything.
TEST_F(ReportSelectionTest, ViewOfNothingSaysSoAndStoresNothing) {
  CVxRegistry().SetInGamePrintOutsSelections("100");
  EXPECT_EQ(CVXSocInGameReportSelection::View({}, 1, 1), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"No Report Selected"}));
  EXPECT_EQ(CVXSocInGameReportSelection::StoredChoice(), (std::vector<uint32_t>{100}));
  EXPECT_EQ(CVXSocInGameReportSelection::StoredCombined(), 0);
}

TEST_F(ReportSelectionTest, ViewWritesTheReportsInListOrderWithTheirIndex) {
  // The last two arguments are the combined and the page-break settings, read back below as 0 and
  // 1.
  ASSERT_EQ(CVXSocInGameReportSelection::View({102, 101}, 0, 1), 1);
  EXPECT_TRUE(fs::exists(Common() / Format("boxoff_%u.html", m_comp)));
  EXPECT_TRUE(fs::exists(Common() / Format("shbox_%u.html", m_comp)));
  EXPECT_TRUE(fs::exists(Common() / "style.css"));
  const std::string index = testing_support::ReadFile(Common() / "index.html");
  const size_t official = index.find(Format("boxoff_%u.html", m_comp));
  ASSERT_NE(official, std::string::npos) << index;
  // Order is judged by where the two links stand in the index text: the official box must come
  // before the short box.
  EXPECT_LT(official, index.find(Format("shbox_%u.html", m_comp)));
  std::string choice;
  CVxRegistry().GetInGamePrintOutsSelections(choice);
  EXPECT_EQ(choice, "102,101");
  EXPECT_EQ(CVXSocInGameReportSelection::StoredCombined(), 0);
  EXPECT_EQ(CVXSocInGameReportSelection::StoredPageBreaks(), 1);
  uint32_t game = 0;
  // The view also stores the open game as the selected one, which is where the reports find their
  // game.
  CVxRegistry().PoGetSelComp(&game, "");
  EXPECT_EQ(game, m_comp);
}

// A view gives 1 even when its reports fail; the failure shows only in the index and in the
// messages. One success is enough to keep it silent.
TEST_F(ReportSelectionTest, AFailingReportIsLeftOutOfTheIndexAndAllFailingSaySo) {
  m_classes.m_bFailShortBox = true;
  ASSERT_EQ(CVXSocInGameReportSelection::View({100, 102, 101}, 0, 0), 1);
  const std::string index = testing_support::ReadFile(Common() / "index.html");
  EXPECT_NE(index.find(Format("box_%u.html", m_comp)), std::string::npos) << index;
  EXPECT_NE(index.find(Format("boxoff_%u.html", m_comp)), std::string::npos);
  EXPECT_EQ(index.find(Format("shbox_%u.html", m_comp)), std::string::npos);
  EXPECT_TRUE(Messages().empty());

  // The index of the first view is removed, so its absence at the end proves that neither failing
  // view wrote one.
  fs::remove(Common() / "index.html");
  // The same failing report is viewed separately and then combined, since each way has its own
  // message; they are expected in this order.
  ASSERT_EQ(CVXSocInGameReportSelection::View({101}, 0, 0), 1);
  ASSERT_EQ(CVXSocInGameReportSelection::View({101}, 1, 0), 1);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "There Are No Reports To Add To The Index Page!",
                            "Error Creating Combined Reports!\n Check to make sure you have selected a report."}));
  EXPECT_FALSE(fs::exists(Common() / "index.html"));
}

// The combined way writes a single page named after the game and no index.
TEST_F(ReportSelectionTest, OneCombinedPageOfAllFourReports) {
  ASSERT_EQ(CVXSocInGameReportSelection::View({100, 102, 200, 101}, 1, 1), 1);
  const std::string page = testing_support::ReadFile(Common() / Format("combined_%u.html", m_comp));
  ASSERT_FALSE(page.empty());
  size_t backToTop = 0;
  // The search resumes one character after each hit, so every occurrence is counted once; at least
  // one per report is required.
  for (size_t at = page.find("Back To Top"); at != std::string::npos; at = page.find("Back To Top", at + 1))
    ++backToTop;
  EXPECT_GE(backToTop, 4u);
  EXPECT_FALSE(fs::exists(Common() / "index.html"));
  EXPECT_EQ(CVXSocInGameReportSelection::StoredCombined(), 1);
  EXPECT_EQ(CVXSocInGameReportSelection::StoredPageBreaks(), 1);
}

TEST_F(ReportSelectionTest, ShotChartPeriodsPlayersAndCaptions) {
  EXPECT_EQ(CVXSocShotChartSelection::Periods(),
            (std::vector<SVXSocListItem>{{"Period 1", 1}, {"Period 2", 2}}));
  // NUMPERIODS counts the overtimes here, not all periods: with 2 the list grows from two entries
  // to four, and "OT 1" carries 1 + 2 = 3.
  Execute(Format("UPDATE COMPETITIONS SET NUMPERIODS = 2 WHERE COMPID = %u", m_comp));
  EXPECT_EQ(CVXSocShotChartSelection::Periods(),
            (std::vector<SVXSocListItem>{{"Period 1", 1}, {"Period 2", 2}, {"OT 1", 3}, {"OT 2", 4}}));

  // Two blanks must count as no abbreviation, which makes the visitor's caption fall back to the
  // template.
  Execute(Format("UPDATE TEAMS SET ABBREV = '  ' WHERE TMID = %u", m_visitor));
  Execute(Format("UPDATE ROSTERS SET PLRACTIVE = 0 WHERE PLRID = %u", m_homePlayers[12]));
  // The open game has to take up the changed teams and rosters before the selection below is built
  // from it.
  ASSERT_EQ(Game()->UpdateTeams(), 1);
  const CVXSocShotChartSelection selection;
  EXPECT_EQ(selection.Caption(true, " Only", "Home Only"), "XYZ Only");
  EXPECT_EQ(selection.Caption(false, " Only", "Visitor Only"), "Visitor Only");
  const std::vector<SVXSocListItem> players = selection.Players(true);
  ASSERT_FALSE(players.empty());
  // Neither the player made inactive above nor the team's own entry may be offered.
  for (const SVXSocListItem& player : players) {
    EXPECT_EQ(player.text.find("TM "), std::string::npos) << player.text;
    EXPECT_NE(player.data, m_homePlayers[12]) << "an inactive player";
    EXPECT_NE(player.data, m_homeTeamPlayer);
  }
  EXPECT_EQ(players.front(), (SVXSocListItem{" 1 Keeper, Ann", m_homePlayers[0]})) << "the jersey as stored";
}

// The period check comes first and stores nothing. The player check comes after the periods are
// stored, so "1,3" remains although the view is refused. No report is made either way.
TEST_F(ReportSelectionTest, ShotChartRefusals) {
  const CVXSocShotChartSelection selection;
  EXPECT_EQ(selection.View({eVXSocShotChart::kHomeOnly, {}, 0, 0, {}}), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"You must select at lest one period"}));
  EXPECT_EQ(SelectedPeriods(), "");

  // Without clearing, the first refusal's text would still be in the list compared next.
  m_prompt->Clear();
  EXPECT_EQ(selection.View({eVXSocShotChart::kVisitorSinglePlayer, {1, 3}, 0, 0, {}}), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"You must select a player."}));
  EXPECT_EQ(SelectedPeriods(), "1,3");
  EXPECT_TRUE(m_classes.m_calls.empty());
}

TEST_F(ReportSelectionTest, ShotChartViewOfEachChart) {
  const CVXSocShotChartSelection selection;
  // One visiting player is given to every chart, the home side's too. The records must show that
  // player for the two single-player charts and 0 for the rest, so a leftover choice does not
  // reach a team chart.
  const uint32_t player = m_visitorPlayers[3];
  const struct {
    eVXSocShotChart chart;
    int id;
    uint32_t team;
    uint32_t player;
  } cases[] = {
      {eVXSocShotChart::kBothTeams, 600, 0, 0},
      {eVXSocShotChart::kHomeOnly, 601, m_home, 0},
      {eVXSocShotChart::kVisitorOnly, 602, m_visitor, 0},
      {eVXSocShotChart::kHomeSinglePlayer, 603, m_home, player},
      {eVXSocShotChart::kVisitorSinglePlayer, 604, m_visitor, player},
      {eVXSocShotChart::kHomeAllPlayers, 605, m_home, 0},
      {eVXSocShotChart::kVisitorAllPlayers, 606, m_visitor, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    m_classes.m_calls.clear();
    // Periods 1 and 2 are listed but all periods is set as well, so "0" is what gets stored. The
    // third title holds markup, a quote and a percent sign to show that nothing is escaped or
    // taken as a format.
    ASSERT_EQ(selection.View({c.chart, {1, 2}, 1, player, {"Semi-final", "", "<b>&\"x\" 100%"}}), 1);
    ASSERT_EQ(m_classes.m_calls.size(), 1u);
    EXPECT_EQ(m_classes.m_calls[0], std::make_tuple(c.id, c.team, c.player));
    std::vector<uint32_t> ids;
    // Each view replaces the stored report ids with its own single one instead of adding to them.
    CVxRegistry().PoGetRepIdArray(ids, "");
    EXPECT_EQ(ids, std::vector<uint32_t>{static_cast<uint32_t>(c.id)});
  }
  EXPECT_EQ(SelectedPeriods(), "0") << "all periods";
  // As typed, the empty line as one blank (which reading trims away).
  const std::string profile = testing_support::ReadFile(m_root.Path() / "Tavrix Soccer.ini");
  // The line end belongs to each searched text, so a title with anything added behind it would not
  // match.
  for (const char* line : {"Title1=Semi-final\n", "Title2= \n", "Title3=<b>&\"x\" 100%\n"})
    EXPECT_NE(profile.find(line), std::string::npos) << line << profile;
  EXPECT_TRUE(fs::is_directory(GTavrixNameGenerator::GetShotChartPath()));
}

}  // namespace
