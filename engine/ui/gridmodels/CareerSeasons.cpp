/*
 * Serves the two editable columns of the career season grid. Load fills the map whose rows the
 * setters index, so until it has run SetPrintName and SetPrintOrder store nothing. Both setters
 * clean the typed text before storing it and hand back the cleaned form for the cell, even when
 * the row is out of range.
 */
#include "engine/ui/gridmodels/CareerSeasons.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text/Text.h"

int CTavrixCareerSeasonEdits::Load() {
  m_map.clear();
  return m_seasons.GetArrayCarSeaMap(m_map);
}

std::string CTavrixCareerSeasonEdits::CleanPrintName(const std::string& text) {
  std::string name = platform::FirstCharacters(text, 20);
  if (name.empty()) name = " ";
  // Apostrophes go after the cut, so they count towards the 20 characters: 20 characters with two
  // apostrophes leave 18.
  name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
  return name;
}

int CTavrixCareerSeasonEdits::CleanPrintOrder(const std::string& text) { return std::abs(platform::AtoI(text)); }

std::string CTavrixCareerSeasonEdits::SetPrintName(size_t row, const std::string& text) {
  const std::string name = CleanPrintName(text);
  if (row < m_map.size()) m_seasons.UpdateSavePrintName(m_map[row].m_sSeasonName, m_map, name);
  return name;
}

std::string CTavrixCareerSeasonEdits::SetPrintOrder(size_t row, const std::string& text) {
  const int order = CleanPrintOrder(text);
  if (row < m_map.size()) m_seasons.UpdateSavePrintOrder(m_map[row].m_sSeasonName, m_map, order);
  return platform::Format("%d", order);
}
