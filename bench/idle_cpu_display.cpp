// The real program's share of one core while the player does nothing, each over 20 s of
// its own main loop (every thread of the process counted, the GL driver's included):
//  - idle at level 1 with the logo gone,
//  - minimised,
//  - with the message dialog shown over it;
// each with the music off and on (the synthesiser plays whatever the window does).
// Needs a display, and a window manager for minimising (openbox under Xvfb in CI).
// Prints each share against its goal on the software renderer: idle <= 10 % (music
// off and on), minimised <= 2 % (music off and on); the dialog's share is shown
// beside them.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "platform/application.h"
#include "scene/room.h"
#include "shell/app/desktop_game.h"
#include "shell/app/hosted_window.h"
#include "shell/app/main_window.h"
#include "shell/message_form.h"

namespace {

namespace fs = std::filesystem;
constexpr double kSeconds = 20.0;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A copy of the shipped data, so that the run writes nothing into the source tree,
// with the music on or off.
struct DataCopy {
  fs::path dir = fs::temp_directory_path() / ("qs_bench_idle_" + std::to_string(::getpid()));
  explicit DataCopy(bool music) {
    fs::remove_all(dir);
    fs::copy(QS_DATA_DIR, dir, fs::copy_options::recursive);
    std::ofstream(dir / "qst.ini") << "[Options]\nCalcMoves=1\nEnableSound=1\nEnableMusic=" << (music ? 1 : 0)
                                   << "\nPerformance=0\nSpeed=1\nSkin=0\nSong=0\n";
  }
  ~DataCopy() { fs::remove_all(dir); }
};

struct Game {
  DataCopy data;
  qs::shell::app::DesktopGame game{data.dir.string()};
  explicit Game(bool music) : data(music) {
    game.Start();
    qs::scene::DismissLogo(game.Form().State(), game.Form().Scene());
  }
  // The program's own main loop for `seconds`.
  void Run(double seconds) {
    const double end = qs::platform::Application::Seconds() + seconds;
    while (qs::platform::Application::Seconds() < end && game.App().PumpEvents()) game.Main().Frame();
  }
};

// Shares measured, by name, for the lines against the goals at the end.
using Shares = std::map<std::string, double>;

// Runs `during` and reports the process's CPU time over the wall time it took.
template <class F>
void ReportShare(benchmark::State& bench, Shares& shares, const std::string& name, F during) {
  for (auto _ : bench) {
    const double cpu = ProcessCpuSeconds();
    const double wall = qs::platform::Application::Seconds();
    during();
    const double wall_s = qs::platform::Application::Seconds() - wall;
    bench.SetIterationTime(wall_s);
    bench.counters["core_percent"] = 100.0 * (ProcessCpuSeconds() - cpu) / wall_s;
    shares[name] = bench.counters["core_percent"];
  }
}

std::string WithMusic(const char* what, const benchmark::State& bench) {
  return std::string(what) + (bench.range(0) != 0 ? ", music on" : ", music off");
}

bool Skip(benchmark::State& bench) {
  if (qs::platform::Application::HasDisplay()) return false;
  bench.SkipWithError("no display");
  return true;
}

void Idle(benchmark::State& bench, Shares& shares) {
  if (Skip(bench)) return;
  Game g(bench.range(0) != 0);
  g.Run(1.0);  // first frames and caches out of the way
  ReportShare(bench, shares, WithMusic("idle at level 1", bench), [&] { g.Run(kSeconds); });
}

void Minimised(benchmark::State& bench, Shares& shares) {
  if (Skip(bench)) return;
  Game g(bench.range(0) != 0);
  g.Run(1.0);
  SDL_MinimizeWindow(g.game.Main().Handle());
  g.Run(1.0);  // the window manager takes it away
  if ((SDL_GetWindowFlags(g.game.Main().Handle()) & SDL_WINDOW_MINIMIZED) == 0) {
    bench.SkipWithError("the window was not minimised (no window manager?)");
    return;
  }
  ReportShare(bench, shares, WithMusic("minimised", bench), [&] { g.Run(kSeconds); });
}

// Escape for the message dialog's window, pushed by a timer while the dialog's own
// modal loop runs.
Uint32 PushEscape(Uint32, void* window_id) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = static_cast<Uint32>(reinterpret_cast<uintptr_t>(window_id));
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&e);
  return 0;
}

void DialogShown(benchmark::State& bench, Shares& shares) {
  if (Skip(bench)) return;
  Game g(bench.range(0) != 0);
  g.Run(1.0);
  qs::shell::app::HostedWindow* window = g.game.Services().WindowOf(*g.game.Form().FormMess);
  if (window == nullptr) {
    bench.SkipWithError("no message window");
    return;
  }
  const auto id = reinterpret_cast<void*>(static_cast<uintptr_t>(window->WindowId()));
  ReportShare(bench, shares, WithMusic("message dialog shown", bench), [&] {
    const SDL_TimerID timer = SDL_AddTimer(static_cast<Uint32>(kSeconds * 1000), PushEscape, id);
    g.game.Form().ShowPMessage("Victory! Moves: 0");  // returns when Escape closes it
    SDL_RemoveTimer(timer);
  });
}
}  // namespace

int main(int argc, char** argv) {
  Shares shares;
  const std::pair<const char*, void (*)(benchmark::State&, Shares&)> runs[] = {
      {"BM_Idle", Idle}, {"BM_Minimised", Minimised}, {"BM_DialogShown", DialogShown}};
  for (const auto& [name, run] : runs) {
    benchmark::RegisterBenchmark(name, [&shares, run = run](benchmark::State& s) { run(s, shares); })
        ->ArgName("music")
        ->Arg(0)
        ->Arg(1)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::printf("\n");
  for (const auto& [what, percent] : shares) {
    const double goal = what.rfind("idle", 0) == 0 ? 10.0 : what.rfind("minimised", 0) == 0 ? 2.0 : -1.0;
    if (goal < 0) {
      std::printf("%-34s %5.1f %% of a core\n", what.c_str(), percent);
    } else {
      std::printf("%-34s %5.1f %% of a core   goal <= %.0f %%: %s\n", what.c_str(), percent, goal,
                  percent <= goal ? "met" : "NOT met");
    }
  }
  return 0;
}
