// What the database benchmarks share: a data root of their own and a season
// of played games made from the season template.
#pragma once

#include <string>

#include "tests/support/TempFolder.h"

namespace bench_support {

// A fresh data root, also the program folder, for the run; removed at its
// end, the season closed first.
class BenchRoot {
 public:
  BenchRoot();
  ~BenchRoot();
  BenchRoot(const BenchRoot&) = delete;
  BenchRoot& operator=(const BenchRoot&) = delete;

 private:
  testing_support::ScopedDataRoot m_root;
};

// Makes the season from the template and opens it: teams 1 and 2 with their
// players, `games` complete box-score games between them and a SEASON row per
// player, game and period (PLAYED 1, SOG 2, G 1).
void MakeOpenSeason(const std::string& season, int games, int playersPerTeam, int periods);

}  // namespace bench_support
