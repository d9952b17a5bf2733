// Test doubles of the main frame's surroundings: the program's profile INI in
// a folder, ports that record what the frame sends, and a frame window that
// records what the frame core asks of it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/activecomp/WindowMsg.h"
#include "engine/liveoutputs/InterfaceLink.h"
#include "engine/shell/frame/core/FrameCore.h"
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

// Ports that record each opening (true) and closing (false) and each text sent.
class CRecordingPorts : public ITavrixInterfacePorts {
 public:
  void SetNetworkPortsOpen(bool open) override { m_calls.push_back(open); }
  void SendToMainPort(const std::string& text) override { m_mainPort.push_back(text); }
  void SendToChartPort(const std::string& text) override { m_chartPort.push_back(text); }
  std::vector<bool> m_calls;
  std::vector<std::string> m_mainPort;
  std::vector<std::string> m_chartPort;
};

class CRecordingFrameWindow : public ITavrixFrameWindow {
 public:
  void RelayToActiveView(const MSG& message) override { m_relayed.push_back(message); }
  void ReloadQuickDisplay() override { ++m_nQuickDisplayReloads; }
  void SwitchToView(int mode) override { m_switched.push_back(mode); }
  std::vector<MSG> m_relayed;
  std::vector<int> m_switched;
  int m_nQuickDisplayReloads = 0;
};

}  // namespace frame_testing
