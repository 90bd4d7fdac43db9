// Reading the "Keys" and "Progress" sections with SimpleIni.
#include "shell/keys_section.h"

#include <SimpleIni.h>

#include <cerrno>

#include "base/file_io.h"
#include "shell/settings_file.h"

namespace qs::shell {

PlaySettings ReadPlaySettings(const std::string& path) {
  std::string bytes;
  if (FileResult read = ReadWholeFile(path, bytes); !read) {
    PlaySettings defaults = ParsePlaySettings({});
    // A missing file is the defaults, as for the options; anything else is said.
    if (read.message != SystemErrorText(ENOENT)) defaults.read_problem = read.Describe();
    return defaults;
  }
  return ParsePlaySettings(bytes);
}

PlaySettings ParsePlaySettings(const std::string& bytes) {
  PlaySettings settings;
  CSimpleIniA ini;
  ini.SetUnicode(false);
  if (!bytes.empty() && ini.LoadData(bytes) < 0) ini.Reset();
  settings.keys = ReadKeyBindings(
      [&ini](const char* key) -> std::optional<std::string> {
        const char* value = ini.GetValue(kKeysSection, key, nullptr);
        if (value == nullptr) return std::nullopt;
        return std::string(value);
      },
      &settings.problems);
  const char* start = ini.GetValue(kProgressSection, "StartAtFirstUnsolved", nullptr);
  settings.start_at_first_unsolved = start != nullptr && ParseIniInteger(start).value_or(0) != 0;
  return settings;
}

}  // namespace qs::shell
