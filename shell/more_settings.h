// The player's further settings, shown in the more options dialog and kept in qst.ini
// apart from the "Options" section: each is one row of the table below, a switch or a
// list, with the section and key it is kept under. Volumes kept between runs go in the
// same section. A missing file, key or unreadable value gives the setting's default;
// writing replaces the file in one step and keeps every other key and section.
#pragma once

#include <string>
#include <vector>

#include "game/level_file.h"

namespace qs::shell {

inline constexpr const char* kMoreSection = "More";

struct MoreSettings {
  int ArrowsFollowView = 0;  // each arrow steps toward its side of the screen
  int QueueSteps = 0;        // an arrow pressed during a step plays next
  int KeyRepeat = 0;         // a held key: the desktop's repeat, none, 4 or 8 a second
  int RememberVolumes = 0;   // the volumes come back at the next start
  // The switches of the level grid's resume, the pointer in play and the editor, which
  // their parts read through comfort_settings.h (same section and keys).
  int ResumeLastSession = 0;
  int ShowPointerCell = 0;
  int ShakeOnMissedClick = 0;
  int AskBeforeDiscardingMap = 0;
  int NameSavedMap = 0;
  // The windows' scale (window_scale.h), taken at the next start.
  int WindowScale = 0;
  // The volume bars' positions last kept; -1 when none was.
  int SoundVolume = -1;
  int MusicVolume = -1;
  bool operator==(const MoreSettings&) const = default;
};

struct MoreSetting {
  int MoreSettings::*field;
  const char* section;
  const char* key;
  const char* caption;
  std::vector<std::string> items;  // a list's choices; none for a switch (0 or 1)
};

// The dialog's rows in their order. A new setting is a field above and a row here.
const std::vector<MoreSetting>& MoreSettingTable();

// The choices of the held-key repeat.
enum KeyRepeatChoice { krDesktop = 0, krNone = 1, krSlow = 2, krMedium = 3 };

MoreSettings ReadMoreSettings(const std::string& path);
// Writes every row of the table, and the kept volumes when there are some.
FileResult WriteMoreSettings(const std::string& path, const MoreSettings& settings);

}  // namespace qs::shell
