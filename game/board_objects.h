// Small operations on the board's object lists and counters.
#pragma once

#include "game/board_view.h"
#include "game/game_state.h"
#include "game/rules_host.h"

namespace qs {

// Frees the board's walls, then boxes, then floor tiles, and sets their counts to 0.
// Matrix, the worker, the flags and the counters stay as they are.
void FreeMap(GameState& state, BoardView& view);

// Looks through all ten box slots for the box at (row, col); the first match becomes
// PushedBox. Without a match the main window's caption reads "Not Found!", PushedBox
// is kept and the result is false.
bool FindCube(GameState& state, RulesHost& host, int row, int col);

void ProgressMoves(GameState& state);

}  // namespace qs
