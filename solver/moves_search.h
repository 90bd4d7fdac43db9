// The fewest pushes and, among the solutions with that many, the fewest moves.
#pragma once

#include "solver/search_board.h"
#include "solver/solver.h"

namespace qs::solver {

// The answer is kSolved with a LURD string of the fewest pushes and, among those, the
// fewest moves; kNoSolution when no push sequence solves the board; or kGaveUp when a
// budget of `limits` (or the CPU deadline, a thread CPU clock reading) ran out.
Solution FewestPushesAndMoves(const SearchBoard& board, const SolveLimits& limits, double deadline);

}  // namespace qs::solver
