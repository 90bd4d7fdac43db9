// The player's switches for the level grid's resume, the pointer's cell in play, a
// missed click's shake and the editor's question and saved-map line. They belong to
// the "More" section of qst.ini, one table entry each (key, caption, default),
// so the More options dialog lists them beside its own; every one is off by default.
#pragma once

#include <string>
#include <vector>

#include "shell/more_settings.h"

namespace qs::shell {

struct ComfortSettings {
  // Start-up plays the level and the position of the last session.
  bool resume_last_session = false;
  // In play the floor tile under the pointer glows, as it does in the editor.
  bool show_pointer_cell = false;
  // A click on a cell the worker can't walk to shakes the worker.
  bool shake_on_missed_click = false;
  // Previous, Next and Editor ask before an edited, unsaved board is dropped.
  bool ask_before_discarding_map = false;
  // A saved map is named on the caption line.
  bool name_saved_map = false;
};

struct ComfortSetting {
  const char* ini_key;
  const char* caption;  // the line in the More options dialog
  bool ComfortSettings::*value;
  bool default_value;
};

// Every switch, in the order the dialog lists them.
const std::vector<ComfortSetting>& ComfortSettingTable();

// The switches from the settings file's bytes; a missing file, section or key gives
// the default, any number but 0 is on.
ComfortSettings ParseComfortSettings(const std::string& bytes);
// The same from the file at `path` (a file that can't be read gives the defaults).
ComfortSettings ReadComfortSettings(const std::string& path);

}  // namespace qs::shell
