// The checks every shipped or imported level must pass.
#pragma once

#include <string>
#include <vector>

#include "game/cell_codes.h"
#include "solver/solver.h"

namespace qs::solver {

struct LevelReport {
  std::vector<std::string> problems;  // empty when the level passes
  Solution solution;                  // the solvability search, when it ran
  bool ok() const { return problems.empty(); }
};

// The checks that need no search: exactly one worker; walls enclose the worker;
// at most 10 boxes; at least one place and at least as many boxes as places.
std::vector<std::string> LevelShapeProblems(const BoardMatrix& board);

// Exactly one worker; walls enclose the worker (it cannot walk to the board's edge);
// at most 10 boxes; at least one place and at least as many boxes as places; and,
// when the board is otherwise sound, solvable within `limits`.
LevelReport CheckLevel(const BoardMatrix& board, const SolveLimits& limits);

}  // namespace qs::solver
