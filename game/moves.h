// The worker's steps and box pushes by the arrow keys.
#pragma once

#include "base/input.h"
#include "game/board_view.h"
#include "game/game_state.h"
#include "game/rules_host.h"

namespace qs {

enum class MoveAxis { X, Z };

// One row of the direction table: facing, the neighbouring cell, how the worker and
// box move in the world, and the MoveDirection handed to the frame loop.
struct StepDirection {
  int key;
  float roll_angle;
  int row_delta;
  int col_delta;
  MoveAxis axis;
  int sign;
  int move_direction;
};

// The row of an arrow key, or nullptr for any other key.
const StepDirection* DirectionForKey(int key);
// The row of a MoveDirection value (1..4), or nullptr.
const StepDirection* DirectionForMove(int move_direction);

// One arrow key in play with nothing moving: turns the worker, then walks it into a
// free cell or pushes the box in front of it. Cells off the board count as walls.
// A push whose box cannot be found moves nothing.
void StepWorker(GameState& state, BoardView& view, RulesHost& host, int key);

}  // namespace qs
