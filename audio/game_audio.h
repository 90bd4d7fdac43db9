// Everything the game hears, in one place for the main window: the sound library's
// start-up and shutdown, the effects, the music loop and the volumes, each in its
// own step. Holds no device of its own: the real program passes the SDL2_mixer
// device, the tests an in-memory one.
#pragma once

#include <string>
#include <vector>

#include "audio/audio_device.h"
#include "audio/message_once.h"
#include "audio/music_player.h"
#include "audio/seq_control.h"
#include "audio/sound_system.h"
#include "audio/volume_control.h"

namespace qs::audio {

// The General MIDI SoundFonts the music is played with, the first one found in this
// order: Debian's timgm6mb-soundfont, or its alternative fluid-soundfont-gm.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kOtherSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// The window that hears of the end of a song (the main window).
constexpr int kMainWindowNotify = 1;

class GameAudio {
 public:
  GameAudio(AudioDevice& device, MessageBox show, std::string app_dir,
            std::vector<std::string> sound_fonts = {kSoundFont, kOtherSoundFont});
  ~GameAudio();

  // Start-up step 14. WrongVersion: the program must end now, without its shutdown.
  SoundSystem::SetUp SetUpSound();
  // Shutdown step 2: the open song is let go, then the library stops.
  void ShutDownSound();

  EffectPlayer& Effects() { return sound_; }
  SoundSystem& Sound() { return sound_; }
  SeqControl& Seq() { return seq_; }
  MusicPlayer& Music() { return music_; }
  VolumeControl& Volumes() { return volumes_; }

  // Activation step 1 and step 5 (MIDI from the music bar, then wave from the sound bar).
  void ActivateMusic(bool music_on) { music_.FormActivate(music_on); }
  void ApplyVolumes(int music_bar, int sound_bar) {
    volumes_.SetMidiFromBar(music_bar);
    volumes_.SetWaveFromBar(sound_bar);
  }
  // The end-of-song notification, on the main thread.
  void SongEnded() { music_.SongEnded(); }

 private:
  AudioDevice& device_;
  MessageOnce messages_;
  std::string app_dir_;
  std::vector<std::string> sound_fonts_;
  SoundSystem sound_;
  SeqControl seq_;
  MusicPlayer music_;
  MixerVolumes output_;
  VolumeControl volumes_;
  bool volumes_ready_ = false;
};

}  // namespace qs::audio
