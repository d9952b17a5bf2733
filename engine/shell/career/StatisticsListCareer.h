// The statistics grid in which a team's career totals are kept by hand: the
// grid over the career logic (CTavrixCareerGrid), coloured per cell. Its
// owner sets the table ("SEASON_TOTALS") and the sport's career columns.
#pragma once

#include "engine/playbyplay/ui/lists/StatisticsList.h"

class CTavrixStatisticsListCareer : public CTavrixStatisticsList {
 public:
  explicit CTavrixStatisticsListCareer(QWidget* parent = nullptr);
};
