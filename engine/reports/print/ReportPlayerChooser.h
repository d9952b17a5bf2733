// The dialog in which the user picks the player of a single-player report.
// The program installs it; without one every choice is cancelled.
#pragma once

#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/PlrID.h"

class ITavrixReportPlayerChooser {
 public:
  virtual ~ITavrixReportPlayerChooser() = default;
  // The player chosen among the players for the report with the title; id 0
  // when cancelled.
  virtual TPlrID SelectPlayer(const std::vector<CTavrixDBPlayerRec>& players, const std::string& title) = 0;

  // Returns the one it replaces (not owned).
  static ITavrixReportPlayerChooser* Install(ITavrixReportPlayerChooser* chooser) {
    ITavrixReportPlayerChooser* previous = m_pInstalled;
    m_pInstalled = chooser;
    return previous;
  }
  // Asks the installed chooser for the player of the report with the title.
  static TPlrID SelectPlayerForReport(const std::vector<CTavrixDBPlayerRec>& players, const std::string& title) {
    if (!m_pInstalled) return TPlrID();
    return m_pInstalled->SelectPlayer(players, title);
  }

 private:
  static inline ITavrixReportPlayerChooser* m_pInstalled = nullptr;
};
