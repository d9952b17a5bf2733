// The file types the Import Competition dialog offers: the competition
// formats of the application's format factory, built-in first, which it
// owns for its life.
#pragma once

#include <string>
#include <utility>
#include <vector>

class CTavrixImportFormats {
 public:
  CTavrixImportFormats();
  ~CTavrixImportFormats();
  CTavrixImportFormats(const CTavrixImportFormats&) = delete;
  CTavrixImportFormats& operator=(const CTavrixImportFormats&) = delete;

  int Count() const;
  // Empty for an index outside the list.
  std::string Name(int index) const;
  std::string Extension(int index) const;
  // The list entries: "<name> (*.<extension>)" with the format's index, every
  // format but "MLB" and "MaxPreps".
  std::vector<std::pair<std::string, int>> Entries() const;
  // The format's own import of the file into the season; 0 on failure.
  int ImportCompetitionFile(int index, const std::string& path, const std::string& season);
};
