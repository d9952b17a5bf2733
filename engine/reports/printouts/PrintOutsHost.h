// What a run of print-outs needs of the dialog that starts it: the progress
// it shows, the pump that keeps the window alive (Abort included), and the
// sport's share: its report ids and the one report it writes.
#pragma once

#include <string>

#include "engine/foundation/types/TmID.h"

class ITavrixPrintOutsHost {
 public:
  virtual ~ITavrixPrintOutsHost() = default;

  virtual void SetProgressText(const std::string& text) = 0;
  // 0 to 100.
  virtual void SetProgressPos(int position) = 0;
  // Handles every waiting window message; Abort may be pressed meanwhile.
  virtual void MyMessagePump() = 0;
  // Saves the tabs into the selected stored collection and, with
  // `alsoWorkingSet`, into the working set the run reads.
  virtual void SaveSelectedCollection(int showMessages, int alsoWorkingSet) = 0;

  // Writes the report for the team and adds what it wrote to the run's index.
  virtual void DoReport(int reportId, TTmID team) = 0;
  virtual int IsInGameReport(int reportId) = 0;
  virtual int IsPlayByPlayReport(int reportId) = 0;
  virtual int NeedsCombinedConfStats(int reportId) = 0;
  virtual int IsConfStatsReport(int reportId) = 0;
  // The conference's combined team statistics, before the first report needing them.
  virtual void CombineConferenceStats() = 0;
  // The sport's addition to the season-played table, right after its rebuild.
  virtual void PopulateSeasonPlayedStat() {}
};
