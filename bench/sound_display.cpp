// The game's sound on SDL2_mixer (no display needed; SDL_AUDIODRIVER=dummy when unset):
//  - BM_PushToFirstSound: from the arrow key that pushes a box, through the main
//    window's key handler and the mixer, to the first non-silent sample. Reported as
//    "mix_ms" (key to the mixed sample) and "output_ms" (plus one buffer the device
//    still has to play). Goal: output_ms at most 30.
//  - BM_MemoryWithMusic: resident memory of the main window's logic with the music
//    playing. Goal: at most 150 MB.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "audio/sdl/mixer_device.h"
#include "base/app_paths.h"
#include "game/moves.h"
#include "shell/dialog.h"
#include "shell/main_form.h"
#include "shell/options_form.h"
#include "shell/session.h"
#include "shell/settings_file.h"
#include "shell/window_services.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class BenchServices : public qs::shell::WindowServices {
 public:
  explicit BenchServices(qs::audio::AudioDevice& output) : output_(output) {}
  std::string LoadPanel(qs::shell::TForm&, const std::string&) override { return {}; }
  uint32_t TickCount() override { return SDL_GetTicks(); }
  void ShowModal(qs::shell::TDialog& dialog) override { dialog.Close(); }
  void ShowErrorBox(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
  void PlayEffect(qs::audio::SoundEffect) override {}
  qs::audio::AudioDevice* AudioOutput() override { return &output_; }

 private:
  qs::audio::AudioDevice& output_;
};

// A data folder with one board whose first Down arrow pushes a box, the game's
// effects and tunes, and settings with sound on.
fs::path MakeDataDir(bool music) {
  const fs::path dir = fs::temp_directory_path() / ("qs_bench_sound_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(fs::path(QS_DATA_DIR) / "MDL", dir / "MDL", fs::copy_options::recursive);
  fs::copy(fs::path(QS_DATA_DIR) / "sys", dir / "sys", fs::copy_options::recursive);
  fs::copy(fs::path(QS_DATA_DIR) / "Music", dir / "Music", fs::copy_options::recursive);
  // Row 2: wall, worker, box, floor..., wall (the level line stores code + 40 + position).
  const char* rows[] = {"##########", "#@$      #", "##########"};
  std::string line;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      const char ch = r < 3 ? rows[r][c] : ' ';
      const int code = ch == '#' ? 1 : ch == '@' ? 2 : ch == '$' ? 4 : 0;
      line += static_cast<char>(code + 40 + r * 10 + c + 1);
    }
  }
  std::ofstream(dir / "origin.dat", std::ios::binary) << line << "\r\n";
  std::ofstream(dir / "qst.ini") << "[Options]\nEnableSound=1\nEnableMusic=" << (music ? 1 : 0) << "\nSpeed=1\n";
  return dir;
}

// The first non-silent sample the mixer produces after `armed` is set.
struct FirstSound {
  std::atomic<bool> armed{false};
  std::atomic<bool> found{false};
  Clock::time_point mixed_at;  // the mixed buffer's start, as reached by this sample
};

void SDLCALL Listen(void* data, Uint8* stream, int len) {
  auto* first = static_cast<FirstSound*>(data);
  if (!first->armed.load() || first->found.load()) return;
  const auto now = Clock::now();
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  for (int i = 0; i < len / 2; ++i) {
    if (samples[i] > 64 || samples[i] < -64) {  // above -54 dBFS
      const int frame = i / 2;
      first->mixed_at = now + std::chrono::microseconds(static_cast<int64_t>(frame * 1e6 / 44100));
      first->found.store(true);
      return;
    }
  }
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

void BM_PushToFirstSound(benchmark::State& bench) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path dir = MakeDataDir(false);
  {
    qs::audio::MixerDevice mixer;
    BenchServices services(mixer);
    qs::shell::IniSettingsStore settings(qs::DataPath(dir.string(), qs::shell::kSettingsFile));
    qs::shell::GameSession session(services, settings, dir.string());
    session.Start();
    qs::shell::TForm1& form = session.Form();
    form.FormOpt->bcbEnableSounds.SetChecked(true);
    session.Activate();
    FirstSound first;
    Mix_SetPostMix(Listen, &first);
    double mix_total = 0, buffer_ms = 0;
    int obtained_frames = 0;
    {
      int freq = 0, channels = 0;
      Uint16 format = 0;
      Mix_QuerySpec(&freq, &format, &channels);
      obtained_frames = 512;
      buffer_ms = obtained_frames * 1000.0 / (freq > 0 ? freq : 44100);
    }
    for (auto _ : bench) {
      form.labLevelClick();  // the box back in front of the worker
      Mix_HaltChannel(-1);
      std::this_thread::sleep_for(std::chrono::milliseconds(40));  // let silence reach the output
      first.found.store(false);
      first.armed.store(true);
      const auto key = Clock::now();
      form.FormKeyDown(qs::vkDown);
      while (!first.found.load()) std::this_thread::sleep_for(std::chrono::microseconds(200));
      first.armed.store(false);
      const double ms = std::chrono::duration<double, std::milli>(first.mixed_at - key).count();
      bench.SetIterationTime(ms / 1000.0);
      mix_total += ms;
      while (form.State().Walking || form.State().BoxMoving) form.Tick();
    }
    Mix_SetPostMix(nullptr, nullptr);
    const double mix_ms = mix_total / static_cast<double>(bench.iterations());
    bench.counters["mix_ms"] = mix_ms;
    bench.counters["output_ms"] = mix_ms + buffer_ms;
    session.Shutdown();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_PushToFirstSound)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_MemoryWithMusic(benchmark::State& bench) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path dir = MakeDataDir(true);
  {
    qs::audio::MixerDevice mixer;
    BenchServices services(mixer);
    qs::shell::IniSettingsStore settings(qs::DataPath(dir.string(), qs::shell::kSettingsFile));
    qs::shell::GameSession session(services, settings, dir.string());
    session.Start();
    session.Activate();  // music on: the first song starts
    long peak_kb = 0;
    for (auto _ : bench) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      peak_kb = std::max(peak_kb, ResidentKb());
    }
    bench.counters["rss_MB"] = peak_kb / 1024.0;
    bench.counters["music_playing"] = Mix_PlayingMusic();
    session.Shutdown();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_MemoryWithMusic)->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
