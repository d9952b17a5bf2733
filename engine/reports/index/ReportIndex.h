// The report index of one run of reports: the list of the pages written,
// the games of the run with their in-game reports, and the pages that tie
// them together (the style sheet, the team, conference and other index
// pages, and one combined page of every report's body). All of them go to
// the working set's target folder; the catalogue names and groups the reports.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reports/print/Print.h"
#include "engine/reports/print/ReportFactory.h"

// One report written in a run.
struct REPORTINDEX {
  std::string strFilePath;
  int nReportID = 0;
  int nCompID = 0;
  int nTeamID = 0;
  // Work word: ExportTeamIndex stores the report's genre here.
  int nGenre = 0;
  std::string strTitle;
};

class CTavrixPOReportIndex : public CTavrixPrint {
 public:
  explicit CTavrixPOReportIndex(int reportID);
  ~CTavrixPOReportIndex() override;

  // The index owns the catalogue from now on; one set before is deleted.
  void SetPOFactory(CTavrixPOReportFactory* factory);
  // Appends a copy; its index in the list.
  int AddReport(const REPORTINDEX& report);
  void ClearReports() { m_arrReports.clear(); }
  std::vector<REPORTINDEX>& GetReportIndex() { return m_arrReports; }
  const std::vector<BOXINFO>& GetBoxInfo() const { return m_arrBoxInfo; }

  // One entry per game of the run's in-game reports, oldest first; games of
  // equal dates, and then the games without a valid date, in the order
  // their first reports were added.
  void BuildBoxInfo();
  // Each export gives 0 and says so when its file cannot be written.
  int ExportStylesheet();
  // The team's page of links by report group, its games table for an
  // in-game group. With one report and `single` the report is shown instead
  // (and no page written); with `single` the page is "index.html" and shown.
  int ExportTeamIndex(uint32_t team, int single);
  int ExportConfIndex(uint32_t conference);
  int ExportOtherIndex();
  // The bodies of every report in one page, with a link list and a "Back To
  // Top" link before each; "" when there is no report or no file.
  std::string CreateCombinedReport(int show, int pageBreaks, const std::string& title);

  // Paths: the target folder always ends in a separator.
  static std::string GetTargetPathSlash();
  std::string GetIndexPath(uint32_t team) const;
  std::string GetStylesheetPath() const;
  // Named after the first report's competition; the list must not be empty.
  std::string GetCombinedFilePath() const;
  // The file name after the last separator.
  static std::string MakeLocalPath(const std::string& path);

  // Pieces of the index pages, written to the open file.
  void WriteHeader(uint32_t team);
  void WriteFooter();
  void StartSection(const std::string& name);
  void EndSection();
  void StartSubSection(const std::string& name);
  void EndSubSection();
  void WriteInGameTable(uint32_t team, const std::string& name);
  void WriteInGameRow(uint32_t team, int boxIndex);

  // Pieces of the combined page, appended to or applied on its text.
  void WriteCombinedHeader(std::string& page);
  void WriteCombinedHeader(std::string& page, const std::string& title);
  void WriteHyperlinks(std::string& page, int oneGame);
  static void StripHeadTags(std::string& text);
  static void StripHyperLinks(std::string& text);
  // A report file from after its first ">" through its first "</body>"; ""
  // when it cannot be read.
  std::string GetReportData(const std::string& path) const;
  // The pages a play-by-play report links to, one after another; the text
  // itself when it links to none that can be read.
  std::string GetRestOfPBPData(const std::string& text) const;
  // Whether a report title is one of the running sport's in-game titles.
  static int IsInGameReport(const std::string& title);

 private:
  // Opens the file, runs `write` and closes the file; when the file cannot
  // be created or written, shows `failure` and gives 0.
  int WritePage(const std::string& path, const char* failure, const std::function<void()>& write);
  static void WriteDocumentType(std::string& page);
  void WriteIndexLink(const std::string& target, const std::string& text, bool cleared);
  void WriteTeamGroup(uint32_t team, int group);

  std::vector<REPORTINDEX> m_arrReports;
  std::vector<BOXINFO> m_arrBoxInfo;
  std::unique_ptr<CTavrixPOReportFactory> m_pPOFactory;
};
