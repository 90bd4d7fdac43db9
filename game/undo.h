// Undo of pushes: a fixed stack of up to 1000 snapshots of the worker's and every
// box's cell, taken before each push.
#pragma once

#include "game/board_view.h"
#include "game/game_state.h"

namespace qs {

// Records the worker's cell (given as column, row) and every box's cell. When the
// stack is full the oldest snapshot is dropped to make room.
void SaveUndo(GameState& state, int column, int row);

// Puts the worker and every box back as they were before the last recorded push,
// with their cell codes and box looks; the move counter goes down by one but not
// below 0. The worker switches to "stand" in every case, also with an empty stack.
void RestoreUndo(GameState& state, BoardView& view);

}  // namespace qs
