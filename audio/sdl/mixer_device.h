// The audio device over SDL2_mixer: effects as chunks mixed on free channels, MIDI
// music through FluidSynth with the SoundFont we name, and the end of a song pushed as
// an SDL user event from the mixer's thread, to be handled on the main thread.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "audio/audio_device.h"

namespace qs::audio {

// The SDL user event type that tells a window a song has stopped.
Uint32 MusicEndedEventType();

class MixerDevice : public AudioDevice {
 public:
  MixerDevice() = default;
  ~MixerDevice() override;
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  LibraryVersion LinkedVersion() override;
  LibraryVersion BuiltVersion() override;
  bool Open(int rate, int buffer_frames) override;
  std::string LastError() override;

  int LoadEffect(const std::string& path) override;
  void PlayEffect(int handle) override;
  void StopEffects() override;
  void FreeEffect(int handle) override;
  void Close() override;

  bool SetSoundFont(const std::string& path) override;
  int LoadMusic(const std::string& path) override;
  bool PlayMusic(int handle) override;
  void HaltMusic() override;
  void FreeMusic(int handle) override;
  double SecondsSinceMusicStarted() override;

  void SetEffectVolume(int volume) override;
  void SetMusicVolume(int volume) override;

  // The window whose user events hear of a song's end (its SDL window id).
  void SetSongEndTarget(Uint32 window_id);
  // True when a user event of `type` is the end of the song we asked to play (not a
  // stop of our own, nor a song already replaced by the next one).
  bool IsSongEnd(Uint32 type) const;

 private:
  bool open_ = false;
  bool music_requested_ = false;
  int next_handle_ = 1;
  Uint64 music_started_ms_ = 0;
  std::map<int, Mix_Chunk*> chunks_;
  std::map<int, Mix_Music*> songs_;
};

}  // namespace qs::audio
