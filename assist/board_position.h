// The position in hand as the helpers see it: the board with the worker marked, and a
// key that stays the same while only the worker walks inside its region.
#pragma once

#include "game/cell_codes.h"
#include "game/game_state.h"

namespace qs::assist {

struct PositionKey {
  BoardMatrix board;      // walls, places and boxes; no worker
  int region_cell = 0;    // the first cell (reading order) the worker can walk to; 0 without a worker
  bool operator==(const PositionKey&) const = default;
};

// The board of `state` with its worker marked (codes 2 or 6), as a saved map holds it.
BoardMatrix BoardWithWorker(const GameState& state);

// The board and the worker's walkable region: two positions with the same key have the
// same pushes open to them.
PositionKey KeyOf(const GameState& state);

}  // namespace qs::assist
