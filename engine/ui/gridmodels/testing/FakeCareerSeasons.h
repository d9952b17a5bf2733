// The career dialog's season map for tests: two seasons, and every store
// recorded as "<season>=<value>".
#pragma once

#include <string>
#include <vector>

#include "engine/ui/gridmodels/CareerSeasons.h"

namespace career_testing {

class FakeCareerSeasons : public ITavrixCareerSeasons {
 public:
  int GetArrayCarSeaMap(CareerSeasonMap& map) override {
    map = {{2, "Fall 23", "Fall 2023"}, {1, "Spring 24", "Spring 2024"}};
    return 1;
  }
  int UpdateSavePrintName(const std::string& season, CareerSeasonMap&, const std::string& name) override {
    m_names.push_back(season + "=" + name);
    return 1;
  }
  int UpdateSavePrintOrder(const std::string& season, CareerSeasonMap&, int order) override {
    m_orders.push_back(season + "=" + std::to_string(order));
    return 1;
  }

  std::vector<std::string> m_names;
  std::vector<std::string> m_orders;
};

}  // namespace career_testing
