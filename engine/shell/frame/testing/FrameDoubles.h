// Test doubles of the main frame's surroundings: the program's profile INI in
// a folder, ports that record what the frame sends, and a frame window that
// records what the frame core asks of it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/activecomp/WindowMsg.h"
#include "engine/liveoutputs/InterfaceMemory.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "engine/shell/frame/core/FramePorts.h"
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
  int Do801Message(const std::string& text) override { return m_memory.Do801Message(text); }
  std::vector<bool> m_atCreation;
  std::vector<bool> m_calls;
  std::vector<std::string> m_mainPort;
  std::vector<std::string> m_chartPort;

 private:
  CTavrixInterfaceMemory m_memory;
};

class CRecordingFrameWindow : public ITavrixFrameWindow {
 public:
  void RelayToActiveView(const MSG& message) override { m_relayed.push_back(message); }
  void ReloadQuickDisplay() override { ++m_nQuickDisplayReloads; }
  void SwitchToView(int mode) override { m_switched.push_back(mode); }
  void GetWebcastPbp() override { ++m_nWebcastPbps; }
  void RunChartTimer(bool run) override { m_chartTimer.push_back(run); }
  void UpdateChartGenerator() override { ++m_nChartUpdates; }
  std::vector<MSG> m_relayed;
  std::vector<int> m_switched;
  int m_nQuickDisplayReloads = 0;
  int m_nWebcastPbps = 0;
  std::vector<bool> m_chartTimer;
  int m_nChartUpdates = 0;
};

}  // namespace frame_testing
