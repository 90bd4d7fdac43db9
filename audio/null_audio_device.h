// An audio device that opens and accepts everything and makes no sound: the game's
// sound when no real output is given (headless runs, tests of other parts).
#pragma once

#include "audio/audio_device.h"

namespace qs::audio {

class NullAudioDevice : public AudioDevice {
 public:
  LibraryVersion LinkedVersion() override { return {}; }
  LibraryVersion BuiltVersion() override { return {}; }
  bool Open(int, int) override { return true; }
  std::string LastError() override { return {}; }
  int LoadEffect(const std::string&) override { return 1; }
  void PlayEffect(int) override {}
  void StopEffects() override {}
  void FreeEffect(int) override {}
  void Close() override {}
  bool SetSoundFont(const std::string&) override { return true; }
  int LoadMusic(const std::string&) override { return 1; }
  bool PlayMusic(int) override { return true; }
  void HaltMusic() override {}
  void FreeMusic(int) override {}
  double SecondsSinceMusicStarted() override { return 3600.0; }  // its songs never end
  void SetEffectVolume(int) override {}
  void SetMusicVolume(int) override {}
};

}  // namespace qs::audio
