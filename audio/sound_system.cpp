// Sound library start-up, effects and shutdown.
#include "audio/sound_system.h"

#include <algorithm>

namespace qs::audio {

std::string VersionMessage(const LibraryVersion& built) {
  // Only major and minor are shown, matching the test in SetUpSound; a built 2.6.3 gives
  // "SDL2_mixer version 2.6 was not loaded".
  return "SDL2_mixer version " + std::to_string(built.major) + "." + std::to_string(built.minor) + " was not loaded";
}

std::string DataPath(const std::string& app_dir, const std::string& relative) {
  std::string path = relative;
  // App dir "/opt/qs" with "\sys\push1.mp3" gives "/opt/qs/sys/push1.mp3".
  std::replace(path.begin(), path.end(), '\\', '/');
  return app_dir + path;
}

SoundSystem::~SoundSystem() { ShutDownSound(); }

SoundSystem::SetUp SoundSystem::SetUpSound(const std::string& app_dir) {
  const LibraryVersion linked = device_.LinkedVersion(), built = device_.BuiltVersion();
  // A patch-level difference is accepted.
  if (linked.major != built.major || linked.minor != built.minor) {
    messages_("", VersionMessage(built));
    return SetUp::WrongVersion;
  }
  open_ = device_.Open(kOutputRate, kOutputBufferFrames);
  if (!open_) {
    // No CD step here: the game plays no CD audio, so nothing else decides
    // whether effects are allowed.
    messages_("", kCantInitializeSound);
    return SetUp::Silent;
  }
  std::string failed;
  // handles_ follows the kEffectFiles order, which is also the SoundEffect order that EffectHandle
  // indexes by. A failed load leaves 0, which PlayEffect skips. Every failure, with its reason,
  // goes into one box, and set-up still reports Running.
  for (size_t i = 0; i < kEffectFiles.size(); ++i) {
    const std::string path = DataPath(app_dir, kEffectFiles[i]);
    handles_[i] = device_.LoadEffect(path);
    if (handles_[i] == 0) failed += "\n" + path + ": " + device_.LastError();
  }
  if (!failed.empty()) messages_("", "Can't load sound effects; they stay silent:" + failed);
  return SetUp::Running;
}

void SoundSystem::PlayEffect(SoundEffect effect) {
  const int handle = EffectHandle(effect);
  if (open_ && handle != 0) device_.PlayEffect(handle);
}

void SoundSystem::ShutDownSound() {
  if (!open_) return;
  // open_ is cleared first, so a repeated call, such as from the destructor after an explicit
  // shutdown, returns at once.
  open_ = false;
  // Channels are halted before their chunks are freed.
  device_.StopEffects();
  for (int& handle : handles_) {
    if (handle != 0) device_.FreeEffect(handle);
    handle = 0;
  }
  device_.Close();
}

}  // namespace qs::audio
