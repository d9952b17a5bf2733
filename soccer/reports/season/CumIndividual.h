// The season statistics of a team's players over the selected games,
// "sIndi_<team>.html" (report 300) and with minutes played
// "sIndiMin_<team>.html" (301): the field players and the goalkeepers, each
// with a Total and an Opponents row, the statistics by period and the record
// block.
#pragma once

#include "soccer/reports/SocPrintOut.h"

class CTavrixRecordSet;

class CVXSocPOCumIndividual : public CVXSocPrintOut {
 public:
  explicit CVXSocPOCumIndividual(int reportID);
  // 1 when the page was written; 0, with no message, when the base step fails
  // or the file cannot be made.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOCumIndividual() override;

 private:
  void PrintBody();
  // With both flags 0 the whole table; with one of them only that row.
  void PrintPlayersTable(int totalsRow, int opponentsRow);
  void PrintGoalkeepersTable(int totalsRow, int opponentsRow);
  // The select fields, tables, criteria and grouping both tables share: one
  // row per player, the team's totals, or every other team's players summed.
  void AddSeasonPlayerQuery(CTavrixRecordSet* query, int totalsRow, int opponentsRow);
  // Opens the table's query; for a Total or Opponents row writes that row
  // (an empty cell under No, the label under Player) and answers true.
  bool OpenAndPrintSummaryRow(CTavrixRecordSet& query, int totalsRow, int opponentsRow);
  bool WithMinutes() const;
};
