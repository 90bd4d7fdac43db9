// An audio device in memory: it logs every call and fails where a test tells it to.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/audio_device.h"

namespace qs::testing {

class FakeAudioDevice : public audio::AudioDevice {
 public:
  audio::LibraryVersion linked{2, 6, 2}, built{2, 6, 2};
  bool can_open = true;
  bool has_sound_font = true;
  std::set<std::string> bad_files;  // loading these fails
  std::vector<std::string> log;
  int effect_volume = 128, music_volume = 128;

  audio::LibraryVersion LinkedVersion() override { return linked; }
  audio::LibraryVersion BuiltVersion() override { return built; }
  bool Open(int rate, int buffer_frames) override {
    log.push_back("open " + std::to_string(rate) + " " + std::to_string(buffer_frames));
    return can_open;
  }
  std::string LastError() override { return "bad file"; }
  int LoadEffect(const std::string& path) override { return Load("effect", path); }
  void PlayEffect(int handle) override { log.push_back("play " + files_[handle]); }
  void StopEffects() override { log.push_back("stop effects"); }
  void FreeEffect(int handle) override { log.push_back("free " + files_[handle]); }
  void Close() override { log.push_back("close"); }
  std::set<std::string> sound_fonts;  // when not empty, only these are there
  bool SetSoundFont(const std::string& path) override {
    log.push_back("soundfont " + path);
    return has_sound_font && (sound_fonts.empty() || sound_fonts.count(path) != 0);
  }
  int LoadMusic(const std::string& path) override { return Load("music", path); }
  std::set<std::string> unplayable;  // these load but the player refuses them
  bool PlayMusic(int handle) override {
    const std::string& path = files_[handle];
    if (unplayable.count(path.substr(path.find_last_of('/') + 1))) {
      log.push_back("refused " + path);
      return false;
    }
    log.push_back("play " + path);
    return true;
  }
  void HaltMusic() override { log.push_back("halt music"); }
  void FreeMusic(int handle) override { log.push_back("free " + files_[handle]); }
  // How long each song seems to have played when it ends.
  double song_seconds = 180.0;
  double SecondsSinceMusicStarted() override { return song_seconds; }
  void SetEffectVolume(int volume) override {
    log.push_back("effect volume " + std::to_string(volume));
    effect_volume = volume;
  }
  void SetMusicVolume(int volume) override {
    log.push_back("music volume " + std::to_string(volume));
    music_volume = volume;
  }

  // The file names (after the last '/') of every "play" in the log.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const std::string& line : log) {
      if (line.rfind("play ", 0) == 0) names.push_back(line.substr(line.find_last_of('/') + 1));
    }
    return names;
  }

 private:
  int Load(const std::string& kind, const std::string& path) {
    log.push_back("load " + kind + " " + path);
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (bad_files.count(name)) return 0;
    files_[next_] = path;
    return next_++;
  }
  std::map<int, std::string> files_;
  int next_ = 1;
};

}  // namespace qs::testing
