// The fewest moves among the solutions with a known, optimal number of pushes.
#pragma once

#include "solver/bound_cache.h"
#include "solver/puzzle.h"
#include "solver/solver.h"

namespace qs::solver {

// `push_count` must be the fewest pushes that solve `puzzle`. The answer is kSolved
// with a LURD string of that many pushes and the fewest moves, or kGaveUp when a
// budget of `limits` (or the CPU deadline, a thread CPU clock reading) ran out.
// `bounds` holds the matching bounds the push search worked out; it is added to, and
// emptied once the search no longer needs it.
Solution FewestMoves(const Puzzle& puzzle, const SolveLimits& limits, int push_count, double deadline,
                     BoundCache& bounds);

}  // namespace qs::solver
