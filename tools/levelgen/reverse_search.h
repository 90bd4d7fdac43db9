// The generator's backward search: starting with every box on a place, it pulls
// boxes away breadth-first, so the depth at which a position is first met is the
// fewest pushes that solve it. The deepest positions are the start candidates.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/puzzle.h"

namespace qs::levelgen {

struct StartCandidate {
  solver::CellSet boxes;
  int worker_region = solver::kNoCell;  // first cell of the worker's walkable region
  int pushes = 0;                       // fewest pushes that solve it
};

struct ReverseResult {
  std::vector<StartCandidate> deepest;  // every position of the deepest level reached
  uint64_t positions = 0;
  bool complete = false;                // the whole backward space was searched
};

// `room` holds walls and places (no boxes, worker ignored).
ReverseResult FindDeepestStarts(const solver::Puzzle& room, uint64_t max_positions);

}  // namespace qs::levelgen
