// What the editor keeps between clicks: the tool in hand, the places added since the
// board was opened, and the user map that test play, continue and reload read.
#pragma once

#include <cstdint>
#include <string>

namespace qs::editor {

enum class EditorTool { Wall, Box, Worker, Place };

struct EditorState {
  // Places added minus places removed since the editor board was built; the places
  // of the file read are not counted, so this can go below 0.
  int32_t PlaceCount = 0;
  // Full path of the user map last saved or loaded; empty until then, never cleared.
  std::string MapFileName;
};

}  // namespace qs::editor
