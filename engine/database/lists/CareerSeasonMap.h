// The career season map: per season database its print name and print order
// for career reports, kept by the career set-up dialog, and the process-wide
// source through which the career exports read it.
#pragma once

#include <string>
#include <vector>

struct tagCareerSeasonMap {
  int m_nPrintOrder = 0;  // 0 leaves the season out of the career
  std::string m_sPrintName;
  std::string m_sSeasonName;
};
using CareerSeasonMap = std::vector<tagCareerSeasonMap>;

// The career dialog's map: loaded, and a season's print name and order stored.
class ITavrixCareerSeasons {
 public:
  virtual ~ITavrixCareerSeasons() = default;
  virtual int GetArrayCarSeaMap(CareerSeasonMap& map) = 0;
  virtual int UpdateSavePrintName(const std::string& season, CareerSeasonMap& map, const std::string& name) = 0;
  virtual int UpdateSavePrintOrder(const std::string& season, CareerSeasonMap& map, int order) = 0;
};

// The map's source for the exports; the career dialog's module installs it.
class GTavrixCareerSeasons {
 public:
  GTavrixCareerSeasons() = delete;

  // Installs the source (null removes it); returns the one it replaces.
  static ITavrixCareerSeasons* Install(ITavrixCareerSeasons* seasons);
  // The installed source's map; empty, with 0, without one.
  static int GetArrayCarSeaMap(CareerSeasonMap& map);
  // Sorts the entries by print order, ascending, by exchange.
  static void CarSeaArraySort(CareerSeasonMap& map);
};
