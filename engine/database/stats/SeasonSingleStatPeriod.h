// A season accessor of one given period of the open game.
#pragma once

#include <string>

#include "engine/database/stats/SeasonSingleStat.h"

class CTavrixDBSeasonSingleStatPeriod : public CTavrixDBSeasonSingleStat {
 public:
  // Period -1 is the open period.
  CTavrixDBSeasonSingleStatPeriod(std::string statName, bool perPeriod, int period);

  std::string GetBasicFilter() override;

 private:
  int32_t m_nPeriod;
};
