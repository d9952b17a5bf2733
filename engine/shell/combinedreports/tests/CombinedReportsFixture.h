// An open season whose two teams and open game have league ids, a report
// catalogue whose reports write fixed pages, a recording main window, the
// frame core with its game-open flag, and a recording service with a profile
// of the home team pointing at it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/centralsync/VentoraProfile.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/print/Print.h"
#include "engine/reports/print/ReportFactory.h"
#include "engine/reports/print/testing/ReportFixture.h"
#include "engine/shell/combinedreports/CombinedReports.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "engine/shell/frame/testing/FrameDoubles.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"

namespace combined_reports_testing {

using platform::Format;

// A report that writes a fixed page with the texts a form would cut.
class CFixedReport : public CTavrixPrint {
 public:
  explicit CFixedReport(int id) : CTavrixPrint(id) {}
  int ExportFile(int format, TTmID team) override {
    if (!CTavrixPrint::ExportFile(format, team)) return 0;
    m_strFilePath = GetDirectoryPath(Format("r%d.html", GetReportID()));
    testing_support::WriteFile(m_strFilePath, Format("<html><head><title>R</title></head><body>\n"
                                                     "<p>Report %d: O'Neil&nbsp;scored, 100%% a+b=c</p></body></html>",
                                                     GetReportID()));
    return 1;
  }
  std::string GetReportTitleName() override { return Format("Report %d", GetReportID()); }
};

// Knows the reports 12, 14 and 16.
class CFixedCatalogue : public CTavrixPOReportFactory {
 public:
  CTavrixPrint* CreateNewReport(int id) override {
    return id == 12 || id == 14 || id == 16 ? new CFixedReport(id) : nullptr;
  }
};

class CombinedReportsTest : public activecomp_testing::ActiveCompTest {
 protected:
  static constexpr uint32_t kHomeLeagueId = 310;
  static constexpr uint32_t kVisitorLeagueId = 320;
  static constexpr uint32_t kGameLeagueId = 4455;

  CombinedReportsTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    m_frameWindow.m_pCore = &m_frame;
    m_app.SetMainWindowFactory([] { return std::make_unique<app_testing::CRecordingMainWindow>(); });
    m_app.ProcessShellCommand(platform::CCommandLineInfo());
    SetTeam(m_home, kHomeLeagueId, "H1");
    SetTeam(m_visitor, kVisitorLeagueId, "V1");
    std::filesystem::create_directories(PrintOuts());
    CVxRegistry().PoSetTargetFolder(PrintOuts().string(), "");
    m_profile.SetURL(m_server.Address());
    m_profile.SetSeason(kSeason);
    m_profile.SetTeamId(m_home);
    m_profile.SetType(CTavrixVentoraProfile::TYPE_SINGLE);
  }
  ~CombinedReportsTest() override { platform::AppProfile::SetIniPath({}); }

  void SetTeam(uint32_t team, uint32_t leagueId, const std::string& code) {
    RunSql(SeasonFile(kSeason),
           Format("UPDATE TEAMS SET LEAGUEID = %u, TEAMCODE = '%s' WHERE TMID = %u;", leagueId, code.c_str(), team));
  }
  // Opens a game of the two teams with the league id, status and entry mode.
  uint32_t OpenGame(uint8_t status = CS_COMPLETE, uint8_t entryMode = EM_PLAY_BY_PLAY,
                    uint32_t leagueId = kGameLeagueId) {
    const uint32_t game = AddGame(status, entryMode).GetAutoNumber();
    RunSql(SeasonFile(kSeason), Format("UPDATE COMPETITIONS SET LEAGUEID = %u WHERE COMPID = %u;", leagueId, game));
    if (entryMode == EM_PLAY_BY_PLAY) WritePbpFile(game, 1);
    EXPECT_EQ(Game()->OpenComp(kSeason, game, 1), 1);
    EXPECT_EQ(Game()->GetEntryMode(), entryMode);
    m_frame.SetGameOpen(1);
    m_prompt->Clear();
    return game;
  }

  // The print-outs target folder.
  std::filesystem::path PrintOuts() const { return m_root.Path() / "print-outs"; }
  app_testing::CRecordingMainWindow& Window() const {
    return *static_cast<app_testing::CRecordingMainWindow*>(m_app.GetMainWnd());
  }
  std::vector<std::string> Messages() const { return m_prompt->Texts(); }

  reports_testing::ScopedRecordFactory<reports_testing::CatalogueRecordFactory<CFixedCatalogue>> m_catalogue;
  isapi_testing::CIsapiTestServer m_server;
  CTavrixVentoraProfile m_profile{7};
  // The frame core holds the game-open flag.
  frame_testing::CRecordingFrameWindow m_frameWindow;
  CTavrixFrameCore m_frame{m_frameWindow, nullptr};
  CTavrixCombinedReports m_reports{m_frameWindow};
};

}  // namespace combined_reports_testing
