// Room shapes: a connected floor area inside the 10 x 10 board, enclosed by walls.
#pragma once

#include <vector>

#include "game/cell_codes.h"
#include "tools/levelgen/seeded_random.h"

namespace qs::levelgen {

// A room of about `floor_cells` floor cells: the 8 x 8 inside of the board with
// random wall pieces dropped in while the floor stays connected. Only walls next to
// the floor (diagonals included) are kept; cells beyond them are outside floor.
struct Room {
  BoardMatrix board;              // walls and floor only
  std::vector<int> inside_cells;  // the room's floor cells (solver cell numbers)
};
Room MakeRoom(SeededRandom& random, int floor_cells);

}  // namespace qs::levelgen
