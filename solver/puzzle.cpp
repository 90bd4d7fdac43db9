// Conversion between level codes and the solver's puzzle.
#include "solver/puzzle.h"

namespace qs::solver {

// Builds into a local puzzle and copies it to `out` only once the worker count is right, so a
// failing board leaves `out` as it was. Every worker code is counted, and the last one met in
// reading order sets `worker`.
bool Puzzle::FromBoard(const BoardMatrix& board, Puzzle& out, std::string* reason) {
  Puzzle p;
  int workers = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    const int32_t code = board(RowOf(cell), ColOf(cell));
    switch (code) {
      case ccFloor: break;
      case ccWall: p.wall[cell] = true; break;
      case ccWorker: p.worker = cell; ++workers; break;
      case ccPlace: p.places.Add(cell); break;
      case ccBox: p.boxes.Add(cell); break;
      case ccBoxOnPlace: p.boxes.Add(cell); p.places.Add(cell); break;
      case ccWorkerOnPlace: p.worker = cell; p.places.Add(cell); ++workers; break;
      // Any code not named above is stored as a wall.
      default: p.wall[cell] = true; break;
    }
  }
  if (workers != 1) {
    // `reason` may be null, in which case only the false return reports the failure.
    if (reason) *reason = workers == 0 ? "the board has no worker" :
                          "the board has " + std::to_string(workers) + " workers";
    return false;
  }
  out = p;
  return true;
}

BoardMatrix Puzzle::ToBoard() const {
  BoardMatrix board;
  for (int cell = 0; cell < kCells; ++cell) {
    int32_t code = ccFloor;
    const bool place = places.Has(cell);
    // The order of tests sets precedence: a wall hides everything else, and a box hides the worker
    // on the same cell.
    if (wall[cell]) code = ccWall;
    else if (boxes.Has(cell)) code = place ? ccBoxOnPlace : ccBox;
    else if (cell == worker) code = place ? ccWorkerOnPlace : ccWorker;
    else if (place) code = ccPlace;
    board(RowOf(cell), ColOf(cell)) = code;
  }
  return board;
}

}  // namespace qs::solver
