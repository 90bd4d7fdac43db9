// Soak of the shipped levels through the real main window. The game starts as the
// program starts it (DesktopGame) on a copy of the data folder set to the fastest walk,
// and plays each level with its stored solution: arrow keys pushed into SDL's event
// queue for the main window, frames ticked as fast as they render on a stepped clock
// (a wait moves game time on instead of sleeping). Each level must end in the victory
// message with the solution's move count, and a click on the message's OK must load
// the next level. Ranges are reached through the go-to dialog (right click on the level
// number, the number typed, Load), and the game ends with its Exit button, so that in
// the checking build the leak check at exit looks at everything.
// Prints each level's wall time, and the resident memory after every N levels played,
// which must stay within 5 % of the first figure.
//   bench_soak_levels_display [--every=N] [RANGE...]   RANGE: N or FIRST-LAST, default 1-100
// Exit status: 0 passed, 1 failed, 77 no display.
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/game_state.h"
#include "platform/application.h"
#include "platform/loop_clock.h"
#include "scene/frame_loop.h"
#include "shell/app/desktop_game.h"
#include "shell/app/hosted_window.h"
#include "shell/app/main_window.h"
#include "shell/goto_form.h"
#include "shell/message_form.h"

namespace {

namespace fs = std::filesystem;
using qs::shell::app::DesktopGame;

// Frames a single step, or the victory delay, may take before the soak gives up.
constexpr int kMaxFramesPerStep = 600;
constexpr int kMaxFramesToMessage = 600;
// Real seconds a dialog may stay open before the soak closes it with Escape and fails.
constexpr Uint32 kDialogGuardMs = 60000;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The stored solutions: level number -> LURD string.
std::map<int, std::string> ReadSolutions(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw Failure("cannot read the solutions: " + path.string());
  std::map<int, std::string> solutions;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int level = 0, pushes = 0, moves = 0;
    std::string solution;
    if (!(fields >> level >> pushes >> moves >> solution) || static_cast<int>(solution.size()) != moves) {
      throw Failure("bad solution line in " + path.string() + ": " + line);
    }
    solutions[level] = solution;
  }
  return solutions;
}

// The arrow key of a LURD step. The letters are board directions; at the game's
// starting camera, up the board is the Right arrow, down Left, right Down, left Up.
SDL_Keycode KeyOf(char step) {
  switch (step) {
    case 'u': case 'U': return SDLK_RIGHT;
    case 'd': case 'D': return SDLK_LEFT;
    case 'r': case 'R': return SDLK_DOWN;
    case 'l': case 'L': return SDLK_UP;
    default: throw Failure(std::string("not a LURD step: ") + step);
  }
}

void Push(SDL_Event event) {
  if (SDL_PushEvent(&event) != 1) throw Failure(std::string("SDL refused an event: ") + SDL_GetError());
}

void PushKey(uint32_t window, SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = window;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  Push(e);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  Push(e);
}

// The pointer moves onto (x, y) of the window, and the button goes down and up there.
void PushClick(uint32_t window, int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = window;
  e.motion.x = x;
  e.motion.y = y;
  Push(e);
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = window;
  e.button.button = button;
  e.button.state = SDL_PRESSED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  Push(e);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  Push(e);
}

void PushClickOn(uint32_t window, const qs::controls::TControl& control, uint8_t button = SDL_BUTTON_LEFT) {
  PushClick(window, control.Left + control.Width / 2, control.Top + control.Height / 2, button);
}

void PushText(uint32_t window, const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = window;
  text.copy(e.text.text, sizeof e.text.text - 1);
  Push(e);
}

// While a modal dialog is expected to open and close within one frame: if it is still
// open after kDialogGuardMs, Escape closes it (from SDL's timer thread) and the soak
// fails instead of hanging.
class DialogGuard {
 public:
  DialogGuard(uint32_t window, std::string what) : window_(window), what_(std::move(what)) {
    timer_ = SDL_AddTimer(kDialogGuardMs, &DialogGuard::Fire, this);
  }
  ~DialogGuard() { SDL_RemoveTimer(timer_); }
  DialogGuard(const DialogGuard&) = delete;
  DialogGuard& operator=(const DialogGuard&) = delete;
  void Check() {
    SDL_RemoveTimer(timer_);
    timer_ = 0;
    if (fired_) throw Failure(what_ + ": the dialog stayed open");
  }

 private:
  static Uint32 Fire(Uint32, void* self) {
    auto* guard = static_cast<DialogGuard*>(self);
    guard->fired_ = true;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = guard->window_;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
    return 0;
  }
  uint32_t window_;
  std::string what_;
  SDL_TimerID timer_ = 0;
  std::atomic<bool> fired_{false};
};

// CPU seconds of the whole process (the GL driver's threads included).
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kb = -1;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kb;
      break;
    }
    status.ignore(1 << 12, '\n');
  }
  return kb;
}

// A copy of the shipped data whose settings ask for the fastest walk, and an empty
// folder for the player's progress, so the soak changes nothing of the player's.
class SoakData {
 public:
  SoakData() : dir_(fs::temp_directory_path() / ("qs-soak-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy(QS_DATA_DIR, dir_ / "data", fs::copy_options::recursive);
    fs::create_directories(dir_ / "progress");
    const fs::path ini = dir_ / "data" / "qst.ini";
    std::ifstream in(ini);
    std::string text, line;
    bool speed = false;
    while (std::getline(in, line)) {
      if (line.rfind("Speed=", 0) == 0) {
        line = "Speed=3";  // Fastest
        speed = true;
      }
      text += line + "\n";
    }
    in.close();
    if (!speed) throw Failure("the shipped qst.ini has no Speed key");
    std::ofstream(ini, std::ios::trunc) << text;
    setenv("XDG_DATA_HOME", (dir_ / "progress").c_str(), 1);
  }
  ~SoakData() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  SoakData(const SoakData&) = delete;
  SoakData& operator=(const SoakData&) = delete;
  std::string AppDir() const { return (dir_ / "data").string(); }

 private:
  fs::path dir_;
};

class Soak {
 public:
  Soak(const SoakData& data, std::map<int, std::string> solutions)
      : clock_(qs::platform::Application::Seconds(), qs::platform::Application::TickCount()),
        game_(data.AppDir()),
        solutions_(std::move(solutions)) {
    game_.Services().SetClock(clock_);
    game_.Services().ErrorSink = [this](const std::string& text) { errors_.push_back(text); };
    game_.Start();
    if (game_.EndedAtStartUp()) throw Failure("the game ended at start-up");
    Turn();
  }

  qs::GameState& State() { return game_.Form().State(); }
  uint32_t MainId() { return game_.Main().WindowId(); }
  uint32_t DialogId(const qs::shell::TForm& form) {
    qs::shell::app::HostedWindow* window = game_.Services().WindowOf(form);
    if (window == nullptr) throw Failure("a dialog has no window");
    return window->WindowId();
  }

  // One turn of the program's main loop: the events, then a frame. Its wait for the
  // next tick only moves the stepped clock on.
  void Turn() {
    if (!game_.App().PumpEvents()) throw Failure("the game quit");
    Frame();
  }
  void Frame() {
    game_.Main().Frame();
    ++frames_;
    if (!errors_.empty()) throw Failure("error box: " + errors_.front());
  }

  // Right click on the level number opens the go-to dialog; the number typed and Load
  // load that level. All of it is queued at once: the dialog's own loop takes what
  // follows the press, and drops the release meant for the main window under it.
  void GoTo(int level) {
    const uint64_t modals = game_.Services().ModalCount();
    qs::shell::TFormGoto& go_to = *game_.Form().FormGoto;
    PushClickOn(MainId(), game_.Form().labLevel, SDL_BUTTON_RIGHT);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", level);
    PushText(DialogId(go_to), digits);
    PushClickOn(DialogId(go_to), go_to.fbLoadMap);
    DialogGuard guard(DialogId(go_to), "go to " + std::to_string(level));
    // SDL hands out what was queued before its last look at the system's events
    // first: the press may come a turn later.
    for (int turns = 0; game_.Services().ModalCount() == modals && turns < 10; ++turns) Turn();
    guard.Check();
    if (game_.Services().ModalCount() != modals + 1) throw Failure("the go-to dialog did not open");
    if (go_to.Visible) throw Failure("the go-to dialog stayed open");
    if (State().CurrentLevel != level) {
      throw Failure("go to " + std::to_string(level) + " loaded level " + std::to_string(State().CurrentLevel));
    }
  }

  // Plays the current level, `n`, with its stored solution, then OK on the victory
  // message. Returns the number of frames it took.
  long PlayLevel(int n) {
    const auto found = solutions_.find(n);
    if (found == solutions_.end()) throw Failure("no stored solution for level " + std::to_string(n));
    const std::string& solution = found->second;
    const std::string at = "level " + std::to_string(n);
    qs::GameState& s = State();
    if (s.CurrentLevel != n) throw Failure(at + " expected, level " + std::to_string(s.CurrentLevel) + " is shown");
    if (s.MoveCount != 0) throw Failure(at + " starts with " + std::to_string(s.MoveCount) + " moves");
    const long start_frames = frames_;

    for (size_t i = 0; i < solution.size(); ++i) {
      const std::string step = at + ", step " + std::to_string(i + 1) + " (" + solution[i] + ")";
      if (s.VictoryPending) throw Failure(step + ": won before the last step");
      const int moves = s.MoveCount;
      PushKey(MainId(), KeyOf(solution[i]));
      int frames = 0;
      do {
        if (++frames > kMaxFramesPerStep) throw Failure(step + ": the step did not end in one move");
        Turn();
      } while (s.MoveCount != moves + 1 || s.Walking || s.BoxMoving);
    }
    if (!s.VictoryPending) throw Failure(at + ": not won after its solution");
    if (s.MoveCount != static_cast<int>(solution.size())) {
      throw Failure(at + ": " + std::to_string(s.MoveCount) + " moves counted for " +
                    std::to_string(solution.size()) + " steps");
    }

    // The message shows on the first tick after the victory delay. The click on OK is
    // queued just before that frame, so that the message's own loop takes it.
    qs::shell::TFormMess& message = *game_.Form().FormMess;
    const uint64_t modals = game_.Services().ModalCount();
    for (int frames = 0;; ++frames) {
      if (frames > kMaxFramesToMessage) throw Failure(at + ": no victory message");
      if (!game_.App().PumpEvents()) throw Failure("the game quit");
      if (qs::scene::VictoryDue(s, clock_.TickCount())) break;
      Frame();
    }
    PushClickOn(DialogId(message), message.elbtOk);
    DialogGuard guard(DialogId(message), at + ": OK on the victory message");
    Frame();
    guard.Check();
    if (game_.Services().ModalCount() != modals + 1) throw Failure(at + ": the victory message was not shown");
    const std::string text = message.labMessF.Caption.Get();
    // The count may be followed by a remark on the record (", optimal in N pushes!").
    const std::regex victory("Victory! Moves: " + std::to_string(solution.size()) + "(,.*)?");
    if (!std::regex_match(text, victory)) throw Failure(at + ": the message says \"" + text + "\"");
    if (message.Visible) throw Failure(at + ": the message stayed open after OK");
    const int next = std::min(n + 1, qs::kLevelCount);
    if (s.CurrentLevel != next || s.MoveCount != 0 || s.VictoryPending) {
      throw Failure(at + ": OK led to level " + std::to_string(s.CurrentLevel) + ", not " + std::to_string(next));
    }
    return frames_ - start_frames;
  }

  // The Exit button; the main loop ends, then the program's shutdown steps.
  void Exit() {
    PushClickOn(MainId(), game_.Form().fbExit);
    for (int i = 0; i < 100 && game_.App().PumpEvents(); ++i) Frame();
    if (!game_.App().QuitRequested()) throw Failure("Exit did not end the game");
    game_.Shutdown();
  }

  size_t SolutionLength(int n) const { return solutions_.at(n).size(); }
  double GameSeconds() const { return clock_.Elapsed(); }

 private:
  qs::platform::SteppedClock clock_;
  DesktopGame game_;
  std::map<int, std::string> solutions_;
  std::vector<std::string> errors_;
  long frames_ = 0;
};

struct Options {
  int every = 10;
  std::vector<std::pair<int, int>> ranges;
};

Options ParseArguments(int argc, char** argv) {
  Options options;
  const std::regex range("([0-9]+)(-([0-9]+))?");
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::smatch m;
    if (arg.rfind("--every=", 0) == 0) {
      options.every = std::atoi(arg.c_str() + 8);
      if (options.every < 1) throw Failure("--every needs a positive number");
    } else if (std::regex_match(arg, m, range)) {
      const int first = std::stoi(m[1]);
      const int last = m[3].matched ? std::stoi(m[3]) : first;
      if (first < 1 || last > qs::kLevelCount || first > last) throw Failure("not a range of levels: " + arg);
      options.ranges.emplace_back(first, last);
    } else {
      throw Failure("usage: bench_soak_levels_display [--every=N] [FIRST-LAST | N]...");
    }
  }
  if (options.ranges.empty()) options.ranges.emplace_back(1, qs::kLevelCount);
  return options;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

int Run(const Options& options) {
  using Clock = std::chrono::steady_clock;
  auto seconds_since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
  const SoakData data;
  Soak soak(data, ReadSolutions(fs::path(QS_SOURCE_DIR) / "tools/levelgen/solutions.txt"));
  std::vector<double> times, cpu_times;
  std::optional<long> base_kb;
  double worst_drift = 0.0;
  const Clock::time_point all = Clock::now();
  const double all_cpu = ProcessCpuSeconds();
  std::printf("%-6s %8s %8s %6s %7s\n", "level", "seconds", "cpu s", "moves", "frames");
  for (const auto& [first, last] : options.ranges) {
    if (soak.State().CurrentLevel != first) soak.GoTo(first);
    for (int n = first; n <= last; ++n) {
      const Clock::time_point start = Clock::now();
      const double cpu = ProcessCpuSeconds();
      const long frames = soak.PlayLevel(n);
      times.push_back(seconds_since(start));
      cpu_times.push_back(ProcessCpuSeconds() - cpu);
      std::printf("%-6d %8.2f %8.2f %6zu %7ld\n", n, times.back(), cpu_times.back(), soak.SolutionLength(n), frames);
      std::fflush(stdout);
      if (times.size() % static_cast<size_t>(options.every) == 0) {
        const long kb = ResidentKb();
        if (!base_kb) base_kb = kb;
        const double drift = 100.0 * static_cast<double>(kb - *base_kb) / static_cast<double>(*base_kb);
        worst_drift = std::abs(drift) > std::abs(worst_drift) ? drift : worst_drift;
        std::printf("memory after %zu levels (level %d): %ld kB resident, %+.1f %% against the first figure\n",
                    times.size(), n, kb, drift);
        std::fflush(stdout);
        if (std::abs(drift) > 5.0) throw Failure("resident memory left 5 % of the first figure");
      }
    }
  }
  const double total = seconds_since(all);
  const double total_cpu = ProcessCpuSeconds() - all_cpu;
  soak.Exit();
  auto spread = [](const std::vector<double>& v) {
    char text[96];
    std::snprintf(text, sizeof text, "min %.2f s, median %.2f s, max %.2f s", *std::min_element(v.begin(), v.end()),
                  Median(v), *std::max_element(v.begin(), v.end()));
    return std::string(text);
  };
  std::printf("levels played: %zu in %.1f s wall, %.1f s CPU, %.0f s of game time\n", times.size(), total, total_cpu,
              soak.GameSeconds());
  std::printf("per level, wall: %s; CPU: %s\n", spread(times).c_str(), spread(cpu_times).c_str());
  if (base_kb) std::printf("largest change of the resident memory: %+.1f %%\n", worst_drift);
  std::printf("PASS\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qs::platform::Application::HasDisplay()) {
    std::printf("no display: skipped\n");
    return 77;
  }
  try {
    return Run(ParseArguments(argc, argv));
  } catch (const std::exception& e) {
    std::printf("FAIL: %s\n", e.what());
    return 1;
  }
}
