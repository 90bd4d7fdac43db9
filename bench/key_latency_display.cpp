// From an arrow key pushed into the real main window to the first frame whose picture
// shows the worker's step (handed to the display), median and 99th percentile, on
// the machine as it is and with two busy loops at the lowest priority beside it.
// The key comes from another thread at a random moment, as a player's would, while
// the program runs its own main loop (waits included); each press follows more than
// a second of idling, so the room is at its idle pace when the key comes. The worker
// walks to and fro on an open row of a board of its own. Needs a display.
// Goal: median and p99 <= 50 ms.
#include <SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/cell_codes.h"
#include "game/level_file.h"
#include "platform/application.h"
#include "scene/game_scene.h"
#include "scene/room.h"
#include "shell/app/desktop_game.h"
#include "shell/app/main_window.h"

namespace {

namespace fs = std::filesystem;
constexpr double kGoalMs = 50.0;
constexpr int kPresses = 40;

// Walls round, the worker at row 5, column 2 of an open row, a box and its place
// out of its way.
std::string OpenRowLevel() {
  qs::BoardMatrix m;
  for (int r = 1; r <= qs::kBoardSize; ++r) {
    for (int c = 1; c <= qs::kBoardSize; ++c) {
      const bool edge = r == 1 || c == 1 || r == qs::kBoardSize || c == qs::kBoardSize;
      m(r, c) = edge ? qs::ccWall : qs::ccFloor;
    }
  }
  m(5, 2) = qs::ccWorker;
  m(8, 4) = qs::ccBox;
  m(8, 7) = qs::ccPlace;
  return qs::EncodeLevelLine(m, qs::LineEnd::CrLf);
}

struct DataCopy {
  fs::path dir = fs::temp_directory_path() / ("qs_bench_latency_" + std::to_string(::getpid()));
  DataCopy() {
    fs::remove_all(dir);
    fs::copy(QS_DATA_DIR, dir, fs::copy_options::recursive);
    std::ofstream(dir / "origin.dat", std::ios::binary) << OpenRowLevel() << OpenRowLevel();
    std::ofstream(dir / "qst.ini") << "[Options]\nCalcMoves=1\nEnableSound=1\nEnableMusic=1\n"
                                   << "Performance=0\nSpeed=1\nSkin=0\nSong=0\n";
  }
  ~DataCopy() { fs::remove_all(dir); }
};

struct Press {
  Uint32 window = 0;
  SDL_Keycode key = SDLK_RIGHT;
  std::atomic<double> pushed_at{0.0};
};

Uint32 PushKey(Uint32, void* param) {
  auto* press = static_cast<Press*>(param);
  const SDL_Scancode scancode = press->key == SDLK_RIGHT ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = press->window;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = press->key;
  e.key.keysym.scancode = scancode;
  press->pushed_at = qs::platform::Application::Seconds();
  SDL_PushEvent(&e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  return 0;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

// Two processes spinning at the lowest priority while it lives.
class BusyLoops {
 public:
  BusyLoops() {
    for (pid_t& pid : pids_) {
      pid = ::fork();
      if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives the benchmark
        ::setpriority(PRIO_PROCESS, 0, 19);
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
      }
    }
  }
  ~BusyLoops() {
    for (pid_t pid : pids_) {
      if (pid <= 0) continue;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }

 private:
  pid_t pids_[2] = {0, 0};
};

struct Game {
  DataCopy data;
  qs::shell::app::DesktopGame game{data.dir.string()};
  Game() {
    game.Start();
    qs::scene::DismissLogo(game.Form().State(), game.Form().Scene());
  }
  bool Turn() {
    if (!game.App().PumpEvents()) return false;
    game.Main().Frame();
    return true;
  }
  void Run(double seconds) {
    const double end = qs::platform::Application::Seconds() + seconds;
    while (qs::platform::Application::Seconds() < end && Turn()) {
    }
  }
};

// Milliseconds from each press to the first frame shown with the worker moved.
std::vector<double> Measure(Game& g, std::mt19937& random) {
  std::vector<double> latencies;
  Press press;
  press.window = g.game.Main().WindowId();
  std::uniform_int_distribution<int> idle_ms(1100, 1400);
  for (int i = 0; i < kPresses; ++i) {
    const glm::vec3 start = g.game.Form().Scene().Actor2->Position;
    press.key = (i % 2 == 0) ? SDLK_RIGHT : SDLK_LEFT;
    press.pushed_at = 0.0;
    const SDL_TimerID timer = SDL_AddTimer(static_cast<Uint32>(idle_ms(random)), PushKey, &press);
    uint64_t renders = g.game.Main().Renders();
    const double give_up = qs::platform::Application::Seconds() + 5.0;
    bool seen = false;
    while (!seen && qs::platform::Application::Seconds() < give_up && g.Turn()) {
      if (g.game.Main().Renders() == renders) continue;
      renders = g.game.Main().Renders();
      const double pushed = press.pushed_at;
      if (pushed > 0.0 && g.game.Form().Scene().Actor2->Position != start) {
        latencies.push_back(1000.0 * (g.game.Main().LastShownSeconds() - pushed));
        seen = true;
      }
    }
    SDL_RemoveTimer(timer);
    if (!seen) {
      std::fprintf(stderr, "press %d: the worker did not move within 5 s\n", i + 1);
      return latencies;
    }
    while (g.game.Form().State().Walking && g.Turn()) {
    }
  }
  return latencies;
}

void Report(const char* machine, const std::vector<double>& ms) {
  const double median = Percentile(ms, 0.5);
  const double p99 = Percentile(ms, 0.99);
  std::printf("key to step shown, %-32s presses %2zu  median %6.1f ms  p90 %6.1f ms  p99 %6.1f ms   "
              "goal <= %.0f ms: %s\n",
              machine, ms.size(), median, Percentile(ms, 0.9), p99, kGoalMs,
              median <= kGoalMs && p99 <= kGoalMs ? "met" : "NOT met");
}

}  // namespace

int main() {
  if (!qs::platform::Application::HasDisplay()) {
    std::fprintf(stderr, "no display\n");
    return 77;
  }
  std::mt19937 random(30);
  Game g;
  g.Run(1.5);  // first frames and caches out of the way
  Report("as the machine is:", Measure(g, random));
  {
    BusyLoops busy;
    Report("with two busy loops at nice 19:", Measure(g, random));
  }
  return 0;
}
