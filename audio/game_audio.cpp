// The game's sound, wired in its steps.
#include "audio/game_audio.h"

namespace qs::audio {

// Members are built in declaration order, so messages_ and app_dir_ exist before sound_, seq_ and
// music_ take them; output_ only binds a reference to volumes_ready_, which it reads later.
GameAudio::GameAudio(AudioDevice& device, MessageBox show, std::string app_dir, std::vector<std::string> sound_fonts)
    : device_(device),
      messages_(std::move(show)),
      app_dir_(std::move(app_dir)),
      sound_fonts_(std::move(sound_fonts)),
      sound_(device, messages_),
      seq_(device, messages_),
      music_(seq_, messages_, app_dir_, kMainWindowNotify),
      output_(device, volumes_ready_),
      volumes_(output_) {
  // MidiPlay refuses while Enabled is false, so no song is opened before SetUpSound finds a
  // SoundFont.
  music_.Enabled = false;  // until the output is open
}

GameAudio::~GameAudio() { ShutDownSound(); }

SoundSystem::SetUp GameAudio::SetUpSound() {
  const SoundSystem::SetUp result = sound_.SetUpSound(app_dir_);
  volumes_ready_ = sound_.OutputOpen();  // from now on the volumes are ours, also after shutdown
  // Silent and WrongVersion return before the SoundFont search, leaving the music disabled.
  if (result != SoundSystem::SetUp::Running) return result;
  // The first font, in list order, that the device accepts switches the music on.
  for (const std::string& font : sound_fonts_) {
    if (device_.SetSoundFont(font)) {
      music_.Enabled = true;
      return result;
    }
  }
  std::string names;
  // Fonts {A, B} give the text "A or B".
  for (const std::string& font : sound_fonts_) names += (names.empty() ? "" : " or ") + font;
  messages_("", "Can't find the SoundFont " + names + "; the music stays silent.");
  return result;
}

void GameAudio::ShutDownSound() {
  if (!sound_.OutputOpen()) return;
  // The song is released while the device is still open, because sound_'s shutdown closes the
  // device; disabling music afterwards keeps later calls from reopening songs.
  seq_.Release();
  sound_.ShutDownSound();
  music_.Enabled = false;
}

}  // namespace qs::audio
