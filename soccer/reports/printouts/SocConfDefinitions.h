// The soccer conference reports' ranked sub-reports: one table of keys and
// descriptions per kind of conference report, read by the print-outs
// dialog's definitions and by the conference reports that look their
// settings up by key.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/reports/conference/ConfMainReport.h"

struct SVXSocConfSubReportName {
  const char* m_sKey;
  const char* m_sDescription;
};

class UVXSocConfDefinitions {
 public:
  // Conference report ids: statistics, standings, highs and lows.
  enum : int32_t {
    kTeamStats = 1000,
    kIndividualStats = 1001,
    kStandings = 1002,
    kStandingsOneLine = 1003,
    kTeamHigh = 1004,
    kTeamLow = 1005,
    kIndividualHigh = 1006,
    kIndividualLow = 1007,
  };

  // The sub-reports of a conference report in their order; none for the standings.
  static std::span<const SVXSocConfSubReportName> SubReportsOf(int32_t reportId);
  // The definitions of 1000, 1001, 1004, 1005, 1006 and 1007, in that order.
  static std::vector<CTavrixPOConfMainReport> Build();
};
