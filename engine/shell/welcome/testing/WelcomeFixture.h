// A season with two teams and their games for the welcome page, a profile
// INI for the settings, a main frame that records what the page asks of it
// (the settings it finds stored when asked to open a game included), and a
// synchronisation dialog that records how it is opened.
#pragma once

#include <string>
#include <vector>

#include "engine/centralsync/QelSyncRequest.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/frame/testing/FrameDoubles.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"

namespace welcome_testing {

class RecordingFrame : public frame_testing::CRecordingFrameWindow {
 public:
  int OpenCompetition(int showDialog) override {
    CVxRegistry registry;
    std::string season;
    std::string open;
    uint32_t compId = 0;
    registry.GetLastOpenSeason(season);
    registry.GetLastOpenCompetition(&compId);
    registry.GetIsGameOpen(open);
    Log(platform::Format("open %d (stored %s %u %s)", showDialog, season.c_str(), compId, open.c_str()));
    return 1;
  }
  void BuildSeasonIdString() override { Log("season id string"); }
  void ConfigureTeams() override { Log("teams"); }
  void ConfigureRosters(const platform::StringArray& positions) override {
    Log("rosters " + std::to_string(positions.size()));
  }
  void FileImport() override { Log("import"); }
  void FileExport() override { Log("export"); }
};

// Registers a frame as the process's main frame for its life.
class ScopedMainFrame : public GTavrixMainFrameClient {
 public:
  explicit ScopedMainFrame(ITavrixFrameHooks* frame) : m_pPrevious(m_pFrame) { m_pFrame = frame; }
  ~ScopedMainFrame() { m_pFrame = m_pPrevious; }
  ScopedMainFrame(const ScopedMainFrame&) = delete;
  ScopedMainFrame& operator=(const ScopedMainFrame&) = delete;

 private:
  ITavrixFrameHooks* m_pPrevious;
};

class WelcomeTest : public activecomp_testing::ActiveCompTest {
 protected:
  WelcomeTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    m_previousRunner = GTavrixQelSyncDialog::SetRunner([this](const SQelSyncRequest& request, platform::IMainWindow*) {
      m_syncRuns.push_back(platform::Format("profile %u password '%s' team %u %s", request.m_dwProfileId,
                                            request.m_strPassword.c_str(), request.m_team.GetValue(),
                                            request.m_eStart == QSS_ROSTER_DOWNLOAD ? "roster" : "sync"));
      return platform::IDCANCEL;
    });
  }
  ~WelcomeTest() override {
    GTavrixQelSyncDialog::SetRunner(m_previousRunner);
    platform::AppProfile::SetIniPath({});
  }

  // A stored profile of the season and team.
  static void AddProfile(uint32_t id, const std::string& season, uint32_t team = 0) {
    CTavrixVentoraProfile profile(id);
    profile.SetSeason(season);
    profile.SetTeamId(team);
    ASSERT_EQ(profile.Save(), 1);
  }

  RecordingFrame m_frame;
  ScopedMainFrame m_mainFrame{&m_frame};
  GTavrixQelSyncDialog::Runner m_previousRunner;
  std::vector<std::string> m_syncRuns;
};

}  // namespace welcome_testing
