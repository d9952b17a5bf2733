// Runs the benchmarks a program registers, as BENCHMARK_MAIN does, with CSV
// output that holds every benchmark's counters: Google Benchmark's CSV
// reporter takes its columns from the first benchmark it reports and stops
// the program at a counter that only a later one has, so here it is handed
// every run at once, at the end.
#pragma once

namespace bench_support {

int RunBenchmarks(int argc, char** argv);

}  // namespace bench_support
