// The fewest pushes and, among the solutions with that many, the fewest moves.
#pragma once

#include "solver/puzzle.h"
#include "solver/solver.h"

namespace qs::solver {

// The answer is kSolved with a LURD string of the fewest pushes and, among those, the
// fewest moves; kNoSolution when no push sequence solves `puzzle`; or kGaveUp when a
// budget of `limits` (or the CPU deadline, a thread CPU clock reading) ran out.
Solution FewestPushesAndMoves(const Puzzle& puzzle, const SolveLimits& limits, double deadline);

}  // namespace qs::solver
