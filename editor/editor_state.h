// What the editor keeps between clicks: the tool in hand, the pool boxes in use, the
// places added since the board was opened, and the user map that test play, continue
// and reload read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace qs::editor {

enum class EditorTool { Wall, Box, Worker, Place };

struct EditorState {
  // The tool whose button is down; it stays chosen between openings of the editor.
  EditorTool Tool = EditorTool::Wall;
  // Which pool boxes (1..kMaxBoxes) stand on the board; a free one waits hidden for
  // the next box click.
  std::array<bool, kMaxBoxes + 1> BoxInUse{};
  // Places added minus places removed since the editor board was built; the places
  // of the file read are not counted, so this can go below 0.
  int32_t PlaceCount = 0;
  // Full path of the user map last saved or loaded; empty until then, never cleared.
  std::string MapFileName;
};

}  // namespace qs::editor
