// A run of print-outs for a sport of recording reports: the progress it
// shows, the reports it asks for team by team and game by game, the pages
// it ends with, and the ways it ends early (abort, no game, the logo).
#include "engine/reports/printouts/PrintOutsRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/database/conferences/Conference.h"
#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/codec/Base64.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/print/testing/ReportFixture.h"
#include "engine/reports/printouts/PrintOutsHost.h"
#include "engine/reports/printouts/testing/RecordedReport.h"
#include "platform/text/Text.h"

namespace fs = std::filesystem;

namespace {

// Arbitrary ids; what matters is how CRecordingHost sorts them into in-game, play-by-play and
// combined-statistics reports.
constexpr int kInGame = 100, kPlayByPlay = 200, kSeasonReport = 300, kConfStats = 1000, kConfOther = 1001;

// A sport whose reports are small files named after the report, the team and
// the game, each added to the run's index.
class CRecordingHost : public ITavrixPrintOutsHost {
 public:
  void SetProgressText(const std::string& text) override { m_texts.push_back(text); }
  void SetProgressPos(int position) override { m_positions.push_back(position); }
  void MyMessagePump() override {
    ++m_pumps;
    // Lets a test act at the very points where the run hands control to the dialog, for instance
    // to press Abort.
    if (m_onPump) m_onPump();
  }
  void SaveSelectedCollection(int showMessages, int alsoWorkingSet) override {
    m_saves.push_back({showMessages, alsoWorkingSet});
  }
  void DoReport(int reportId, TTmID team) override {
    // Writes a real file and an index entry, so that WritePages has something to work on, and
    // keeps the name for comparing the order of calls.
    m_reports.push_back(
        printouts_testing::WriteRecordedReport(m_run->GetReportIndex(), reportId, team, IsInGameReport(reportId)));
  }
  // Play-by-play counts as in-game too, because DoTeamReport asks the play-by-play question only
  // after this one said yes.
  int IsInGameReport(int reportId) override { return reportId == kInGame || reportId == kPlayByPlay; }
  int IsPlayByPlayReport(int reportId) override { return reportId == kPlayByPlay; }
  int NeedsCombinedConfStats(int reportId) override { return reportId == kConfStats; }
  int IsConfStatsReport(int reportId) override { return reportId == kConfStats || reportId == kConfOther; }
  void CombineConferenceStats() override { ++m_combines; }

  // Set by the fixture's constructor: the run needs the host to be built, so the host can learn of
  // the run only afterwards.
  CTavrixPrintOutsRun* m_run = nullptr;
  std::vector<std::string> m_texts;
  std::vector<int> m_positions;
  std::vector<std::string> m_reports;
  std::vector<std::pair<int, int>> m_saves;
  std::function<void()> m_onPump;
  int m_pumps = 0;
  int m_combines = 0;
};

// Joins a recording host and a run over a temporary target folder. The settings made here go into
// the collection with the empty name, the one the run reads; the host's SaveSelectedCollection
// only records its arguments, so nothing overwrites what a test has set.
class PrintOutsRunTest : public reports_testing::ReportTest {
 protected:
  PrintOutsRunTest() {
    m_host.m_run = &m_run;
    m_run.GetReportIndex().SetPOFactory(new CTavrixPOReportFactory);
    fs::create_directories(m_target);
    std::string folder = m_target.string();
    m_settings.PoSetTargetFolder(folder, "");
    m_settings.PoSetSelSeason(kSeason, "");
  }

  // Adds a game record and returns its number, which serves as the competition id in the
  // selections.
  uint32_t Game(uint32_t home, uint32_t visitor) const {
    CTavrixDBCompRec game;
    game.SetHomeTMID(home);
    game.SetVisitorTMID(visitor);
    game.SetDate(platform::COleDateTime(2019, 9, 14, 0, 0, 0));
    EXPECT_EQ(game.AddRecord(), 1);
    return game.GetAutoNumber();
  }
  // Replaces the whole selection of a one-team run: group 1, the team, its reports and its games.
  void SelectTeamRun(uint32_t team, const CVxRegistry::IdArray& reports, const CVxRegistry::IdArray& games) {
    const uint32_t group = 1;
    m_settings.PoSetSelReportGroup(&group, "");
    m_settings.PoSetSelTeam(&team, "");
    m_settings.PoSetRepIdArray(reports, "");
    m_settings.PoSetSelCompIdArray(games, "");
  }
  std::set<std::string> Files() const {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(m_target)) files.insert(entry.path().filename().string());
    return files;
  }
  // Drops the crunching text, which is shown before the numbered reports, so that tests compare
  // only what follows it.
  std::vector<std::string> ReportTexts() const {
    std::vector<std::string> texts;
    for (const std::string& text : m_host.m_texts)
      if (text != "Crunching numbers...") texts.push_back(text);
    return texts;
  }

  app_testing::CTestApp m_app{GTavrixNameGenerator::GetAppName()};
  app_testing::CRecordingMainWindow& m_window = m_app.MakeMainWindow();
  fs::path m_target = m_root.Path() / "reports";
  // Must stay above m_run: members are built in this order, and the run's constructor takes a
  // reference to the host.
  CRecordingHost m_host;
  CTavrixPrintOutsRun m_run{m_host};
};

// Four teams and three games that share teams, so that a game could be written twice if the
// earlier teams of the list were not checked.
TEST_F(PrintOutsRunTest, AConferenceRunWritesEachTeamsReportsEachGameOnceThenTheConferenceReports) {
  const uint32_t third = AddTeam("THR").m_ulTmID, fourth = AddTeam("FOU").m_ulTmID;
  const std::vector<uint32_t> teams = {m_home, m_visitor, third, fourth};
  CTavrixConference conference(0, kSeason);
  conference.Set(0, kSeason);
  conference.SetConfName("Coast");
  // A print name of one blank makes the run fall back to the conference name, which the combined
  // page below relies on.
  conference.SetConfPrintName(" ");
  for (uint32_t team : teams) conference.AddTeam(team);
  ASSERT_EQ(conference.ConferenceSet(), 1);
  // The middle game links the two pairs: the visitor's team plays in it and in the first game, the
  // third team in it and in the second.
  const uint32_t first = Game(m_home, m_visitor), second = Game(third, fourth), middle = Game(m_visitor, third);
  const uint32_t group = 2, id = conference.GetConfID();
  m_settings.PoSetSelReportGroup(&group, "");
  m_settings.PoSetSelConf(&id, "");
  m_settings.PoSetRepIdArray({kInGame, kSeasonReport}, "");
  m_settings.PoSetConfRepIdArray({kConfStats}, "");
  m_settings.PoSetSelCompIdArray({first, second, middle}, "");

  EXPECT_EQ(m_run.DoSelectedReports(), 1);

  std::vector<std::string> expected;
  // Two reports per team: numbers 1 and 2 give team 1, numbers 7 and 8 give team 4. The total of 9
  // includes the conference report, whose own text counts separately.
  for (int report = 1; report <= 8; ++report)
    expected.push_back(platform::Format("Team %d of 4 -- Report %d of 9", (report + 1) / 2, report));
  expected.push_back("Combining conference stats...");
  expected.push_back("Conference Report 1 of 1");
  EXPECT_EQ(ReportTexts(), expected);
  EXPECT_EQ(m_host.m_combines, 1);
  // Each game once, under the first team of the list that played it.
  const auto report = [](int id, uint32_t team, uint32_t game) { return platform::Format("%d_%u_%u", id, team, game); };
  // The fourth team has no in-game entry, since its only game was already written under the third.
  // Reports that are not tied to a game carry game 0, and the conference report also carries team
  // 0.
  EXPECT_EQ(m_host.m_reports,
            (std::vector<std::string>{report(kInGame, m_home, first), report(kSeasonReport, m_home, 0),
                                      report(kInGame, m_visitor, middle), report(kSeasonReport, m_visitor, 0),
                                      report(kInGame, third, second), report(kSeasonReport, third, 0),
                                      report(kSeasonReport, fourth, 0), report(kConfStats, 0, 0)}));
  for (uint32_t team : teams) EXPECT_TRUE(Files().count(platform::Format("index%u.html", team))) << team;
  EXPECT_TRUE(Files().count("index.html"));
  EXPECT_TRUE(Files().count("style.css"));
  EXPECT_EQ(m_host.m_saves, (std::vector<std::pair<int, int>>{{0, 1}}));
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});

  // Without a report that needs them the statistics are not combined; a
  // combined page is headed by the conference's name, escaped.
  m_settings.PoSetConfRepIdArray({kConfOther}, "");
  m_settings.PoSetCombinedOutputOption(1, "");
  conference.SetConfName("<b>Coast & Bay</b>");
  ASSERT_EQ(conference.ConferenceSet(), 1);
  EXPECT_EQ(m_run.DoSelectedReports(), 1);
  // Still 1 from the first run: the host's counters and lists are not reset between runs.
  EXPECT_EQ(m_host.m_combines, 1);
  // The combined page carries the id of the first game, which is also the game of the first report
  // written.
  const std::string combined = ReadFile(m_target / platform::Format("combined_%u.html", first));
  EXPECT_NE(combined.find("<center>\n<h2>&lt;b&gt;Coast &amp; Bay&lt;/b&gt;</h2></center>\n"), std::string::npos);
}

// Checks the bar's arithmetic and that the single team's index becomes index.html and is opened in
// the main window.
TEST_F(PrintOutsRunTest, ATeamRunShowsReportNumbersAndEndsWithTheTeamsIndex) {
  const uint32_t game = Game(m_home, m_visitor);
  SelectTeamRun(m_home, {kSeasonReport, kInGame, kPlayByPlay}, {game});
  EXPECT_EQ(m_run.DoSelectedReports(), 1);
  EXPECT_EQ(ReportTexts(), (std::vector<std::string>{"Report 1 of 3", "Report 2 of 3", "Report 3 of 3"}));
  // 5 while crunching, 20 after it, then steps of 80 / 3 = 26. The play-by-play report takes its
  // step although it writes no file.
  EXPECT_EQ(m_host.m_positions, (std::vector<int>{5, 20, 46, 72, 98}));
  // The play-by-play report is the sport's own business.
  EXPECT_EQ(m_host.m_reports.size(), 2u);
  EXPECT_EQ(Files().count("index.html"), 1u);
  EXPECT_EQ(m_window.m_calls.back(), "open " + (m_target / "index.html").string());

  // More than 80 reports: the bar stays at 20.
  SelectTeamRun(m_home, CVxRegistry::IdArray(81, kSeasonReport), {game});
  m_host.m_positions.clear();
  EXPECT_EQ(m_run.DoSelectedReports(), 1);
  EXPECT_EQ(std::set<int>(m_host.m_positions.begin() + 1, m_host.m_positions.end()), std::set<int>{20});
}

// Each early end returns 0, but only the missing games bring up a message; an empty report list
// ends the run silently.
TEST_F(PrintOutsRunTest, ARunEndsEarlyWithoutGamesReportsOrOnAbortKeepingWhatItWrote) {
  const uint32_t game = Game(m_home, m_visitor);
  SelectTeamRun(m_home, {kSeasonReport}, {});
  EXPECT_EQ(m_run.DoSelectedReports(), 0);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"You must select at least one competition before a report can be generated!!!"});
  SelectTeamRun(m_home, {}, {game});
  EXPECT_EQ(m_run.DoSelectedReports(), 0);
  EXPECT_TRUE(m_host.m_reports.empty());

  // Abort pressed while the first report is written: the second never starts.
  SelectTeamRun(m_home, {kSeasonReport, kInGame}, {game});
  // The pump before the first report finds no reports and does nothing. The pump before the second
  // finds one and aborts, so NextReport returns false and DoReport is not called again.
  m_host.m_onPump = [this] {
    if (!m_host.m_reports.empty()) m_run.Abort();
  };
  EXPECT_EQ(m_run.DoSelectedReports(), 0);
  EXPECT_EQ(m_host.m_reports.size(), 1u);
  // The file already written stays, and no index page or style sheet joins it, because WritePages
  // is not reached.
  EXPECT_EQ(Files(), std::set<std::string>{m_host.m_reports.front() + ".html"});
  // The next run starts afresh.
  m_host.m_onPump = nullptr;
  EXPECT_EQ(m_run.DoSelectedReports(), 1);
  // One report from the aborted run and two from the full one.
  EXPECT_EQ(m_host.m_reports.size(), 3u);
}

// Three places for the logo: missing, inside the folder of the encoded copy, and elsewhere. The
// first two end the run before any report is written.
TEST_F(PrintOutsRunTest, TheLogoIsEncodedForTheRunAndNeverOverwritten) {
  const uint32_t game = Game(m_home, m_visitor);
  SelectTeamRun(m_home, {kSeasonReport}, {game});
  m_settings.PoSetImageEnabled(1, "");
  m_settings.PoSetImageFilePath((m_root.Path() / "missing.png").string(), "");
  EXPECT_EQ(m_run.DoSelectedReports(), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Error: Unable to open Logo Image file."});
  EXPECT_TRUE(m_host.m_reports.empty());

  // A logo kept where its encoded copy goes is refused, and stays as it was.
  const fs::path copyFolder = GTavrixNameGenerator::GetEncodedImagePath().parent_path();
  fs::create_directories(copyFolder);
  // The name need not match that of the encoded copy: the run refuses by folder, not by file name.
  const fs::path inside = copyFolder / "crest.png";
  testing_support::WriteFile(inside, "PNG bytes");
  m_settings.PoSetImageFilePath(inside.string(), "");
  // The prompt collects its messages, so the earlier one is cleared before the next comparison.
  m_prompt->Clear();
  EXPECT_EQ(m_run.DoSelectedReports(), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Error: Unable to save Logo Image File to Target Directory"});
  EXPECT_EQ(ReadFile(inside), "PNG bytes");

  // A logo elsewhere: encoded while the reports are written, gone afterwards.
  const fs::path logo = m_root.Path() / "crest.png";
  testing_support::WriteFile(logo, "PNG bytes");
  m_settings.PoSetImageFilePath(logo.string(), "");
  bool encodedWhileWriting = false;
  // The first pump comes before the logo is encoded and sees no file; |= keeps a later sighting
  // from being lost.
  m_host.m_onPump = [&] { encodedWhileWriting |= fs::exists(GTavrixNameGenerator::GetEncodedImagePath()); };
  m_prompt->Clear();
  EXPECT_EQ(m_run.DoSelectedReports(), 1);
  EXPECT_TRUE(encodedWhileWriting);
  EXPECT_FALSE(fs::exists(GTavrixNameGenerator::GetEncodedImagePath()));
  EXPECT_EQ(ReadFile(logo), "PNG bytes");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});
}

}  // namespace
