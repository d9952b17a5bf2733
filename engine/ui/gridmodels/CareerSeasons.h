// The career season grid's rules over the career season map.
#pragma once

#include <string>

#include "engine/database/lists/CareerSeasonMap.h"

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
