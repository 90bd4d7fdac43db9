// What the editor keeps between clicks: the tool in hand, the places added since the
// board was opened, the user map that test play, continue and reload read, and whether
// a loaded map stands in for the level in hand.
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
  // A map loaded from a file is played in place of the level in hand: the level
  // number beside it is not this board's. Until a level of the set is loaded again.
  bool LoadedMapInPlay = false;
};

}  // namespace qs::editor
