// Reading and writing the further settings with SimpleIni.
#include "shell/more_settings.h"

#include <SimpleIni.h>

#include <cerrno>

#include "base/file_io.h"
#include "shell/keys_section.h"
#include "shell/settings_file.h"

namespace qs::shell {

namespace {

// Bounded takes an item count, so the volumes are read with 61 items, accepting 0 through 60.
constexpr int kVolumeMax = 60;  // the options' bars run from 0 to 60

// A missing key or an unparsable value gives the fallback, and text from the first ';' on is
// dropped. With no items the value is a switch, and any non-zero number reads as 1. Otherwise the
// value must be an index below the item count: for KeyRepeat's four items, "2;x" gives 2 and "5"
// gives the fallback.
int Bounded(const CSimpleIniA& ini, const char* section, const char* key, int fallback, int items) {
  const char* value = ini.GetValue(section, key, nullptr);
  if (value == nullptr) return fallback;
  const std::string_view text(value);
  const std::optional<int> n = ParseIniInteger(text.substr(0, text.find(';')));
  if (!n) return fallback;
  if (items == 0) return *n != 0 ? 1 : 0;
  return (*n >= 0 && *n < items) ? *n : fallback;
}

// The file's text loaded into `ini`; a missing file loads as empty.
FileResult Load(CSimpleIniA& ini, const std::string& path) {
  ini.SetUnicode(false);
  // SimpleIni then writes key=value with no spaces around the equals sign.
  ini.SetSpaces(false);
  std::string bytes;
  if (FileResult read = ReadWholeFile(path, bytes); !read) {
    // A missing file is recognised by its error text matching the system's text for ENOENT, and
    // loads as empty; any other read error is returned.
    if (read.message == SystemErrorText(ENOENT)) return {};
    return read;
  }
  // An empty file is not handed to LoadData and counts as an empty, readable file.
  if (!bytes.empty() && ini.LoadData(bytes) < 0) return FileResult::Error("The settings file cannot be read", path);
  return {};
}

}  // namespace

const std::vector<MoreSetting>& MoreSettingTable() {
  // Built once; the order is the dialog's row order, and the number of items decides between a
  // switch and a list.
  static const std::vector<MoreSetting> table = {
      {&MoreSettings::ArrowsFollowView, kMoreSection, "ArrowsFollowView", "Arrows follow the view", {}},
      {&MoreSettings::QueueSteps, kKeysSection, "QueueSteps", "Keep a key pressed mid-step", {}},
      {&MoreSettings::KeyRepeat, kMoreSection, "KeyRepeat", "Held key repeats:",
       {"Desktop", "Never", "4 a second", "8 a second"}},
      // High enough in the dialog for its list to open below it.
      {&MoreSettings::WindowScale, kMoreSection, "WindowScale", "Window size:",
       {"1×", "1.5×", "2×", "Automatic"}},
      {&MoreSettings::RememberVolumes, kMoreSection, "RememberVolumes", "Remember volumes", {}},
      {&MoreSettings::ResumeLastSession, kMoreSection, "ResumeLastSession", "Start where I left off", {}},
      {&MoreSettings::ShowPointerCell, kMoreSection, "ShowPointerCell", "Show the cell under the pointer", {}},
      {&MoreSettings::ShakeOnMissedClick, kMoreSection, "ShakeOnMissedClick", "Shake on a click out of reach", {}},
      {&MoreSettings::AskBeforeDiscardingMap, kMoreSection, "AskBeforeDiscardingMap", "Ask before a map is dropped",
       {}},
      {&MoreSettings::NameSavedMap, kMoreSection, "NameSavedMap", "Name the saved map", {}},
  };
  return table;
}

MoreSettings ReadMoreSettings(const std::string& path) {
  MoreSettings settings;
  CSimpleIniA ini;
  // A file that cannot be loaded gives every default, including -1 for both volumes.
  if (!Load(ini, path)) return settings;
  for (const MoreSetting& row : MoreSettingTable()) {
    // The fallback is the field's own default value from MoreSettings.
    settings.*row.field = Bounded(ini, row.section, row.key, settings.*row.field, static_cast<int>(row.items.size()));
  }
  settings.SoundVolume = Bounded(ini, kMoreSection, "SoundVolume", -1, kVolumeMax + 1);
  settings.MusicVolume = Bounded(ini, kMoreSection, "MusicVolume", -1, kVolumeMax + 1);
  return settings;
}

FileResult WriteMoreSettings(const std::string& path, const MoreSettings& settings) {
  CSimpleIniA ini;
  // The existing file is loaded first so other sections and keys are written back unchanged; a
  // file that cannot be read stops the write rather than being overwritten.
  if (FileResult loaded = Load(ini, path); !loaded) return loaded;
  for (const MoreSetting& row : MoreSettingTable()) ini.SetLongValue(row.section, row.key, settings.*row.field);
  // A volume of -1 writes nothing, so a volume already in the file stays as it was.
  if (settings.SoundVolume >= 0) ini.SetLongValue(kMoreSection, "SoundVolume", settings.SoundVolume);
  if (settings.MusicVolume >= 0) ini.SetLongValue(kMoreSection, "MusicVolume", settings.MusicVolume);
  std::string bytes;
  if (ini.Save(bytes) < 0) return FileResult::Error("The settings cannot be written", path);
  return WriteFileAtomically(path, bytes);
}

}  // namespace qs::shell
