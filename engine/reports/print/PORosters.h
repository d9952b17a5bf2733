// The team roster report: the team's active players by jersey with year,
// position, height, weight and home town. Its page has no head of its own.
#pragma once

#include "engine/reports/print/Print.h"

class CTavrixPORosters : public CTavrixPrint {
 public:
  explicit CTavrixPORosters(int reportID) : CTavrixPrint(reportID) {}
  ~CTavrixPORosters() override = default;

  // Writes the roster of the team into the report folder and shows it; 0
  // when no generator is made or the file cannot be created.
  int ExportFile(int format, TTmID team) override;

 protected:
  void PrintReportHeading();
  void PrintTableHeading(TTmID team);
  void PrintRoster(TTmID team);
};
