// What the sound code needs from the audio library: the version test, the output, the
// effects, the music and the volumes. audio/sdl/ answers it with SDL2_mixer; the tests
// answer it in memory.
#pragma once

#include <string>

namespace qs::audio {

struct LibraryVersion {
  int major = 0, minor = 0, patch = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual LibraryVersion LinkedVersion() = 0;  // the library found at run time
  virtual LibraryVersion BuiltVersion() = 0;   // the headers we were built with
  // Opens the digital output: `rate` Hz, `buffer_frames` frames a buffer.
  virtual bool Open(int rate, int buffer_frames) = 0;
  // The library's text for its last failure.
  virtual std::string LastError() = 0;

  // Effects: a handle above 0, or 0 when the file could not be loaded.
  virtual int LoadEffect(const std::string& path) = 0;
  // Plays the effect from its beginning on a free channel.
  virtual void PlayEffect(int handle) = 0;
  virtual void StopEffects() = 0;
  virtual void FreeEffect(int handle) = 0;
  virtual void Close() = 0;

  // Music: names the SoundFont for MIDI; false when the file is not there.
  virtual bool SetSoundFont(const std::string& path) = 0;
  virtual int LoadMusic(const std::string& path) = 0;  // 0 on failure
  virtual bool PlayMusic(int handle) = 0;              // once, with an end notification
  virtual void HaltMusic() = 0;
  virtual void FreeMusic(int handle) = 0;
  // Seconds since a song last began to play; read at a song's end to tell one that
  // stopped as soon as it started.
  virtual double SecondsSinceMusicStarted() = 0;

  // Volumes on the library's own scale 0..128.
  virtual void SetEffectVolume(int volume) = 0;
  virtual void SetMusicVolume(int volume) = 0;
};

}  // namespace qs::audio
