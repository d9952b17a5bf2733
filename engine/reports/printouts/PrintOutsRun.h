// One run of print-outs over the working set (the collection with the empty
// name, which the dialog has just saved): the logo encoded for the report
// headers, the season-played table rebuilt, every selected report written
// for the team or for each team of the conference (in-game reports once per
// selected game, under the first team of the list that played it), then the
// index pages and style sheet or the one combined page. The dialog shows the
// progress and pumps its messages at fixed points, where Abort ends the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reports/index/ReportIndex.h"

class ITavrixPrintOutsHost;

class CTavrixPrintOutsRun {
 public:
  explicit CTavrixPrintOutsRun(ITavrixPrintOutsHost& host);

  // The index of the pages written by the run; it owns the sport's catalogue.
  CTavrixPOReportIndex& GetReportIndex() { return m_index; }
  void Abort() { m_bAbort = 1; }
  int IsAborted() const { return m_bAbort; }

  // The run: 1 when it reached its pages, 0 when it ended early (abort,
  // refused logo, no competition, no report).
  int DoSelectedReports();
  // Encodes the logo of the working set, when it has one, into the file the
  // report headers read; 0 after a message when it cannot.
  int EncodeHtmlImage();
  void DeleteEncodedHtmlImage();

 private:
  // Steps the bar, pumps; false when aborted.
  bool NextReport(const std::string& text);
  bool PumpAndGoOn();
  // Writes one team report: in-game reports for each selected game of the
  // team that no earlier team of the list played; false when aborted.
  bool DoTeamReport(int reportId, size_t teamIndex);
  // The pages that tie the run's reports together.
  void WritePages(bool conferenceRun, uint32_t conference);

  ITavrixPrintOutsHost& m_host;
  CTavrixPOReportIndex m_index{-1};
  int m_bAbort = 0;
  int m_nPosition = 0;
  int m_nStep = 0;
  std::vector<uint32_t> m_teams;
  std::vector<uint32_t> m_games;
};
