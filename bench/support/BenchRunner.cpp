/*
 * Runs the registered benchmarks after taking the two CSV flags out of the command line and
 * putting reporters of its own in their place. TakeFlag edits a copy of the arguments, the library
 * parses what is left, and each WholeCsvReporter holds its runs until Finalize.
 */
#include "bench/support/BenchRunner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace bench_support {

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class WholeCsvReporter : public benchmark::CSVReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override { m_runs.insert(m_runs.end(), runs.begin(), runs.end()); }
  void Finalize() override {
    // With no runs nothing is handed over, so no header line is printed either.
    if (!m_runs.empty()) CSVReporter::ReportRuns(m_runs);
    CSVReporter::Finalize();
  }

 private:
  std::vector<Run> m_runs;
};
#pragma GCC diagnostic pop

// Takes `flag` out of the arguments; true when it was there.
bool TakeFlag(std::vector<char*>& args, const char* flag) {
  bool found = false;
  for (auto arg = args.begin(); arg != args.end();) {
    if (std::strcmp(*arg, flag) == 0) {
      found = true;
      // erase returns the next argument, so the iterator moves on only in the other branch.
      // Repeated flags all go.
      arg = args.erase(arg);
    } else {
      ++arg;
    }
  }
  return found;
}

}  // namespace

int RunBenchmarks(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  const bool csvShown = TakeFlag(args, "--benchmark_format=csv");
  // The output format counts only with an output file, as in the library.
  const bool toFile = std::any_of(args.begin(), args.end(),
                                  [](const char* arg) { return std::strncmp(arg, "--benchmark_out=", 16) == 0; });
  // TakeFlag stands first so that the flag is removed even without an output file.
  const bool csvFile = TakeFlag(args, "--benchmark_out_format=csv") && toFile;
  int count = static_cast<int>(args.size());
  // Added after the count is taken, to end the array with a null as argv does.
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  std::unique_ptr<benchmark::BenchmarkReporter> shown;
  std::unique_ptr<benchmark::BenchmarkReporter> file;
  if (csvShown) shown = std::make_unique<WholeCsvReporter>();
  if (csvFile) file = std::make_unique<WholeCsvReporter>();
  benchmark::RunSpecifiedBenchmarks(shown.get(), file.get());
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench_support
