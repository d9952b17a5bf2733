// The file types the Import Competition dialog offers: the competition
// formats of the application's format factory (the engine's own without an
// application), built-in first, held for the dialog's life.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/interchange/formats/FFFactory.h"

class CTavrixImportFormats {
 public:
  CTavrixImportFormats();
  ~CTavrixImportFormats();
  CTavrixImportFormats(const CTavrixImportFormats&) = delete;
  CTavrixImportFormats& operator=(const CTavrixImportFormats&) = delete;

  int Count() const { return static_cast<int>(m_formats.size()); }
  // Empty for an index outside the list.
  std::string Name(int index) const;
  std::string Extension(int index) const;
  // The list entries: "<name> (*.<extension>)" with the format's index, every
  // format but "MLB" and "MaxPreps".
  std::vector<std::pair<std::string, int>> Entries() const;
  // The format's own import of the file into the season; 0 on failure.
  int ImportCompetitionFile(int index, const std::string& path, const std::string& season);

 private:
  bool Valid(int index) const { return index >= 0 && index < Count() && m_formats[static_cast<size_t>(index)]; }

  CTavrixFFList m_formats;
};
