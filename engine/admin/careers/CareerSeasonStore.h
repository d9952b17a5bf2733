// The career season map kept in the seasons' own configuration files: each
// season's section "CAREER" holds its print order and print name. This is
// the map the program installs for the career export and the career season
// grid.
#pragma once

#include <string>

#include "engine/database/lists/CareerSeasonMap.h"

// Both remove the trailing blanks of the season name first and do nothing
// when it is then empty or names no season folder. A missing file, section
// or key reads as 0 and "".
void ReadCareerSettings(tagCareerSeasonMap& entry);
void WriteCareerSettings(tagCareerSeasonMap& entry);

class CTavrixCareerSeasonStore : public ITavrixCareerSeasons {
 public:
  // Every season database, in the order of their names, with its settings;
  // included or not, unsorted.
  int GetArrayCarSeaMap(CareerSeasonMap& map) override;
  // Sets and writes the value of the first entry of that exact season name;
  // nothing when none matches.
  int UpdateSavePrintName(const std::string& season, CareerSeasonMap& map, const std::string& name) override;
  int UpdateSavePrintOrder(const std::string& season, CareerSeasonMap& map, int order) override;
};
