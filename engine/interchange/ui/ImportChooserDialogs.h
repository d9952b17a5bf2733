// The program's answers to what imports and reports ask the user: the Resolve
// dialog for an unmatched team or player and for a single-player report's
// player, the Import Into dialog for a game the season may already hold.
#pragma once

#include "engine/interchange/ImportChooser.h"
#include "engine/reports/print/ReportPlayerChooser.h"

class CTavrixImportChooserDialogs : public ITavrixImportChooser, public ITavrixReportPlayerChooser {
 public:
  STavrixResolveAnswer ResolveTeam(const std::vector<CTavrixDBTeamRec>& candidates, const std::string& item,
                                   int type) override;
  STavrixResolveAnswer ResolvePlayer(const std::vector<CTavrixDBPlayerRec>& candidates,
                                     const std::string& item) override;
  uint32_t ChooseImportInto(const CTavrixDBCompRec& imported, const std::vector<CTavrixDBCompRec>& candidates) override;
  TPlrID SelectPlayer(const std::vector<CTavrixDBPlayerRec>& players, const std::string& title) override;

  // Installs one object as both choosers for the life of the program.
  static void Install();
};
