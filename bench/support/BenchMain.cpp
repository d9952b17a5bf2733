// The main of the benchmark programs that need nothing set up first.
#include "bench/support/BenchRunner.h"

int main(int argc, char** argv) { return bench_support::RunBenchmarks(argc, argv); }
