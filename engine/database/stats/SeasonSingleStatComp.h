// A season accessor whose filter names one competition and groups by player.
// A grouped filter cannot search an open recordset: only its text serves.
#pragma once

#include <string>

#include "engine/database/stats/SeasonSingleStat.h"

class CTavrixDBSeasonSingleStatComp : public CTavrixDBSeasonSingleStat {
 public:
  CTavrixDBSeasonSingleStatComp(std::string statName, bool perPeriod, TCompID competition);

  // "[COMPID]=c AND PLRID = p GROUP BY PLRID"; c is the open competition
  // when the stored one is not valid.
  std::string GetFilter() override;

 private:
  TCompID m_compid;
};
