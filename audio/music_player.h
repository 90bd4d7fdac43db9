// The main window's music: the song list scanned from the Music folder at each
// activation, the song position, the end-of-song loop and the music switch.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/seq_control.h"

namespace qs::audio {

// Every non-empty regular file of AppDir + "\Music", by name; no filter by extension. A missing or empty folder gives an empty list.
std::vector<std::string> ScanMusicFolder(const std::string& app_dir);

class MusicPlayer {
 public:
  enum State : int16_t { kActivated = 0, kSwitchedOff = 1, kStarted = 2 };

  // A song that stops sooner than this after its start did not play.
  static constexpr double kShortestSongSeconds = 1.0;

  MusicPlayer(SeqControl& seq, MessageOnce& messages, std::string app_dir, int notify_window)
      : seq_(seq), messages_(messages), app_dir_(std::move(app_dir)), notify_window_(notify_window) {}

  std::vector<std::string> SongList;
  int32_t SongIndex = 0;
  int16_t MusicState = kActivated;

  // Activation step: position 0, a fresh scan, and the first song when music is on.
  void FormActivate(bool music_on);
  // The song's end (or any notification of the player): the next song, wrapping round.
  void SongEnded();
  // The options' music switch after the player changed it.
  void bcbEnableMusicClick(bool checked);
  // Opens and plays AppDir\Music\name; true when it plays.
  bool MidiPlay(const std::string& name);
  // The stored "Song"; a value below 0 counts as 0.
  void SetStoredSong(int song) { SongIndex = song < 0 ? 0 : song; }

  // False once the music cannot be heard at all (no output, no SoundFont).
  bool Enabled = true;

 private:
  void StartSongAtIndex();
  void StopAndClose();
  // Passes the song over from now on, saying once `why` (nothing when empty).
  void SetAside(const std::string& name, const std::string& why);

  SeqControl& seq_;
  MessageOnce& messages_;
  std::string app_dir_;
  int notify_window_;
  std::string playing_;          // the song opened last, while it is open
  std::set<std::string> broken_;  // songs that stopped at once or were refused: never played again
};

}  // namespace qs::audio
