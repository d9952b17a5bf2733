// The timings the benchmarks report: milliseconds since a start, the
// thread's CPU time, and the value at a fraction of the timings (the
// median, the 90th percentile).
#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace bench_support {

inline double MillisSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The CPU time the calling thread has used, in milliseconds.
inline double ThreadCpuMillis() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The value at `fraction` of the sorted values (0.5: the median, 0.9: the
// 90th percentile); reorders the values.
inline double Percentile(std::vector<double>& values, double fraction) {
  const auto index = std::min(values.size() - 1, static_cast<size_t>(static_cast<double>(values.size()) * fraction));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
  return values[index];
}

inline double Median(std::vector<double>& values) { return Percentile(values, 0.5); }

// Reports the median and the 90th percentile of the timings as "<prefix>median_ms" and
// "<prefix>p90_ms" (a benchmark's state.counters).
template <class Counters>
void ReportMedianAndP90(Counters& counters, std::vector<double>& millis, const std::string& prefix = {}) {
  counters[prefix + "median_ms"] = Median(millis);
  counters[prefix + "p90_ms"] = Percentile(millis, 0.9);
}

// Times every iteration of the benchmark's step, which answers false (or 0)
// on failure, and reports the median as "median_ms".
template <class State, class Step>
void MeasureMedian(State& state, const Step& step, const char* failure = "the step failed") {
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!step()) state.SkipWithError(failure);
    millis.push_back(MillisSince(start));
  }
  state.counters["median_ms"] = Median(millis);
}

}  // namespace bench_support
