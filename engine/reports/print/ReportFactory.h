// The report catalogue: for a report id its names, file name, group on the
// index pages and kind, and the report object itself. The engine's catalogue
// knows the team roster (id 1); a sport derives its own and hands the ids it
// does not know to this one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/competitions/CompRec.h"
#include "platform/variant/OleDateTime.h"

class CTavrixPrint;

// One game of a run that has in-game reports.
struct BOXINFO {
  int32_t nCompID = 0;
  // Bit (report id - first box report) for each in-game report written.
  uint32_t dwReports = 0;
  CTavrixDBCompRec compRec;
};

// A game as the index pages order it.
struct BOXINFOEX : BOXINFO {
  platform::COleDateTime dtDate;
  int bPlaced = 0;
};

class CTavrixPOReportFactory {
 public:
  // The engine's roster report.
  static constexpr int kRosterReport = 1;

  CTavrixPOReportFactory() = default;
  CTavrixPOReportFactory(const CTavrixPOReportFactory&) = default;
  CTavrixPOReportFactory& operator=(const CTavrixPOReportFactory&) = default;
  virtual ~CTavrixPOReportFactory() = default;

  // The file name without a folder: the report's name, "_" and the owner
  // when above 0, ".html"; "" for an unknown id.
  virtual std::string GetReportFileName(int reportID, int owner, int index, const std::string& suffix);
  virtual std::string GetReportTitleName(int reportID);
  virtual std::string GetReportShortName(int reportID);
  virtual int GetReportGenre(int reportID);
  virtual std::string GetGenreName(int genre);
  // A new report the caller owns; null for an unknown id.
  virtual CTavrixPrint* CreateNewReport(int reportID);
  virtual int IsInGameReport(uint32_t reportID);
  virtual int IsPlayByPlayReport(uint32_t reportID);
  virtual int IsConfReport(uint32_t reportID);
  // Group g holds the ids from its minimum up to, not including, its
  // maximum; a minimum of -1 ends the groups.
  virtual int GetReportFilterMin(int group);
  virtual int GetReportFilterMax(int group);
  virtual std::string GetReportFilterName(int group);
  virtual int GetFirstBoxReport();
  virtual int GetBoxReportCount();
  // The heading cells and one game's link cells of the games table.
  virtual std::string GetBoxHeader(std::string teamAbbreviation);
  virtual std::string GetBoxCells(CTavrixDBCompRec* game, BOXINFO* box, uint32_t team);
};
