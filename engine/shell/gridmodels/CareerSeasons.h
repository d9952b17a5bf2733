// The career season map: per season database its print name and print order
// for career reports, loaded and stored by the career set-up dialog.
#pragma once

#include <string>
#include <vector>

struct tagCareerSeasonMap {
  int m_nPrintOrder = 0;
  std::string m_sPrintName;
  std::string m_sSeasonName;
};
using CareerSeasonMap = std::vector<tagCareerSeasonMap>;

// What the career-season grid needs of the career dialog.
class ITavrixCareerSeasons {
 public:
  virtual ~ITavrixCareerSeasons() = default;
  virtual int GetArrayCarSeaMap(CareerSeasonMap& map) = 0;
  virtual int UpdateSavePrintName(const std::string& season, CareerSeasonMap& map, const std::string& name) = 0;
  virtual int UpdateSavePrintOrder(const std::string& season, CareerSeasonMap& map, int order) = 0;
};

// The map of the grid and the rules of its two editable columns.
class CTavrixCareerSeasonEdits {
 public:
  explicit CTavrixCareerSeasonEdits(ITavrixCareerSeasons& seasons) : m_seasons(seasons) {}

  // Loads the map again; the dialog's answer.
  int Load();
  const CareerSeasonMap& GetMap() const { return m_map; }

  // A print name keeps its first 20 characters, an empty one becomes a
  // space, and apostrophes are dropped.
  static std::string CleanPrintName(const std::string& text);
  // The order as a positive number.
  static int CleanPrintOrder(const std::string& text);

  // Store the row's edited value; each answers the text the cell shows.
  std::string SetPrintName(size_t row, const std::string& text);
  std::string SetPrintOrder(size_t row, const std::string& text);

 private:
  ITavrixCareerSeasons& m_seasons;
  CareerSeasonMap m_map;
};
