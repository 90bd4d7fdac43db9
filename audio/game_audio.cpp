// The game's sound, wired in its designed steps.
#include "audio/game_audio.h"

namespace qs::audio {

GameAudio::GameAudio(AudioDevice& device, MessageBox show, std::string app_dir, std::string sound_font)
    : device_(device),
      messages_(std::move(show)),
      app_dir_(std::move(app_dir)),
      sound_font_(std::move(sound_font)),
      sound_(device, messages_),
      seq_(device, messages_),
      music_(seq_, messages_, app_dir_, kMainWindowNotify),
      output_(device, volumes_ready_),
      volumes_(output_) {
  music_.Enabled = false;  // until the output is open
}

GameAudio::~GameAudio() { ShutDownSound(); }

SoundSystem::SetUp GameAudio::SetUpSound() {
  const SoundSystem::SetUp result = sound_.SetUpSound(app_dir_);
  volumes_ready_ = sound_.OutputOpen();  // from now on the volumes are ours, also after shutdown
  if (result != SoundSystem::SetUp::Running) return result;
  if (device_.SetSoundFont(sound_font_)) {
    music_.Enabled = true;
  } else {
    messages_("", "Can't find the SoundFont " + sound_font_ + "; the music stays silent.");
  }
  return result;
}

void GameAudio::ShutDownSound() {
  if (!sound_.OutputOpen()) return;
  seq_.Release();
  sound_.ShutDownSound();
  music_.Enabled = false;
}

}  // namespace qs::audio
