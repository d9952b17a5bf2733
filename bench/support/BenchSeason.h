// What the database benchmarks share: a data root of their own, a season of
// played games made from the season template, and the median of the timings.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench_support {

// A fresh data root and program folder for the run, removed at its end.
class BenchRoot {
 public:
  BenchRoot();
  ~BenchRoot();
  BenchRoot(const BenchRoot&) = delete;
  BenchRoot& operator=(const BenchRoot&) = delete;

 private:
  std::filesystem::path m_path;
};

// Makes the season from the template and opens it: teams 1 and 2 with their
// players, `games` complete box-score games between them and a SEASON row per
// player, game and period (PLAYED 1, SOG 2, G 1).
void MakeOpenSeason(const std::string& season, int games, int playersPerTeam, int periods);

// The value at `fraction` of the sorted values (0.5: the median, 0.9: the
// 90th percentile); reorders the values.
double Percentile(std::vector<double>& values, double fraction);
double Median(std::vector<double>& values);

}  // namespace bench_support
