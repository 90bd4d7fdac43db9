// Reading the progress file at start-up: a file of the largest size read (16 MB, some
// 800,000 records without solutions) and one of a whole level set; and the refusal of a
// huge file, which must cost no more than looking at its size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/progress_store.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("qs-bench-progress-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// A valid progress file of about `bytes` bytes.
std::string Valid(size_t bytes) {
  std::string text = "quarrystep-progress 1\n# level best-moves best-pushes date\n";
  for (int level = 1; text.size() < bytes; ++level) text += std::to_string(level) + " 120 31 2026-12-16\n";
  return text;
}

void LoadValid(benchmark::State& state) {
  const std::string path = (Folder() / ("valid-" + std::to_string(state.range(0)))).string();
  std::ofstream(path, std::ios::binary) << Valid(static_cast<size_t>(state.range(0)) - 64);
  size_t levels = 0;
  for (auto _ : state) {
    const qs::ProgressLoad load = qs::LoadProgress(path, "bench");
    if (!load.message.empty()) state.SkipWithError(load.message.c_str());
    levels = load.progress.boards.size();
  }
  state.counters["levels"] = static_cast<double>(levels);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadValid)->Arg(4 * 1024)->Arg(qs::kMaxProgressFileBytes)->Unit(benchmark::kMillisecond);

void RefuseHuge(benchmark::State& state) {
  const std::string path = (Folder() / "huge").string();
  for (auto _ : state) {
    state.PauseTiming();
    { std::ofstream(path, std::ios::binary) << "quarrystep-progress 1\n"; }
    fs::resize_file(path, 300ull * 1024 * 1024);  // sparse: no disk used
    state.ResumeTiming();
    const qs::ProgressLoad load = qs::LoadProgress(path, "bench");
    if (load.set_aside.empty()) state.SkipWithError("the huge file was not set aside");
    state.PauseTiming();
    fs::remove(load.set_aside);
    state.ResumeTiming();
  }
}
BENCHMARK(RefuseHuge)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(Folder(), ec);
  return 0;
}
