// What the editor keeps between clicks: the tool in hand, the pool boxes in use, the
// places added since the board was opened, the user map that test play, continue and
// reload read, and whether a loaded map stands in for the level in hand.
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
  // A map loaded from a file is played in place of the level in hand: the level
  // number beside it is not this board's. Until a level of the set is loaded again.
  bool LoadedMapInPlay = false;
};

}  // namespace qs::editor
