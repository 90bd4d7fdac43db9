// Walking to a clicked cell: the shortest chain of arrow keys from the worker to a
// cell over free floor, or the one key that pushes a clicked box next to the worker.
#pragma once

#include <vector>

#include "game/cell_codes.h"
#include "game/game_state.h"

namespace qs {

// The arrow keys (vkLeft..vkDown) of a shortest walk from (from_row, from_col) to
// (to_row, to_col) over cells holding floor or a place; empty when the target is the
// start, is not free, or cannot be reached. Among walks of equal length the one found
// first in the order Right, Left, Down, Up wins, so the same click gives the same walk.
std::vector<int> ShortestWalk(const BoardMatrix& matrix, int from_row, int from_col, int to_row, int to_col);

// What a click on cell (row, col) asks of the worker in play: the keys of the walk
// there, or, for a box next to the worker with a free cell behind it, the one key that
// pushes it. Empty for anything else (a wall, an unreachable cell, a box that can't
// move, the worker's own cell, a cell off the board).
std::vector<int> KeysForClick(const GameState& state, int row, int col);

}  // namespace qs
