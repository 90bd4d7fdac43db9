// Reading the switches of the "More" section.
#include "shell/comfort_settings.h"

#include <SimpleIni.h>

#include "base/file_io.h"
#include "shell/settings_file.h"

namespace qs::shell {

const std::vector<ComfortSetting>& ComfortSettingTable() {
  // Built once, on the first call. Each entry ties an INI key and the dialog's caption to a
  // ComfortSettings member through a pointer to member, with that member's default.
  static const std::vector<ComfortSetting> table = {
      {"ResumeLastSession", "Start where I left off", &ComfortSettings::resume_last_session, false},
      {"ShowPointerCell", "Show the cell under the pointer", &ComfortSettings::show_pointer_cell, false},
      {"ShakeOnMissedClick", "Shake when a click can't be walked to", &ComfortSettings::shake_on_missed_click,
       false},
      {"AskBeforeDiscardingMap", "Ask before an unsaved map is dropped",
       &ComfortSettings::ask_before_discarding_map, false},
      {"NameSavedMap", "Name the saved map on the caption line", &ComfortSettings::name_saved_map, false},
  };
  return table;
}

ComfortSettings ParseComfortSettings(const std::string& bytes) {
  ComfortSettings settings;
  CSimpleIniA ini;
  ini.SetUnicode(false);
  // No bytes, or data that fail to load, leave every switch at the struct's defaults.
  if (bytes.empty() || ini.LoadData(bytes) < 0) return settings;
  for (const ComfortSetting& s : ComfortSettingTable()) {
    const char* value = ini.GetValue(kMoreSection, s.ini_key, nullptr);
    // A missing key takes the table's default. A value ParseIniInteger rejects counts as 0, so
    // off, and "2" or "-1" is on.
    settings.*s.value = value == nullptr ? s.default_value : ParseIniInteger(value).value_or(0) != 0;
  }
  return settings;
}

ComfortSettings ReadComfortSettings(const std::string& path) {
  std::string bytes;
  // A failed read (the limit passed is 1 MiB) gives the defaults.
  if (!ReadWholeFile(path, bytes, 1024 * 1024)) return {};
  return ParseComfortSettings(bytes);
}

}  // namespace qs::shell
