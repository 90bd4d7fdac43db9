// The editor's solvability line: after each edit the board is solved on a thread of its
// own (the next edit cancels it), and the line says what came of it.
#pragma once

#include <optional>
#include <string>

#include "assist/background_solve.h"
#include "game/cell_codes.h"
#include "game/game_state.h"

namespace qs::assist {

inline constexpr char kChecking[] = "Checking…";
inline constexpr char kNoSolution[] = "No solution";
inline constexpr char kTooHardToCheck[] = "Too hard to check";

// "Solvable: P pushes" ("1 push" for one).
std::string SolvableText(int pushes);

// What keeps a board from being checked at all, said plainly: no worker, or a worker
// on a wall or a box; no boxes; unequal boxes and places. Nothing for a sound board.
std::optional<std::string> BoardProblem(const BoardMatrix& board, int worker_row, int worker_col);

// The check's solve: at most `seconds` of the checking thread's CPU time.
inline solver::SolveLimits CheckLimits(double seconds = 2.0) { return BackgroundLimits(seconds); }

class SolvabilityLine {
 public:
  explicit SolvabilityLine(const solver::SolveLimits& limits = CheckLimits()) : solve_(limits) {}

  // Each frame. In the editor a changed board (or worker) starts a new check; outside
  // the editor the check stops and the line is empty.
  void Update(const GameState& state);
  // Waits for the check in progress, then updates (tests).
  void Settle(const GameState& state);
  const std::string& Line() const { return line_; }

 private:
  BackgroundSolve solve_;
  std::optional<BoardMatrix> checked_;  // with the worker marked
  std::string line_;
};

}  // namespace qs::assist
