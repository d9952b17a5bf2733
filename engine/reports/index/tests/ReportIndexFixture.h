// A season with two teams and their games, a working set whose target folder
// is a fresh folder, an application with a recording main window, and a
// catalogue of four report groups: the engine's roster group, a season group
// whose links fall into genres, an in-game group (the games table) and a
// conference group.
#pragma once

#include <filesystem>
#include <string>

#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/index/ReportIndex.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"
#include "tests/support/TempFolder.h"

namespace report_index_testing {

using platform::Format;

// Answers with fixed ids and texts, so the expected pages can be written out in full. The file
// names given here lack the game's number: "r1000.html" on a page comes from this class, while
// "r300_0.html" comes from the path that AddReport stores.
class TestCatalogue : public CTavrixPOReportFactory {
 public:
  static constexpr int kStats = 300, kTotalsA = 301, kTotalsB = 302, kLeaders = 303;
  static constexpr int kBox = 100, kOfficial = 101, kShort = 102;
  static constexpr int kStandings = 1000;

  std::string GetReportFileName(int id, int owner, int index, const std::string& suffix) override {
    // The roster report is left to the base class, which keeps the engine's own group in play
    // beside the made-up ones.
    if (id == kRosterReport) return CTavrixPOReportFactory::GetReportFileName(id, owner, index, suffix);
    return Format("r%d.html", id);
  }
  std::string GetReportTitleName(int id) override {
    switch (id) {
      case kBox: return "Box Score";
      case kOfficial: return "Box Score Official";
      case kShort: return "Short Box";
      default: return id == kRosterReport ? "Roster" : Format("Report %d", id);
    }
  }
  std::string GetReportShortName(int id) override {
    switch (id) {
      case kStats: return "Stats";
      case kTotalsA: return "Totals A";
      case kTotalsB: return "Totals B";
      case kLeaders: return "Leaders";
      case kStandings: return "Standings";
      default: return CTavrixPOReportFactory::GetReportShortName(id);
    }
  }
  // The two totals share genre 2, the leaders have genre 3 and the rest genre 1. On a team's page
  // the links follow this number before the order in which the reports were added.
  int GetReportGenre(int id) override { return id == kTotalsA || id == kTotalsB ? 2 : id == kLeaders ? 3 : 1; }
  // Only genre 2 has a name, so only the totals get a titled subsection; the leaders appear as a
  // plain link.
  std::string GetGenreName(int genre) override { return genre == 2 ? "Totals" : ""; }
  int IsInGameReport(uint32_t id) override { return id >= kBox && id <= kShort; }
  int IsConfReport(uint32_t id) override { return id == kStandings; }
  // Groups count from 1, hence the shift by one into the tables. Any other number yields -1, or an
  // empty name.
  int GetReportFilterMin(int group) override { return group >= 1 && group <= 4 ? kMin[group - 1] : -1; }
  int GetReportFilterMax(int group) override { return group >= 1 && group <= 4 ? kMax[group - 1] : -1; }
  std::string GetReportFilterName(int group) override {
    return group >= 1 && group <= 4 ? kNames[group - 1] : "";
  }
  // The box reports are the three ids from 100 on. Each has one bit in dwReports, in this order: 1
  // for kBox, 2 for kOfficial, 4 for kShort.
  int GetFirstBoxReport() override { return kBox; }
  int GetBoxReportCount() override { return 3; }
  std::string GetBoxHeader(std::string abbreviation) override { return "<th>Box " + abbreviation + "</th>"; }
  // Prints what the index passes in, so a test can read the collected reports off the page. A game
  // with kBox and kOfficial shows 1 + 2 = 3 in the middle.
  std::string GetBoxCells(CTavrixDBCompRec* game, BOXINFO* box, uint32_t team) override {
    return Format("<td>%u:%u:%u</td>", game->GetAutoNumber(), box->dwReports, team);
  }

 private:
  // The lower and upper bounds of one group stand at the same position in both tables. The ranges
  // do not overlap, so an id belongs to one group at most.
  static constexpr int kMin[] = {1, 300, 100, 1000};
  static constexpr int kMax[] = {2, 310, 103, 1010};
  static constexpr const char* kNames[] = {"Common", "Season", "Games", "Conference"};
};

// Made before the season: the application names the common data folder.
struct SReportApp {
  app_testing::CTestApp m_app;
};

// Base classes are built from left to right, so SReportApp has to stay first. As a member, the
// application would be made only after the season.
class ReportIndexTest : protected SReportApp, public competitions_testing::CompetitionsTest {
 protected:
  ReportIndexTest() : m_folder(m_root.Path() / "reports"), m_window(m_app.MakeMainWindow()) {
    // The ini path is static state, which is why the destructor clears it; the next test would
    // otherwise start with a path in this test's folder.
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    GTavrixNameGenerator::SetSportCode("SO");
    std::filesystem::create_directories(m_folder);
    CVxRegistry().PoSetTargetFolder(m_folder.string(), "");
    m_index.SetPOFactory(new TestCatalogue);
  }
  ~ReportIndexTest() override { platform::AppProfile::SetIniPath({}); }

  // A game of the two teams on the day at the time, with its period scores.
  uint32_t AddGame(uint32_t home, uint32_t visitor, int year, int month, int day, int hour, int minute,
                   int homeScore, int visitorScore, uint32_t type = 2, int forfeit = CTavrixDBCompRec::FFT_NONE) {
    CTavrixDBCompRec game;
    game.SetHomeTMID(home);
    game.SetVisitorTMID(visitor);
    game.SetDate(platform::COleDateTime(year, month, day, 0, 0, 0));
    // The start time is held on 30 December 1899, the zero day of OLE dates, while the date above
    // has no time of day.
    game.SetStartTime(platform::COleDateTime(1899, 12, 30, hour, minute, 0));
    game.SetCompTypeID(type);
    game.SetForfeit(forfeit);
    game.SetStatus(CS_COMPLETE);
    // The record has to be added first, because the period scores below need the number it
    // receives.
    EXPECT_EQ(game.AddRecord(), 1);
    // One period carries the entire score, so the totals on a page equal the two arguments.
    AddPeriod(game.GetAutoNumber(), home, 1, homeScore);
    AddPeriod(game.GetAutoNumber(), visitor, 1, visitorScore);
    return game.GetAutoNumber();
  }
  // A game whose date and start time are no dates.
  uint32_t AddUndatedGame(uint32_t home, uint32_t visitor) {
    // Written as SQL because the record's setters used in AddGame take date objects, which cannot
    // carry a text such as 'TBA'.
    RunSql(SeasonFile(kSeason),
           Format("INSERT INTO COMPETITIONS (H_TMID, V_TMID, STATUS, DATE, STARTTIME) VALUES (%u, %u, %d, 'TBA', 'TBA');",
                  home, visitor, CS_NOT_STARTED));
    // The row just inserted is taken to be the one with the highest number.
    return static_cast<uint32_t>(std::stoul(QueryOne("SELECT MAX(COMPID) FROM COMPETITIONS;")));
  }
  void SetShortName(uint32_t team, std::string name) {
    // Doubled quotes keep a name such as O'Neil inside the SQL literal.
    platform::ReplaceAll(name, "'", "''");
    RunSql(SeasonFile(kSeason), Format("UPDATE TEAMS SET TEAMSHORT = '%s' WHERE TMID = %u;", name.c_str(), team));
  }
  void SetTitles(const platform::StringArray& titles) { CVxRegistry().PoSetTitles(titles, ""); }

  // A report of the run written to the target folder with the given body.
  REPORTINDEX AddReport(int id, int compId, uint32_t team, const std::string& body = {}) {
    REPORTINDEX report;
    report.nReportID = id;
    report.nCompID = compId;
    report.nTeamID = static_cast<int>(team);
    report.strTitle = TestCatalogue().GetReportTitleName(id);
    // The name holds the report and the game but not the team, so the same season report of two
    // teams shares one path.
    report.strFilePath = (m_folder / Format("r%d_%d.html", id, compId)).string();
    // Without a body only the entry is made and nothing is written to disk.
    if (!body.empty()) testing_support::WriteFile(report.strFilePath, body);
    m_index.AddReport(report);
    return report;
  }

  std::string Page(const std::string& name) const { return testing_support::ReadFile(m_folder / name); }
  std::string Path(const std::string& name) const { return (m_folder / name).string(); }

  std::filesystem::path m_folder;
  app_testing::CRecordingMainWindow& m_window;
  CTavrixPOReportIndex m_index{-1};
};

}  // namespace report_index_testing
