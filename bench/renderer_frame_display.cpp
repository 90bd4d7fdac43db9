// The real main window's costs, as the program starts and draws it: one frame (a tick,
// the window's chrome when it changed, the 3D view at 433 x 442 with the mirror drawn
// offscreen and copied into the window, finished on the GPU; median and 99th
// percentile), the time from program start (SDL, fonts, pictures, the four windows,
// shapes, level 1) to the first finished frame, a level change followed by its first
// frame, and the resident memory. Needs a display (Xvfb with llvmpipe in CI).
// Goals: median frame <= 4 ms, p99 <= 8 ms; first frame <= 400 ms; RSS <= 120 MB.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "scene/room.h"
#include "shell/app/desktop_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0.0;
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

void BM_FrameRender(benchmark::State& bench) {
  if (Skip(bench)) return;
  Game game;
  for (int i = 0; i < 30; ++i) game.Frame();  // caches warm
  std::vector<double> frames;
  for (auto _ : bench) {
    const auto start = Clock::now();
    game.Frame();
    const double ms = Ms(Clock::now() - start);
    frames.push_back(ms);
    bench.SetIterationTime(ms / 1000.0);
  }
  bench.counters["median_ms"] = Percentile(frames, 0.5);
  bench.counters["p99_ms"] = Percentile(frames, 0.99);
  bench.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_FrameRender)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_StartToFirstFrame(benchmark::State& bench) {
  if (Skip(bench)) return;
  for (auto _ : bench) {
    const auto start = Clock::now();
    {
      Game game;
      game.Frame();
      bench.SetIterationTime(Ms(Clock::now() - start) / 1000.0);
    }
  }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LevelChangeAndFrame(benchmark::State& bench) {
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
BENCHMARK(BM_LevelChangeAndFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
