/*
 * Hands the base list a factory instead of a finished grid, because the career grid is built from
 * the cells passed to it.
 */
#include "engine/shell/career/StatisticsListCareer.h"

#include "engine/playbyplay/lists/CareerGrid.h"

CTavrixStatisticsListCareer::CTavrixStatisticsListCareer(QWidget* parent)
    : CTavrixStatisticsList([](ITavrixListCells& cells) { return std::make_unique<CTavrixCareerGrid>(cells); },
                            parent) {
  SetEnableColoring(1);
}
