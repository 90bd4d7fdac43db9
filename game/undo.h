// Undo of pushes: a fixed stack of up to 1000 snapshots of the worker's and every
// box's cell, taken before each push; and putting a position back, which the push
// undo and the move history share.
#pragma once

#include <functional>

#include "game/board_view.h"
#include "game/game_state.h"

namespace qs {

// Puts every box i (1..BoxCount) on the cell `box_cell(i)` gives and the worker on
// (worker_row, worker_col), with the cells' codes and the boxes' looks; the worker's
// targets are its cell. The worker's animation and facing are the caller's.
void PutBack(GameState& state, BoardView& view, int worker_row, int worker_col,
             const std::function<BoxRec(int)>& box_cell);

// Records the worker's cell (given as column, row) and every box's cell. When the
// stack is full the oldest snapshot is dropped to make room.
void SaveUndo(GameState& state, int column, int row);

// Puts the worker and every box back as they were before the last recorded push,
// with their cell codes and box looks; the move counter goes down by one but not
// below 0. The worker switches to "stand" in every case, also with an empty stack.
void RestoreUndo(GameState& state, BoardView& view);

}  // namespace qs
