// A room as the improving search changes it: the floor cells inside the board's 8 x 8
// middle (so walls always close it in) and the places on them; a level of it puts a box
// on some cells and the worker on one.
#pragma once

#include <array>

#include "game/cell_codes.h"
#include "solver/puzzle.h"
#include "tools/levelgen/seeded_random.h"

namespace qs::levelgen {

inline constexpr int kMostPlaces = 10;

struct RoomPlan {
  std::array<bool, solver::kCells> floor{};
  solver::CellSet places;
  bool operator==(const RoomPlan&) const = default;
};

// Sound: every floor cell in rows and columns 2..9, the floor in one piece, 1..10
// places all on the floor, and at least two floor cells besides the places.
bool RoomSound(const RoomPlan& room);

// Walls and floor of the room: a wall on every cell next to the floor (diagonals too)
// or closed in by walls, outside floor elsewhere. `with_places` marks the places.
BoardMatrix RoomBoard(const RoomPlan& room, bool with_places = true);

// The solver's view of the room: everything but the floor is wall; no boxes, no worker.
solver::Puzzle RoomPuzzle(const RoomPlan& room);

// The room's floor and places read from a level's codes (cells outside rows and
// columns 2..9 are left out).
RoomPlan RoomFromBoard(const BoardMatrix& board);

// A room with `places` places on `floor_cells` or so floor cells, from the generator's
// room maker.
RoomPlan RandomRoom(SeededRandom& random, int floor_cells, int places);

// One to three changes, each kept only when the room stays sound: a wall cell opened,
// a floor cell walled up, a place moved, a place added or taken away (the boxes follow
// the places' count). Place counts stay within min_places..max_places.
RoomPlan MutateRoom(const RoomPlan& room, SeededRandom& random, int min_places, int max_places);

}  // namespace qs::levelgen
