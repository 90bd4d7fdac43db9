// The editor's board: every cell gets a hidden wall cube, ten pool boxes wait hidden,
// and clicks on tiles and cubes edit Matrix and show or hide those objects. The
// objects are made and changed through the board's picture (BoardView); a click
// reads the tags of the object picked in the scene (BoardScene).
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "editor/editor_state.h"
#include "game/board_view.h"
#include "game/game_state.h"
#include "game/level_file.h"
#include "game/rules_host.h"
#include "scene/board_scene.h"

namespace qs::editor {

// Object tags of the editor board, as the scene sets them.
constexpr int kTagScenery = 100;
using scene::kTagBox;
using scene::kTagPlaceTile;
using scene::kTagWall;

// Creates the 100 hidden wall cubes (one per cell, Box1..Box100) and the ten hidden
// pool boxes, filling Walls and Boxes.
void LoadExtraWalls(GameState& state, BoardView& view);

// Creates the 100 floor tiles (places lit red) and shows the board held in Matrix:
// walls, boxes from the pool in reading order, and the worker (the waste model when it
// stands on a place). Codes 2 and 6 become 0 and 3. A board with more boxes than the
// pool holds is refused before anything is built.
FileResult LoadEditIdentities(GameState& state, BoardView& view, RulesHost& host);

// The cell (row, column) of a tile named like "k10" or "a1"; nothing for other names.
std::optional<std::pair<int, int>> TransformCoords(const std::string& name);

// Index in Walls of the last entry for this cell, or 0 with the caption "Not Found!".
int FindWall(const GameState& state, RulesHost& host, int column, int row);

// Index in Boxes of the first pool box not in use (its cube's TagFloat is 0), or 0.
int AvaliableBox(const GameState& state, const scene::BoardScene& board);

// One left click of the editor on `picked` (the object under the pointer, or null).
void EditClick(GameState& state, scene::BoardScene& board, EditorState& editor, RulesHost& host, EditorTool tool,
               scene::TGLBaseSceneObject* picked);

}  // namespace qs::editor
