#include "engine/database/lists/CareerSeasonMap.h"

#include <utility>

namespace {

ITavrixCareerSeasons* g_pSeasons = nullptr;

}  // namespace

ITavrixCareerSeasons* GTavrixCareerSeasons::Install(ITavrixCareerSeasons* seasons) {
  return std::exchange(g_pSeasons, seasons);
}

int GTavrixCareerSeasons::GetArrayCarSeaMap(CareerSeasonMap& map) {
  map.clear();
  return g_pSeasons ? g_pSeasons->GetArrayCarSeaMap(map) : 0;
}

// An exchange sort: each position takes, in turn, every later entry of a
// smaller order. Equal orders may change places (A, B, C at 2, 2, 1 end as
// C, B, A), which the career reports show as they always have.
void GTavrixCareerSeasons::CarSeaArraySort(CareerSeasonMap& map) {
  for (size_t i = 0; i + 1 < map.size(); ++i)
    for (size_t j = i + 1; j < map.size(); ++j)
      if (map[i].m_nPrintOrder > map[j].m_nPrintOrder) std::swap(map[i], map[j]);
}
