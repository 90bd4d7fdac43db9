// The audio device over real SDL2_mixer, its output captured by SDL's disk driver: an
// effect is heard, a song's end (and not a stop of our own) reaches the main loop and
// moves the music on to the next song, and a file with no music in it is refused at
// once instead of being started over and over.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/game_audio.h"
#include "audio/sdl/mixer_device.h"

namespace qs::audio {
namespace {

namespace fs = std::filesystem;

// A one-track MIDI file at 120 bpm: one piano C4 of `quarters` beats, or no note at all.
std::string TinySong(int quarters) {
  std::string track = std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) + std::string("\x00\xC0\x00", 3);
  if (quarters > 0) {
    const int ticks = 480 * quarters;
    track += std::string("\x00\x90\x3C\x64", 4);
    track += static_cast<char>(0x80 | (ticks >> 7)), track += static_cast<char>(ticks & 0x7F);
    track += std::string("\x80\x3C\x00", 3);
  }
  track += std::string("\x00\xFF\x2F\x00", 4);
  std::string file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xE0", 14);
  file += "MTrk";
  for (int shift = 24; shift >= 0; shift -= 8) file += static_cast<char>((track.size() >> shift) & 0xFF);
  return file + track;
}

class MixerDeviceTest : public ::testing::Test {
 protected:
  MixerDeviceTest()
      : dir_(fs::temp_directory_path() /
             ("qs_mixer_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Music");
    fs::copy(fs::path(QS_DATA_DIR) / "sys", dir_ / "sys");
    output_ = (dir_ / "output.raw").string();
    // The output goes to a file, whatever driver the test run chose; the run's own
    // choice comes back for the tests after this one.
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"}) {
      if (const char* value = std::getenv(name)) saved_env_.emplace_back(name, value);
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  }
  ~MixerDeviceTest() override {
    audio_.reset();
    mixer_.Close();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    for (const auto& [name, value] : saved_env_) setenv(name.c_str(), value.c_str(), 1);
    fs::remove_all(dir_);
  }
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }

  void Song(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / "Music" / name, std::ios::binary) << bytes;
  }
  GameAudio& Audio() {
    if (!audio_) {
      audio_ = std::make_unique<GameAudio>(
          mixer_, [this](const std::string& caption, const std::string& text) { shown_.push_back(caption + ": " + text); },
          dir_.string());
    }
    return *audio_;
  }
  // The main loop for `seconds` (or until `done`): each song end goes to the music.
  // Returns how many song ends arrived.
  int RunLoop(double seconds, const std::function<bool()>& done = [] { return false; }) {
    int ends = 0;
    const uint64_t until = SDL_GetTicks64() + static_cast<uint64_t>(seconds * 1000);
    while (SDL_GetTicks64() < until && !done()) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        if (mixer_.IsSongEnd(event.type)) {
          ++ends;
          Audio().SongEnded();
        }
      }
      SDL_Delay(5);
    }
    return ends;
  }
  // The loudest sample written to the output from byte `from` on (16-bit samples).
  int PeakFrom(uintmax_t from) const {
    std::ifstream in(output_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    int peak = 0;
    int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) peak = std::max(peak, std::abs(int{sample}));
    return peak;
  }
  uintmax_t OutputSize() const { return fs::file_size(output_); }

  fs::path dir_;
  std::string output_;
  MixerDevice mixer_;
  std::unique_ptr<GameAudio> audio_;
  std::vector<std::string> shown_;
  std::vector<std::pair<std::string, std::string>> saved_env_;
};

TEST_F(MixerDeviceTest, AnEffectIsHeardFromTheMomentItIsPlayed) {
  ASSERT_EQ(Audio().SetUpSound(), SoundSystem::SetUp::Running) << (shown_.empty() ? "" : shown_.front());
  RunLoop(0.3);
  const uintmax_t before = OutputSize();
  EXPECT_LT(PeakFrom(0), 100) << "silence before the effect";
  Audio().Effects().PlayEffect(SoundEffect::PushSound);
  RunLoop(0.8);
  EXPECT_GT(OutputSize(), before);
  EXPECT_GT(PeakFrom(before), 1000) << "the push is heard";
  EXPECT_TRUE(shown_.empty()) << shown_.front();
}

TEST_F(MixerDeviceTest, ASongsEndMovesTheMusicOnToTheNextSongAndRoundAgain) {
  Song("1.mid", TinySong(1));
  Song("2.mid", TinySong(1));
  ASSERT_EQ(Audio().SetUpSound(), SoundSystem::SetUp::Running);
  Audio().ActivateMusic(true);
  ASSERT_EQ(Audio().Music().SongIndex, 0);
  ASSERT_NE(Audio().Seq().SeqDeviceId(), 0) << (shown_.empty() ? "" : shown_.front());
  MusicPlayer& music = Audio().Music();
  EXPECT_EQ(RunLoop(5, [&] { return music.SongIndex == 1; }), 1);
  EXPECT_EQ(music.SongIndex, 1) << "the first song's end starts the second";
  EXPECT_EQ(RunLoop(5, [&] { return music.SongIndex == 0; }), 1);
  EXPECT_EQ(music.SongIndex, 0) << "the second song's end starts the first again";
  EXPECT_GT(PeakFrom(0), 1000) << "the songs are heard";
  music.bcbEnableMusicClick(false);
  EXPECT_EQ(RunLoop(1), 0) << "a stop of our own is no song's end";
  EXPECT_TRUE(shown_.empty()) << shown_.front();
}

TEST_F(MixerDeviceTest, AFileWithNoMusicIsRefusedOnceAndNotStartedOverAndOver) {
  ASSERT_EQ(Audio().SetUpSound(), SoundSystem::SetUp::Running);
  std::ofstream(dir_ / "empty.mid", std::ios::binary);
  EXPECT_EQ(mixer_.LoadMusic((dir_ / "empty.mid").string()), 0) << "an empty file is no song";
  EXPECT_NE(mixer_.LastError(), "") << "with a reason";

  Song("notes.mid", "these are no notes");
  Audio().ActivateMusic(true);
  EXPECT_EQ(RunLoop(1.5), 0) << "no song was started, so none can end";
  EXPECT_EQ(Audio().Seq().SeqDeviceId(), 0);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].find("notes.mid"), std::string::npos) << shown_[0];
}

}  // namespace
}  // namespace qs::audio
