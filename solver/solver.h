// The level solver: A* over push positions. It finds a solution with the fewest
// pushes and, among those, the fewest moves; or proves there is none; or gives up
// when its node, memory or time budget is spent.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "game/cell_codes.h"
#include "solver/puzzle.h"

namespace qs::solver {

enum class Outcome { kSolved, kNoSolution, kGaveUp };

// Prunings and shortcuts of the searches; each keeps the optimum. Each can be switched
// on or off to measure what it buys.
struct Prunings {
  // Store a new position with the sum of nearest-place distances and work out the
  // matching only when it is taken from the open list (many never are). Off by
  // default: on the shipped levels it saved fewer positions than it cost.
  bool cheap_bound = false;
  // Dead positions beyond dead squares and freezing: boxes that can never move again
  // (closed diagonals of boxes and walls) with one off a place.
  bool closed_deadlocks = true;
  // Dead positions where the places outnumber the boxes that can reach them, a box
  // that can never move reaching only its own cell. Off by default: the matching
  // bound already refuses such box sets (no perfect matching), and on the practice
  // boards the test dropped no position the matching kept.
  bool bipartite_deadlocks = false;
  // Dead positions told by the boxes on places alone: with the boxes off the places
  // taken away, and a box free to be pushed onto a place from any cell off them, the
  // places can no longer all be filled (a table worked out once per board).
  bool place_deadlocks = true;
  // Push search: where the worker's region leaves a PI-corral (an area fenced by boxes
  // that can only be pushed into it, each push open to the worker), try only the
  // pushes of its fence. Keeps one solution with the fewest pushes, not all of them,
  // so the search for the fewest moves never uses it.
  bool pi_corrals = true;
  // Push search: a box pushed into a one-wide tunnel is pushed on in the same step
  // while that is the only push of a PI-corral fence around its far side.
  bool tunnel_macros = true;
  // Both searches: the bound adds, for disjoint pairs of boxes that get in each
  // other's way, the pushes the pair needs beyond the matching's prices, from a table
  // of exact push counts for two boxes alone, built once the search has worked out
  // `pair_penalties_after` bounds (more with over ten places: it costs more than a
  // small search). Every box must be needed on a place.
  bool pair_penalties = true;
  int pair_penalties_after = 2000;
  // Both searches: the bound adds, for groups of neighbouring places, the pushes the
  // cheapest boxes to fill each group need beyond the matching's prices, from a table
  // of exact push counts for that many boxes alone (at most `place_group_entries`
  // sets of cells a group), built once the search has worked out `place_groups_after`
  // bounds; the larger of it and the pair penalties counts. Every box must be needed
  // on a place.
  bool place_groups = true;
  int place_groups_after = 40000;
  int place_group_entries = 200000;
  // Both searches: once `goal_perimeter_after` bounds are worked out, a backward search
  // of pulls from the solved position finds every box set within a few pushes of the
  // end, with its exact pushes; every other box set then needs more than that depth.
  // It is deepened as the search grows, to at most `goal_perimeter_positions`
  // positions; beyond it the bound is rounded up to the parity every solution's pushes
  // share. Every box must be needed on a place. A box set is looked up in it only when
  // its matching (with pair penalties) is within the perimeter's depth.
  bool goal_perimeter = true;
  int goal_perimeter_after = 10000;
  int goal_perimeter_positions = 300000;
};

struct SolveLimits {
  uint64_t max_nodes = 4'000'000'000;        // positions stored, in each search
  uint64_t max_memory_bytes = 1ull << 30;    // allocated by the search: nodes, index, bound cache, open list
  double max_seconds = 0;                    // CPU seconds for the whole solve; 0: no limit
  // Another thread sets it to stop the search early; the solve then ends as kGaveUp.
  const std::atomic<bool>* cancel = nullptr;
  // false: fewest pushes only; positions that differ only by where the worker
  // stands inside one walkable region are merged, which is much cheaper.
  // true: one search over the same positions finds the optimal push count and every
  // position within it, then the solution with that many pushes and the fewest moves;
  // where it runs out of budget, the push search alone answers.
  bool fewest_moves = true;
  Prunings prunings;
};

struct Solution {
  Outcome outcome = Outcome::kGaveUp;
  std::string lurd;        // walks u/d/l/r, pushes U/D/L/R (rows and columns as on the board)
  int pushes = 0;
  int moves = 0;
  // False when the search for the fewest moves ran out of budget and `lurd` is the
  // push search's answer: fewest pushes, but its moves may not be the fewest.
  bool moves_optimal = true;
  uint64_t nodes = 0;      // positions stored: the search effort (both searches)
  uint64_t expanded = 0;   // positions whose pushes were tried (both searches)
  uint64_t peak_memory_bytes = 0;  // most the search had allocated at one time
  double cpu_seconds = 0;          // CPU time of the whole solve
  std::string reason;      // why the board could not be searched at all, if so
};

Solution Solve(const Puzzle& puzzle, const SolveLimits& limits = {});
// Same on level codes; a board without exactly one worker ends as kNoSolution with a reason.
Solution Solve(const BoardMatrix& board, const SolveLimits& limits = {});

// Number of box lines in a LURD string: maximal runs of pushes of one box in one
// direction (a walk that comes back behind the same box does not end the run).
int CountBoxLines(const std::string& lurd);

}  // namespace qs::solver
