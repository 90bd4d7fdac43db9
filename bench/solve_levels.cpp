// Solving every shipped level push-optimal (fewest moves among those): total CPU and
// wall time, the slowest level and the peak memory of the process. `--levels FILE`
// solves the levels of another level set file instead of the shipped one.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "solver/level_set.h"
#include "solver/solver.h"

namespace {

void SolveAllShippedLevels(benchmark::State& state, const std::string& path) {
  std::vector<qs::BoardMatrix> levels;
  const auto error = qs::solver::ReadLevelSet(path, levels);
  if (!error.ok()) {
    state.SkipWithError(error.message.c_str());
    return;
  }
  double slowest_seconds = 0, cpu_seconds = 0;
  int slowest_level = 0, unsolved = 0, moves_not_proven = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < levels.size(); ++i) {
      const qs::solver::Solution solution = qs::solver::Solve(levels[i]);
      const double seconds = solution.cpu_seconds;
      cpu_seconds += seconds;
      if (solution.outcome != qs::solver::Outcome::kSolved) ++unsolved;
      if (!solution.moves_optimal) ++moves_not_proven;
      if (seconds > slowest_seconds) {
        slowest_seconds = seconds;
        slowest_level = static_cast<int>(i + 1);
      }
      benchmark::DoNotOptimize(solution.pushes);
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["levels"] = static_cast<double>(levels.size());
  state.counters["unsolved"] = unsolved;
  state.counters["moves_not_proven"] = moves_not_proven;
  state.counters["cpu_s"] = cpu_seconds;
  state.counters["slowest_level"] = slowest_level;
  state.counters["slowest_s"] = slowest_seconds;
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
}  // namespace

int main(int argc, char** argv) {
  std::string path = std::string(QS_DATA_DIR) + "/origin.dat";
  // --levels FILE is taken out before the benchmark library reads its own flags.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
      path = argv[++i];
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::RegisterBenchmark("SolveAllShippedLevels", SolveAllShippedLevels, path)
      ->Unit(benchmark::kSecond)
      ->Iterations(1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
