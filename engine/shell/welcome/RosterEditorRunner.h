// How the welcome page opens the roster editor, which lies above it: the
// program installs the editor's runner; without one nothing opens.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// What the editor shows first: the page's season, team and selected player.
struct SRosterEditorRequest {
  std::string m_sSeason;
  uint32_t m_team = 0;
  uint32_t m_player = 0;
};

class GTavrixRosterEditor {
 public:
  using Runner = std::function<void(const SRosterEditorRequest& request)>;

  // Returns the runner it replaces.
  static Runner SetRunner(Runner runner) { return std::exchange(Instance(), std::move(runner)); }
  // Runs the editor modally; false when none is installed.
  static bool Run(const SRosterEditorRequest& request) {
    if (!Instance()) return false;
    Instance()(request);
    return true;
  }

 private:
  static Runner& Instance() {
    static Runner runner;
    return runner;
  }
};
