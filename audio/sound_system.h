// The sound library's start-up and shutdown and the five effects (loaded once, played
// from their beginning on each request). The sound switch is the caller's business:
// TForm1 asks only while it is on.
#pragma once

#include <array>
#include <string>

#include "audio/audio_device.h"
#include "audio/message_once.h"
#include "audio/sound_effects.h"

namespace qs::audio {

constexpr int kOutputRate = 44100;
// 512 frames at 44.1 kHz is 11.6 ms a buffer: a push is heard well within 30 ms.
constexpr int kOutputBufferFrames = 512;

// Effect files after AppDir, in the order they are loaded.
constexpr std::array<const char*, 5> kEffectFiles = {"\\sys\\push1.mp3", "\\sys\\push2.mp3", "\\sys\\amazing.mp3",
                                                     "\\sys\\brilliant.mp3", "\\sys\\excellent.mp3"};

// "SDL2_mixer version 2.6 was not loaded": the version message.
std::string VersionMessage(const LibraryVersion& built);
constexpr const char* kCantInitializeSound = "Can't initialize digital sound system";

class SoundSystem : public EffectPlayer {
 public:
  enum class SetUp { Running, Silent, WrongVersion };

  SoundSystem(AudioDevice& device, MessageOnce& messages) : device_(device), messages_(messages) {}
  ~SoundSystem() override;

  // SetUpSound: the version test, the output, then the five effects. WrongVersion
  // means the program must end now, without its shutdown steps.
  SetUp SetUpSound(const std::string& app_dir);
  // Plays the effect when the output is open and the effect loaded.
  void PlayEffect(SoundEffect effect) override;
  // ShutDownSound: stop, free the effects, close the library.
  void ShutDownSound();

  bool OutputOpen() const { return open_; }
  int EffectHandle(SoundEffect effect) const { return handles_[static_cast<size_t>(effect)]; }

 private:
  AudioDevice& device_;
  MessageOnce& messages_;
  bool open_ = false;
  std::array<int, 5> handles_{};
};

// AppDir followed by a path that starts with a backslash, as a file path of this system.
std::string DataPath(const std::string& app_dir, const std::string& relative);

}  // namespace qs::audio
