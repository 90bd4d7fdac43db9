// Builds the board of a level in play from Matrix: a tile for every cell, a wall for
// every wall cell, a box for every box cell and the worker on its start cell. The
// lists of the board are filled here; the objects are made by the board's picture.
#pragma once

#include "game/board_view.h"
#include "game/game_state.h"
#include "game/level_file.h"

namespace qs {

// Builds the board held in state.Matrix. Expects the previous board freed. Codes 2
// and 6 become 0 and 3 once the worker stands there; with several worker cells the
// last in reading order wins. A board with more than ten boxes is refused before
// anything is built. A board with no worker cell is built (the worker keeps its
// previous cell) but can't be played: the result says why and BoardBuilt stays false.
FileResult LoadIdentities(GameState& state, BoardView& view);

}  // namespace qs
