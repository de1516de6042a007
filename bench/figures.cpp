/*
 * Times calls, ranks samples and reads resident memory for the benchmark tables. Repeated timing
 * goes through Google Benchmark, whose reporter here keeps the numbers instead of printing them.
 */
#include "bench/figures.h"

#include <algorithm>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "base/clock.h"

namespace pemo::bench {
namespace {

class LastRun final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    seconds = runs.back().real_accumulated_time / static_cast<double>(runs.back().iterations);
  }

  double seconds = 0;
};

}  // namespace

double secondsPerCall(const std::function<void()>& body) {
  // The benchmark holds `body` by reference, so it has to run and be cleared before this function
  // returns.
  benchmark::RegisterBenchmark("figure", [&body](benchmark::State& state) {
    while (state.KeepRunning()) body();
  })->MinTime(0.2);
  LastRun run;
  benchmark::RunSpecifiedBenchmarks(&run);
  benchmark::ClearRegisteredBenchmarks();
  return run.seconds;
}

double secondsOnce(const std::function<void()>& body) {
  const SystemClock clock;
  const double start = clock.elapsed();
  body();
  return clock.elapsed() - start;
}

double percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  // The index is rounded down: with 11 samples and a share of 0.95, 0.95 * 10 = 9.5 picks index 9,
  // the second largest.
  return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double residentMegabytes() {
  double totalPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace pemo::bench
