// An open season with two teams, a stand-in frame and windows for the
// central-service commands, profiles written to the profile file, and a
// recording synchronisation dialog.
#pragma once

#include <string>
#include <vector>

#include "engine/centralsync/QelSyncRequest.h"
#include "engine/centralsync/VentoraProfile.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/compstats/CompStatsRec.h"
#include "engine/shell/frame/core/FrameHooks.h"
#include "engine/shell/frame/testing/IgnoredFrameCommands.h"
#include "engine/shell/ventora/VentoraCommands.h"
#include "engine/shell/ventora/VentoraWindows.h"
#include "platform/settings/AppProfile.h"
#include "platform/variant/OleDateTime.h"

namespace ventora_testing {

// A competition record whose tournament id is its ATTENDANCE.
class TourneyCompRec : public CTavrixDBCompStatsRec {
 public:
  uint32_t GetTourneyId() override { return static_cast<uint32_t>(GetAttendance()); }
};

class TourneyRecordFactory : public CTavrixDBRecordFactory {
 public:
  CTavrixDBCompRec* NewCompetitionRecord() override { return new TourneyCompRec; }
};

// The frame's game-open flag and sport hooks; the window commands do nothing.
class FakeFrame : public frame_testing::TIgnoredFrameCommands<ITavrixFrameHooks> {
 public:
  int OpenCompetition(int) override { return 0; }
  void CloseCompetition() override {}
  int GetGameOpen() const override { return m_bGameOpen; }
  int CanSingleGameSyncAnytime() override { return m_bAnytime; }
  void AutoRebuildStats() override {
    m_calls.push_back(platform::Format("rebuild silently=%d", GTavrixActiveCompClient::GetSilentRebuild()));
  }
  void SetCompetitionAsFinished() override { m_calls.push_back("finished"); }
  std::string GetTavrixCompetitionFile(uint32_t compId) override {
    m_calls.push_back(platform::Format("file %u", compId));
    return m_strFile;
  }

  int m_bGameOpen = 0;
  int m_bAnytime = 0;
  std::string m_strFile;
  std::vector<std::string> m_calls;
};

// Answers the text prompt from a script and records what it asked.
class FakeWindows : public ITavrixVentoraWindows {
 public:
  int AskForText(const std::string& caption, const std::string& prompt, std::string& text) override {
    m_asked.push_back(caption + "|" + prompt);
    if (!m_bAnswer) return 0;
    text = m_strAnswer;
    return 1;
  }
  void ShowHideMessageCenter() override { ++m_nMessageCenter; }

  int m_bAnswer = 1;
  std::string m_strAnswer;
  std::vector<std::string> m_asked;
  int m_nMessageCenter = 0;
};

class VentoraTest : public activecomp_testing::ActiveCompTest {
 protected:
  VentoraTest() {
    static TourneyRecordFactory factory;  // registered for the rest of the program
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    m_previousRunner = GTavrixQelSyncDialog::SetRunner([this](const SQelSyncRequest& request, platform::IMainWindow*) {
      m_syncRuns.push_back(request);
      return platform::IDCANCEL;
    });
  }
  ~VentoraTest() override {
    GTavrixQelSyncDialog::SetRunner(m_previousRunner);
    platform::AppProfile::SetIniPath({});
  }

  // A stored profile of the open season's team unless told otherwise.
  static CTavrixVentoraProfile AddProfile(uint32_t id, int32_t type, uint32_t team, const std::string& season = kSeason,
                                          const std::string& url = {}, uint32_t tournament = 0) {
    CTavrixVentoraProfile profile(id);
    profile.SetType(type);
    profile.SetTeamId(team);
    profile.SetSeason(season);
    profile.SetURL(url);
    profile.SetTournId(tournament);
    EXPECT_EQ(profile.Save(), 1);
    return profile;
  }

  static void SetTeamLeagueId(uint32_t team, int32_t leagueId) {
    Execute(platform::Format("UPDATE TEAMS SET LEAGUEID=%d WHERE TMID=%u", leagueId, team));
  }

  // A game of the two teams `daysAgo` days before now, opened, with the
  // frame's game-open flag set.
  uint32_t OpenGame(double daysAgo, uint32_t leagueId = 7001, uint8_t status = CS_COMPLETE,
                    uint8_t entryMode = EM_BOX_GAME_TOTALS, int32_t tournament = 0) {
    CTavrixDBCompRec game;
    game.SetHomeTMID(m_home);
    game.SetVisitorTMID(m_visitor);
    game.SetDate(platform::COleDateTime(platform::COleDateTime::GetCurrentTime().m_dt - daysAgo));
    game.SetStatus(status);
    game.SetEntryMode(entryMode);
    game.SetLeagueID(leagueId);
    game.SetAttendance(tournament);
    EXPECT_EQ(game.AddRecord(), 1);
    EXPECT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
    m_frame.m_bGameOpen = 1;
    return game.GetAutoNumber();
  }

  FakeFrame m_frame;
  FakeWindows m_windows;
  CTavrixVentoraCommands m_commands{m_frame, m_windows};
  std::vector<SQelSyncRequest> m_syncRuns;
  GTavrixQelSyncDialog::Runner m_previousRunner;
};

}  // namespace ventora_testing
