// The real main window's costs, as the program starts and draws it: one frame (a tick,
// the window's chrome when it changed, the 3D view at 433 x 442 with the mirror drawn
// offscreen and copied into the window, finished on the GPU; median and 99th
// percentile, and the CPU time of the whole process per frame, the GL driver's
// threads included), the time from program start (SDL, fonts, pictures, the four
// windows, shapes, level 1) to the first finished frame, a level change followed by
// its first frame, and the memory while level 1 is played: resident (RSS), its
// proportional share (PSS, shared pages divided among the processes that map them),
// the private part, and how much of the resident part is the GL driver's LLVM library
// (file pages shared with every other process that renders in software).
// Needs a display (Xvfb with llvmpipe in CI). Prints each figure against its goal:
// median frame <= 6 ms, p99 <= 12 ms; first frame <= 300 ms; RSS <= 100 MB.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/application.h"
#include "scene/room.h"
#include "shell/app/desktop_game.h"
#include "shell/app/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Fields of /proc/self/smaps_rollup in MB.
std::map<std::string, double> MemoryRollup() {
  std::map<std::string, double> fields;
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string line;
  while (std::getline(rollup, line)) {
    std::istringstream in(line);
    std::string key;
    double kb = 0;
    if (in >> key >> kb && key.back() == ':') fields[key.substr(0, key.size() - 1)] = kb / 1024.0;
  }
  return fields;
}

// Resident MB of the mappings of files whose path contains `name`.
double ResidentOfFile(const std::string& name) {
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  double kb = 0;
  while (std::getline(smaps, line)) {
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16) {
      inside = line.find(name) != std::string::npos;
    } else if (inside && line.rfind("Rss:", 0) == 0) {
      kb += std::stod(line.substr(4));
    }
  }
  return kb / 1024.0;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

bool Skip(benchmark::State& bench) {
  if (qs::platform::Application::HasDisplay()) return false;
  bench.SkipWithError("no display");
  return true;
}

// The program on the shipped data, started as a player starts it, logo dismissed.
struct Game {
  qs::shell::app::DesktopGame game{QS_DATA_DIR};
  Game() {
    game.Start();
    qs::scene::DismissLogo(game.Form().State(), game.Form().Scene());
  }
  void Frame() {
    game.App().PumpEvents();
    game.Form().Tick();
    game.Main().Render();
    glFinish();
  }
};

// The figures the runs leave, printed against their goals at the end.
struct Figures {
  double median_ms = -1, p99_ms = -1, cpu_ms = -1, first_frame_ms = -1;
  double rss = -1, pss = -1, private_mb = -1, llvm = -1;
};

void FrameRender(benchmark::State& bench, Figures& figures) {
  if (Skip(bench)) return;
  Game game;
  for (int i = 0; i < 30; ++i) game.Frame();  // caches warm
  std::vector<double> frames;
  const double cpu_start = ProcessCpuSeconds();
  for (auto _ : bench) {
    const auto start = Clock::now();
    game.Frame();
    const double ms = Ms(Clock::now() - start);
    frames.push_back(ms);
    bench.SetIterationTime(ms / 1000.0);
  }
  figures.cpu_ms = 1000.0 * (ProcessCpuSeconds() - cpu_start) / static_cast<double>(frames.size());
  const auto& counts = game.game.Main().Renderer().LastFrame();
  bench.counters["draws"] = static_cast<double>(counts.draws);
  bench.counters["draws_sent"] = static_cast<double>(counts.sent);
  bench.counters["pixels_drawn"] = counts.pixels;
  figures.median_ms = Percentile(frames, 0.5);
  figures.p99_ms = Percentile(frames, 0.99);
  const auto memory = MemoryRollup();
  figures.rss = memory.count("Rss") ? memory.at("Rss") : 0.0;
  figures.pss = memory.count("Pss") ? memory.at("Pss") : 0.0;
  figures.private_mb = (memory.count("Private_Clean") ? memory.at("Private_Clean") : 0.0) +
                       (memory.count("Private_Dirty") ? memory.at("Private_Dirty") : 0.0);
  figures.llvm = ResidentOfFile("libLLVM");
  bench.counters["cpu_ms"] = figures.cpu_ms;
  bench.counters["median_ms"] = figures.median_ms;
  bench.counters["p99_ms"] = figures.p99_ms;
  bench.counters["rss_MB"] = figures.rss;
  bench.counters["pss_MB"] = figures.pss;
  bench.counters["private_MB"] = figures.private_mb;
  bench.counters["llvm_MB"] = figures.llvm;
}

void StartToFirstFrame(benchmark::State& bench, Figures& figures) {
  if (Skip(bench)) return;
  std::vector<double> starts;
  for (auto _ : bench) {
    const auto start = Clock::now();
    {
      Game game;
      game.Frame();
      starts.push_back(Ms(Clock::now() - start));
      bench.SetIterationTime(starts.back() / 1000.0);
    }
  }
  figures.first_frame_ms = Percentile(starts, 0.5);
}

void LevelChangeAndFrame(benchmark::State& bench) {
  if (Skip(bench)) return;
  Game game;
  game.Frame();
  qs::shell::TForm1& form = game.game.Form();
  for (auto _ : bench) {
    form.fbNextLevelClick();  // FreeMap, LoadMatrix, LoadIdentities; worker model and skin named again
    if (form.State().CurrentLevel >= qs::kLevelCount) form.State().CurrentLevel = 0;
    game.Frame();
  }
}

void Against(const char* what, double value, const char* unit, double goal) {
  if (value < 0) return;  // not run
  std::printf("%-34s %8.1f %-3s goal <= %5.0f %-3s %s\n", what, value, unit, goal, unit,
              value <= goal ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  Figures figures;
  benchmark::RegisterBenchmark("BM_FrameRender", [&](benchmark::State& s) { FrameRender(s, figures); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3.0);
  benchmark::RegisterBenchmark("BM_StartToFirstFrame", [&](benchmark::State& s) { StartToFirstFrame(s, figures); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(5);
  benchmark::RegisterBenchmark("BM_LevelChangeAndFrame", LevelChangeAndFrame)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\n");
  Against("frame, median", figures.median_ms, "ms", 6);
  Against("frame, p99", figures.p99_ms, "ms", 12);
  Against("start to first frame (median of 5)", figures.first_frame_ms, "ms", 300);
  Against("resident memory at level 1", figures.rss, "MB", 100);
  if (figures.rss >= 0) {
    std::printf("  of which the GL driver's LLVM library %.1f MB (shared file pages); PSS %.1f MB, private %.1f MB\n",
                figures.llvm, figures.pss, figures.private_mb);
    std::printf("  CPU time of the process per frame: %.2f ms\n", figures.cpu_ms);
  }
  return 0;
}
