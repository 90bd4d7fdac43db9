// The level solver: A* over push positions. It finds a solution with the fewest
// pushes and, among those, the fewest moves; or proves there is none; or gives up
// when its node or memory budget is spent.
#pragma once

#include <cstdint>
#include <string>

#include "game/cell_codes.h"
#include "solver/puzzle.h"

namespace qs::solver {

enum class Outcome { kSolved, kNoSolution, kGaveUp };

struct SolveLimits {
  uint64_t max_nodes = 30'000'000;          // positions stored, in each of the two searches
  uint64_t max_memory_bytes = 450ull << 20; // node store, index, bound cache and open list
  // false: fewest pushes only; positions that differ only by where the worker
  // stands inside one walkable region are merged, which is much cheaper.
  // true: that search first, for the optimal push count, then a search over exact
  // worker cells for the fewest moves among the solutions with that many pushes.
  bool fewest_moves = true;
};

struct Solution {
  Outcome outcome = Outcome::kGaveUp;
  std::string lurd;        // walks u/d/l/r, pushes U/D/L/R (rows and columns as on the board)
  int pushes = 0;
  int moves = 0;
  uint64_t nodes = 0;      // positions stored: the search effort (both searches)
  uint64_t expanded = 0;   // positions whose pushes were tried (both searches)
  std::string reason;      // why the board could not be searched at all, if so
};

Solution Solve(const Puzzle& puzzle, const SolveLimits& limits = {});
// Same on level codes; a board without exactly one worker ends as kNoSolution with a reason.
Solution Solve(const BoardMatrix& board, const SolveLimits& limits = {});

// Number of box lines in a LURD string: maximal runs of pushes of one box in one
// direction (a walk that comes back behind the same box does not end the run).
int CountBoxLines(const std::string& lurd);

}  // namespace qs::solver
