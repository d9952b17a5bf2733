// Test doubles of the main frame's surroundings: the program's profile INI in
// a folder, ports that record what the frame sends, and a frame window that
// records what the frame core asks of it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/database/activecomp/WindowMsg.h"
#include "engine/liveoutputs/LiveOutputPorts.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "engine/shell/frame/core/FrameGame.h"
#include "engine/shell/frame/core/FramePorts.h"
#include "engine/shell/frame/testing/IgnoredFrameCommands.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/IniFile.h"

namespace frame_testing {

// The soccer program's profile INI file in the folder, for the life of the object.
class ScopedProfile {
 public:
  explicit ScopedProfile(const std::filesystem::path& folder) : m_path(folder / "Tavrix Soccer.ini") {
    platform::AppProfile::SetIniPath(m_path);
  }
  ~ScopedProfile() { platform::AppProfile::SetIniPath({}); }
  ScopedProfile(const ScopedProfile&) = delete;
  ScopedProfile& operator=(const ScopedProfile&) = delete;

  void Store(const std::string& section, const std::string& key, const std::string& text) const {
    platform::IniFile(m_path).WriteString(section, key, text);
  }
  // The stored text, "<absent>" when there is none.
  std::string Stored(const std::string& section, const std::string& key) const {
    return platform::IniFile(m_path).GetString(section, key, "<absent>");
  }

 private:
  std::filesystem::path m_path;
};

// Ports that record how they were opened at creation (true: network mode),
// each later opening (true) and closing (false) and each text sent; the
// quick-display request goes into the real shared memory.
class CRecordingPorts : public ITavrixFramePorts {
 public:
  void OpenAtCreation(bool networkMode) override { m_atCreation.push_back(networkMode); }
  void SetNetworkPortsOpen(bool open) override { m_calls.push_back(open); }
  void SendToMainPort(const std::string& text) override { m_mainPort.push_back(text); }
  void SendToChartPort(const std::string& text) override { m_chartPort.push_back(text); }
  int Do801Message(const std::string& text) override {
    return CTavrixMainPortEx::WriteBlockText(m_mem801, CTavrixMainPortEx::Block801Name(), text);
  }
  std::vector<bool> m_atCreation;
  std::vector<bool> m_calls;
  std::vector<std::string> m_mainPort;
  std::vector<std::string> m_chartPort;

 private:
  CTavrixInterfaceBlock m_mem801;
};

// Records what the frame core asks of its window: each call in order in
// m_calls ("SwitchToView 2", "OpenCompetitionFinalized", ...), with the
// switches, chart-timer runs and counts kept apart as well. The Open Game
// dialog answers m_nSelectCompResult after running m_selectComp.
class CRecordingFrameWindow : public TIgnoredFrameCommands<ITavrixFrameWindow> {
 public:
  // ITavrixFrameHooks
  int OpenCompetition(int) override { return 0; }
  void CloseCompetition() override {}
  int GetGameOpen() const override { return m_pCore ? m_pCore->GetGameOpen() : 0; }
  void OpenCompetitionFinalized() override { Log("OpenCompetitionFinalized"); }
  CTavrixTwitter* GetTwitterConnection() override { return m_pTwitter; }
  void ConfigureSystemPreferences() override { Log("ConfigureSystemPreferences"); }
  void GetWebcastPbp() override {
    ++m_nWebcastPbps;
    Log("GetWebcastPbp");
  }
  void ClearTempDatabaseTables() override {
    Log("ClearTempDatabaseTables");
    CTavrixFrameGame::ClearTempDatabaseTables();
  }
  void UpdateChartGenerator() override { ++m_nChartUpdates; }

  // ITavrixFrameWindow
  void RelayToActiveView(const MSG& message) override { m_relayed.push_back(message); }
  void ReloadQuickDisplay() override { ++m_nQuickDisplayReloads; }
  void SwitchToView(int mode) override {
    m_switched.push_back(mode);
    m_nViewMode = mode;
    Log("SwitchToView " + std::to_string(mode));
  }
  void DestroyGameViews() override { Log("DestroyGameViews"); }
  int GetViewMode() const override { return m_nViewMode; }
  void CommitActiveViewEdit() override { Log("CommitActiveViewEdit"); }
  void RefreshWelcomePage() override { Log("RefreshWelcomePage"); }
  void RunChartTimer(bool run) override { m_chartTimer.push_back(run); }
  int RunSelectCompDialog() override {
    Log("RunSelectCompDialog");
    if (m_selectComp) m_selectComp();
    return m_nSelectCompResult;
  }
  void RunCstvIdsDialog() override { Log("RunCstvIdsDialog"); }
  void ShowWebCastPropertyPage(CTavrixWebCastClientBase&) override { Log("ShowWebCastPropertyPage"); }
  void ToggleFreeze() override { Log("ToggleFreeze"); }
  void UpdateFrameTitle() override { Log("UpdateFrameTitle"); }

  void Log(const std::string& call) { m_calls.push_back(call); }

  const CTavrixFrameCore* m_pCore = nullptr;  // the core the window holds, for the game-open flag
  CTavrixTwitter* m_pTwitter = nullptr;
  std::function<void()> m_selectComp;
  int m_nSelectCompResult = 0;
  int m_nViewMode = 0;
  std::vector<std::string> m_calls;
  std::vector<MSG> m_relayed;
  std::vector<int> m_switched;
  int m_nQuickDisplayReloads = 0;
  int m_nWebcastPbps = 0;
  std::vector<bool> m_chartTimer;
  int m_nChartUpdates = 0;
};

}  // namespace frame_testing
