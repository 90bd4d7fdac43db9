// Time to open a collection of 10,000 levels as the game does: the file read, every
// level found, titled and checked, and the solver's check within its budget.
// Goal: under 1 s. The levels are the public practice boards (path as the first
// argument, else beside the repository) repeated, else a small generated board.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "assist/collection_file.h"
#include "solver/collection_text.h"
#include "solver/xsb.h"

namespace {

constexpr int kLevels = 10000;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// 10,000 levels, each with a title and an author line.
std::string TenThousandLevels() {
  std::string practice;
  for (const char* relative : {"/../shared/bench/practice_boards.xsb", "/../../shared/bench/practice_boards.xsb"}) {
    const std::string path = std::string(QS_SOURCE_DIR) + relative;
    if (std::filesystem::is_regular_file(path)) practice = ReadText(path);
  }
  std::vector<std::string> boards;
  for (const qs::CollectionLevel& level : qs::solver::ReadCollectionText(practice).levels) {
    boards.push_back(qs::solver::FormatXsb(level.board));
  }
  if (boards.empty()) boards.push_back("#######\n#@ $ .#\n# $ .##\n#######\n");
  std::string text = "Title: Ten thousand\nAuthor: Bench\n\n";
  for (int i = 0; i < kLevels; ++i) {
    text += "; Level " + std::to_string(i + 1) + "\n" + boards[i % boards.size()] + "Author: Someone\n\n";
  }
  return text;
}

std::string TenThousandLevelFile() {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("qs_bench_collection_" + std::to_string(getpid()) + ".xsb")).string();
  std::ofstream(path, std::ios::binary) << TenThousandLevels();
  return path;
}

// `budget` for the solver's check; the whole opening is timed against the goal.
void OpenTenThousand(benchmark::State& bench, const qs::assist::SolvabilityBudget& budget, const char* what) {
  const std::string path = TenThousandLevelFile();
  size_t levels = 0, skipped = 0;
  double worst = 0;
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    const qs::assist::CollectionOpen open = qs::assist::OpenCollectionFile(path, budget);
    worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    levels = open.collection.levels.size();
    skipped = open.collection.skipped.size();
    if (!open.ok()) bench.SkipWithError(open.message.c_str());
  }
  std::filesystem::remove(path);
  bench.counters["levels"] = static_cast<double>(levels);
  bench.counters["skipped"] = static_cast<double>(skipped);
  std::cout << "Opening 10,000 levels, " << what << ": " << worst * 1000
            << " ms at worst (goal: under 1000 ms) - " << (worst < 1.0 ? "met" : "MISSED") << "\n";
}

// As the game opens a collection: the solver's check within its budget.
void BM_OpenTenThousandLevels(benchmark::State& bench) {
  OpenTenThousand(bench, qs::assist::SolvabilityBudget{}, "as the game does");
}

// The file read, every level found, titled and given the checks without search.
void BM_ReadTenThousandLevels(benchmark::State& bench) {
  OpenTenThousand(bench, qs::assist::SolvabilityBudget{1.0, 0.0}, "without the solver's check");
}
BENCHMARK(BM_ReadTenThousandLevels)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenTenThousandLevels)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
