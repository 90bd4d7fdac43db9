// The editor's board: every cell gets a hidden wall cube, ten pool boxes wait hidden,
// and clicks on tiles and cubes edit Matrix and show or hide those objects. The
// objects are made and changed through the board's picture (BoardView); a click
// arrives as the board hit the scene's picking found, and the editor keeps in
// EditorState which pool boxes are in use and the tool in hand.
#pragma once

#include "editor/editor_state.h"
#include "game/board_hit.h"
#include "game/board_view.h"
#include "game/game_state.h"
#include "game/level_file.h"
#include "game/rules_host.h"

namespace qs::editor {

// Creates the 100 hidden wall cubes (one per cell, Box1..Box100) and the ten hidden
// pool boxes, filling Walls and Boxes; every pool box is free.
void LoadExtraWalls(GameState& state, BoardView& view, EditorState& editor);

// Creates the 100 floor tiles (places lit red) and shows the board held in Matrix:
// walls, boxes from the pool in reading order, and the worker (the waste model when it
// stands on a place). Codes 2 and 6 become 0 and 3. A board with more boxes than the
// pool holds is refused before anything is built.
FileResult LoadEditIdentities(GameState& state, BoardView& view, EditorState& editor, RulesHost& host);

// Index in Walls of the last entry for this cell, or 0 with the caption "Not Found!".
int FindWall(const GameState& state, RulesHost& host, int column, int row);

// Index in Boxes of the first pool box not in use, or 0.
int AvaliableBox(const GameState& state, const EditorState& editor);

// One left click of the editor on what the picking hit, with the tool in hand.
void EditClick(GameState& state, BoardView& view, EditorState& editor, RulesHost& host, const BoardHit& hit);

}  // namespace qs::editor
