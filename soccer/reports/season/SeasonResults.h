// A team's season results, "sSched_<team>.html" (report 302) and with start
// times and sites "sSchedDet_<team>.html" (303): the record block, one row per
// selected game by date with opponent, score, result, the record stored with
// the game and attendance, the attendance by site, and the notes on the marks.
#pragma once

#include <cstdint>

#include "soccer/reports/SocPrintOut.h"

class CVXSocPOSeasonResults : public CVXSocPrintOut {
 public:
  static constexpr int kResults = 302;
  static constexpr int kDetailedResults = 303;

  explicit CVXSocPOSeasonResults(int reportID);
  // 1 when the page was written; 0, with no message, when the base step fails
  // or the file cannot be made.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOSeasonResults() override;

 private:
  // Games and attendance at one kind of site.
  struct SAttendance {
    uint32_t games = 0;
    uint32_t total = 0;
  };

  bool Detailed() const { return m_nReportID == kDetailedResults; }
  void WriteResultsTable(TTmID team);
  void WriteResultsHeadings();
  void WriteResultRows(TTmID team);
  // Writes one game's row; its site code ("h", "a", "n" or "").
  std::string WriteResultRow(TTmID team);
  std::string GetOpponentShortName(TTmID team) const;
  void WriteAttendanceSummary(const SAttendance& home, const SAttendance& away, const SAttendance& neutral);
  void WriteNotes();
  // "10:00 am", "12:00 pm", "7:05 pm"; "" without a valid start time.
  std::string StartTimeText() const;
  void AddSpacerCell();

  // Whether the game of the row being written has a start time.
  bool m_bHasStartTime = false;
  // Set when a listed game was forfeited, for the note.
  int m_bForfeitSeen = 0;
};
