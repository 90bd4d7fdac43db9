// Music folder scan and the song loop.
#include "audio/music_player.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "audio/sound_system.h"

namespace qs::audio {

std::vector<std::string> ScanMusicFolder(const std::string& app_dir) {
  std::vector<std::string> songs;
  const std::string folder = DataPath(app_dir, "\\Music");
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return songs;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (stat((folder + "/" + name).c_str(), &info) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_size == 0) continue;  // folders and empty files are never songs
    songs.push_back(name);
  }
  // Listed by name, as the game's original platform lists a folder; readdir's own
  // order depends on the file system.
  std::sort(songs.begin(), songs.end());
  return songs;
}

void MusicPlayer::FormActivate(bool music_on) {
  SongIndex = 0;
  MusicState = kActivated;
  SongList = ScanMusicFolder(app_dir_);
  if (music_on) {
    StartSongAtIndex();
    MusicState = kStarted;
  }
}

void MusicPlayer::SongEnded() {
  if (MusicState == kSwitchedOff) return;
  // A song that stops as soon as it started did not play (the synthesiser gave up on
  // it); played again it would stop again at once, over and over.
  if (seq_.SeqDeviceId() != 0 && !playing_.empty() && seq_.SeqSecondsPlayed() < kShortestSongSeconds) {
    SetAside(playing_, "stopped as soon as it started: it is damaged or holds no music");
  }
  StopAndClose();
  ++SongIndex;
  StartSongAtIndex();
}

void MusicPlayer::bcbEnableMusicClick(bool checked) {
  if (checked) {
    StartSongAtIndex();
    MusicState = kStarted;
  } else {
    StopAndClose();
    MusicState = kSwitchedOff;
  }
}

bool MusicPlayer::MidiPlay(const std::string& name) {
  if (!Enabled) return false;
  seq_.SeqOpen(notify_window_, DataPath(app_dir_, "\\Music\\" + name), kSequencerDevice);
  playing_ = seq_.SeqDeviceId() != 0 ? name : std::string{};
  return seq_.SeqPlay();
}

void MusicPlayer::StartSongAtIndex() {
  if (SongList.empty()) return;  // nothing to play, nothing to say
  if (SongIndex < 0 || SongIndex > static_cast<int32_t>(SongList.size()) - 1) SongIndex = 0;
  // An open song is closed first, so only one plays.
  StopAndClose();
  // A song that cannot be opened or played is passed over for the next one, once round
  // the list at most; its box has been shown by SeqControl. A song known not to play
  // is not tried; with none left the music is silent.
  for (size_t tries = 0; tries < SongList.size(); ++tries) {
    const std::string& name = SongList[static_cast<size_t>(SongIndex)];
    if (broken_.count(name) == 0) {
      const bool played = MidiPlay(name);
      if (!Enabled) return;
      if (played) return;
      if (seq_.SeqDeviceId() != 0) {  // opened, but the player refused it (SeqControl said so)
        SetAside(name, {});
        StopAndClose();
      }
    }
    SongIndex = SongIndex + 1 > static_cast<int32_t>(SongList.size()) - 1 ? 0 : SongIndex + 1;
  }
}

void MusicPlayer::StopAndClose() {
  seq_.SeqStop();
  if (seq_.SeqDeviceId() != 0) seq_.SeqClose();
  playing_.clear();
}

void MusicPlayer::SetAside(const std::string& name, const std::string& why) {
  broken_.insert(name);
  if (why.empty()) return;
  messages_("Information", "The music file \"" + DataPath(app_dir_, "\\Music\\" + name) + "\" " + why +
                               "; it is passed over from now on.");
}

}  // namespace qs::audio
