// SDL2_mixer behind the game's audio device.
#include "audio/sdl/mixer_device.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qs::audio {
namespace {

constexpr int kEffectChannels = 16;

// The mixer's finished-hook takes no argument, so the target window lives here.
std::atomic<Uint32>& SongEndWindow() {
  static std::atomic<Uint32> window_id{0};
  return window_id;
}

void PushMusicEnded() {
  // Runs on the mixer's thread (or inside Mix_HaltMusic): only push an event.
  SDL_Event event{};
  event.type = MusicEndedEventType();
  event.user.windowID = SongEndWindow().load();
  SDL_PushEvent(&event);
}

}  // namespace

Uint32 MusicEndedEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

MixerDevice::~MixerDevice() { Close(); }

LibraryVersion MixerDevice::LinkedVersion() {
  const SDL_version* v = Mix_Linked_Version();
  return {v->major, v->minor, v->patch};
}

LibraryVersion MixerDevice::BuiltVersion() {
  SDL_version v;
  SDL_MIXER_VERSION(&v);
  return {v.major, v.minor, v.patch};
}

bool MixerDevice::Open(int rate, int buffer_frames) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
  if (Mix_OpenAudio(rate, AUDIO_S16SYS, 2, buffer_frames) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kEffectChannels);
  MusicEndedEventType();
  Mix_HookMusicFinished(PushMusicEnded);
  open_ = true;
  return true;
}

std::string MixerDevice::LastError() { return Mix_GetError(); }

namespace {

// False, with the reason as the library's error, when `path` is no file to read. The
// library's own words for a missing file name its internals ("... with NULL src").
bool ReadableFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    SDL_SetError("%s", errno == ENOENT ? "file not found" : std::strerror(errno));
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    SDL_SetError("this is a folder, not a file");
    return false;
  }
  return true;
}

}  // namespace

int MixerDevice::LoadEffect(const std::string& path) {
  if (!open_) return 0;
  if (!ReadableFile(path)) return 0;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return 0;
  if (chunk->alen == 0) {
    Mix_FreeChunk(chunk);
    SDL_SetError("the file holds no sound");
    return 0;
  }
  chunks_[next_handle_] = chunk;
  return next_handle_++;
}

void MixerDevice::PlayEffect(int handle) {
  const auto it = chunks_.find(handle);
  if (open_ && it != chunks_.end()) Mix_PlayChannel(-1, it->second, 0);
}

void MixerDevice::StopEffects() {
  if (open_) Mix_HaltChannel(-1);
}

void MixerDevice::FreeEffect(int handle) {
  const auto it = chunks_.find(handle);
  if (it == chunks_.end()) return;
  Mix_FreeChunk(it->second);
  chunks_.erase(it);
}

void MixerDevice::Close() {
  if (!open_) return;
  Mix_HookMusicFinished(nullptr);
  music_requested_ = false;
  Mix_HaltMusic();
  for (auto& [handle, song] : songs_) Mix_FreeMusic(song);
  songs_.clear();
  Mix_HaltChannel(-1);
  for (auto& [handle, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

bool MixerDevice::SetSoundFont(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) return false;
  return Mix_SetSoundFonts(path.c_str()) != 0;
}

int MixerDevice::LoadMusic(const std::string& path) {
  if (!open_) {
    SDL_SetError("no audio output");
    return 0;
  }
  if (!ReadableFile(path)) return 0;
  // Every file of the Music folder is played as MIDI: one that does not start like a
  // Standard MIDI File (or its RIFF wrapper) is refused here, with a reason, rather than
  // handed to the player, which would accept it and end it at once.
  char magic[4] = {};
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    const size_t got = std::fread(magic, 1, sizeof magic, f);
    std::fclose(f);
    if (got != sizeof magic || (std::memcmp(magic, "MThd", 4) != 0 && std::memcmp(magic, "RIFF", 4) != 0)) {
      SDL_SetError("not a Standard MIDI File");
      return 0;
    }
  }
  Mix_Music* song = Mix_LoadMUS(path.c_str());
  if (!song) return 0;
  songs_[next_handle_] = song;
  return next_handle_++;
}

bool MixerDevice::PlayMusic(int handle) {
  const auto it = songs_.find(handle);
  if (!open_ || it == songs_.end()) {
    SDL_SetError("no such song");
    return false;
  }
  if (Mix_PlayMusic(it->second, 0) != 0) return false;
  music_requested_ = true;
  music_started_ms_ = SDL_GetTicks64();
  return true;
}

double MixerDevice::SecondsSinceMusicStarted() {
  return static_cast<double>(SDL_GetTicks64() - music_started_ms_) / 1000.0;
}

void MixerDevice::HaltMusic() {
  music_requested_ = false;
  if (open_) Mix_HaltMusic();
}

void MixerDevice::FreeMusic(int handle) {
  const auto it = songs_.find(handle);
  if (it == songs_.end()) return;
  music_requested_ = false;
  Mix_FreeMusic(it->second);  // halts it first when it is the one playing
  songs_.erase(it);
}

void MixerDevice::SetEffectVolume(int volume) {
  if (open_) Mix_Volume(-1, volume);
}

void MixerDevice::SetMusicVolume(int volume) {
  if (open_) Mix_VolumeMusic(volume);
}

void MixerDevice::SetSongEndTarget(Uint32 window_id) { SongEndWindow().store(window_id); }

bool MixerDevice::IsSongEnd(Uint32 type) const {
  return type == MusicEndedEventType() && open_ && music_requested_ && !Mix_PlayingMusic();
}

}  // namespace qs::audio
