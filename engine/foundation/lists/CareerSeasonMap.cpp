/*
 * Passes requests for a player's career seasons to one installed provider, and sorts the resulting
 * list by print order.
 */
#include "engine/foundation/lists/CareerSeasonMap.h"

#include <algorithm>
#include <utility>

namespace {

ITavrixCareerSeasons* g_pSeasons = nullptr;

}  // namespace

ITavrixCareerSeasons* GTavrixCareerSeasons::Install(ITavrixCareerSeasons* seasons) {
  // The previous provider is returned so that the caller can put it back; ownership stays outside.
  return std::exchange(g_pSeasons, seasons);
}

int GTavrixCareerSeasons::GetArrayCarSeaMap(CareerSeasonMap& map) {
  map.clear();
  // With no provider installed the map stays empty and the count is 0.
  return g_pSeasons ? g_pSeasons->GetArrayCarSeaMap(map) : 0;
}

void GTavrixCareerSeasons::CarSeaArraySort(CareerSeasonMap& map) {
  // A stable sort keeps entries with equal print order in the order they came.
  std::stable_sort(map.begin(), map.end(), [](const tagCareerSeasonMap& a, const tagCareerSeasonMap& b) {
    return a.m_nPrintOrder < b.m_nPrintOrder;
  });
}
