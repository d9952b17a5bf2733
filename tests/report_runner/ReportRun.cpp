/*
 * Runs the soccer engine without a display and writes the requested reports, then on request the
 * index and the combined page. RunReports starts the application with a printing main window, lets
 * WriteReports do the work and closes everything again. WriteReports builds on state shared
 * through the registry and the engine's clients: season, game and conference must be set before
 * the first report is exported. A failure travels as text in `failure`, and an exception is turned
 * into such text, so both end in one message and exit code 1.
 */
#include "tests/report_runner/ReportRun.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/compstats/SeasonStatements.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/OpenGameRolesClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/reports/index/ReportIndex.h"
#include "platform/app/MainWindow.h"
#include "platform/error/Exception.h"
#include "soccer/reports/SocReportFactory.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "soccer/sport/opengame/SocOpenGame.h"

namespace fs = std::filesystem;

namespace {

// The desktop of a run without a display: it prints each file it is asked
// to open or print.
class CPrintingDesktop : public platform::IMainWindow {
 public:
  // Keeps only a reference: the stream must outlive the window.
  explicit CPrintingDesktop(std::ostream& out) : m_out(out) {}
  void ShowWindow(int) override {}
  void UpdateWindow() override {}
  bool SetIconFromFile(const fs::path&) override { return false; }
  bool SetClipboardText(const std::string&) override { return true; }
  // Answers true so that the caller takes the file as opened, though only its path is printed.
  bool OpenWithShell(const fs::path& file) override {
    m_out << "open " << file.string() << '\n';
    return true;
  }
  bool PrintWithShell(const fs::path& file) override {
    m_out << "print " << file.string() << '\n';
    return true;
  }
  bool OpenDocumentFile(const fs::path&) override { return false; }

 private:
  std::ostream& m_out;
};

// Points the working set at the open game and its periods, and makes the
// shot-chart folder, as the shot-chart dialog does before its first chart.
void PrepareShotCharts(CTavrixPrint& report, const std::string& periods) {
  report.InitializeFromInGame(1);
  CVxRegistry().PoSetSelPeriodsArray(periods, {});
  // Creates missing parent folders too and accepts a folder that already exists.
  fs::create_directories(GTavrixNameGenerator::GetShotChartPath());
}

// Writes the reports and pages the options ask for; stops at the first that
// gives 0, with the reason in `failure`.
void WriteReports(const SReportRunnerOptions& options, std::ostream& out, std::string& failure) {
  // The season comes from the stored working set, not from the options, so it has to be selected
  // before the run.
  std::string season;
  CVxRegistry().PoGetSelSeason(season, {});
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  if (!GTavrixSeasonDBClient::IsSeasonOpen()) {
    failure = "the working set's season \"" + season + "\" did not open";
    return;
  }
  // A game number of 0 means none was asked for; conference, player and team treat 0 the same way.
  if (options.game) {
    if (!GTavrixActiveCompClient::GetActiveComp()->OpenComp(season, options.game, 1)) {
      failure = "game " + std::to_string(options.game) + " did not open";
      return;
    }
    // The selection is stored only after the game has opened, so a failed open leaves the earlier
    // one in place.
    CVxRegistry().PoSetSelComp(&options.game, {});
  }

  if (options.conference) CVxRegistry().PoSetSelConf(&options.conference, {});

  // Rebuilt before any report is made, so that the reports of this run find the new table.
  if (options.seasonPlayed && !GTavrixSeasonStatements::UpdateSeasonPlayedTable()) {
    failure = "the season-played table was not rebuilt";
    return;
  }

  CTavrixPOReportIndex index(-1);
  index.SetPOFactory(GTavrixDBRecordFactoryClient::NewPOReportFactoryRecord());
  // A record of its own beside the one handed to the index; this one is owned here and creates the
  // reports.
  const std::unique_ptr<CTavrixPOReportFactory> catalogue(GTavrixDBRecordFactoryClient::NewPOReportFactoryRecord());
  if (!catalogue) {
    failure = "the record factory gives no report catalogue";
    return;
  }
  bool shotChartsPrepared = false;
  for (const int id : options.reportIds) {
    const std::unique_ptr<CTavrixPrint> report(catalogue->CreateNewReport(id));
    if (!report) {
      failure = "the catalogue has no report " + std::to_string(id);
      return;
    }
    // Done once, before the first shot chart, and with that report itself because the preparation
    // needs a report object. For a chart, a plain report and another chart, only the first chart
    // triggers it.
    if (!shotChartsPrepared && CVXSocReportFactory::IsShotChartReport(static_cast<uint32_t>(id))) {
      PrepareShotCharts(*report, options.periods);
      shotChartsPrepared = true;
    }
    // Must come before ExportFile, which writes the page.
    if (options.player) report->SetPlayerForReport(TPlrID(options.player));
    if (!report->ExportFile(0, TTmID(options.team))) {
      failure = "report " + std::to_string(id) + " gave 0";
      return;
    }
    REPORTINDEX entry;
    // Filled in after the export, from the report just written. Reports finished before a later
    // one fails stay on disk and are already listed in `out`.
    entry.strFilePath = report->GetFilePath();
    entry.nReportID = id;
    entry.nCompID = static_cast<int>(report->GetCompID().GetValue());
    entry.nTeamID = static_cast<int>(options.team);
    entry.strTitle = report->GetReportTitleName();
    index.AddReport(entry);
    out << "report " << id << ": " << entry.strFilePath << '\n';
  }

  if (options.index) {
    // The style sheet is written ahead of the index page, and its failure ends the run before that
    // page is tried.
    if (!index.ExportStylesheet()) {
      failure = "the style sheet gave 0";
      return;
    }
    out << "style sheet: " << index.GetStylesheetPath() << '\n';
    index.BuildBoxInfo();
    // With a team the index is that team's page; with team 0 it is the general one, and
    // GetIndexPath below is asked with the same number.
    if (!(options.team ? index.ExportTeamIndex(options.team, 0) : index.ExportOtherIndex())) {
      failure = "the index page gave 0";
      return;
    }
    out << "index: " << index.GetIndexPath(options.team) << '\n';
  }
  if (options.combined) {
    // An empty result is the sign of failure here, unlike the exports above, which answer 0.
    if (index.CreateCombinedReport(0, 0, {}).empty()) {
      failure = "the combined page gave nothing";
      return;
    }
    out << "combined: " << index.GetCombinedFilePath() << '\n';
  }
}

}  // namespace

int RunReports(const SReportRunnerOptions& options, std::ostream& out, std::ostream& err) {
  CVXSocApp app;
  app.SetCommandLine({});
  // The window gets the caller's stream, so the files it is asked to open or print appear among
  // the report lines in order.
  app.SetMainWindowFactory([&out] { return std::make_unique<CPrintingDesktop>(out); });
  GTavrixOpenGameRoles::Install(CVXSocOpenGame::GetRoles());
  const CVXSocRecordFactory recordFactory;
  // The program's one document: the open game loads its play-by-play file
  // into it, and the play-by-play report reads it.
  CTavrixPbpDoc document;
  // Nothing has been opened yet, so a failed start returns without the closing steps below.
  if (!app.InitInstance()) {
    err << "report_runner: the engine did not start\n";
    return 1;
  }
  std::string failure;
  // Exceptions stop here so that the closing steps below run after a failure as well.
  try {
    WriteReports(options, out, failure);
  } catch (const platform::CException& exception) {
    BuildExceptionMessage(exception, failure, nullptr);
  } catch (const std::exception& exception) {
    failure = exception.what();
  }
  // Closed in the reverse order of opening: the game, its season, then the application.
  GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
  GTavrixSeasonDBClient::CloseSeason();
  app.ExitInstance();
  if (failure.empty()) return 0;
  err << "report_runner: " << failure << '\n';
  return 1;
}
