// Board problems first (no search can answer those), then the background search.
#include "assist/solvability_line.h"

#include "game/level_file.h"

namespace qs::assist {
namespace {

std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string LineFor(const solver::Solution& solution) {
  switch (solution.outcome) {
    case solver::Outcome::kSolved: return SolvableText(solution.pushes);
    case solver::Outcome::kNoSolution: return kNoSolution;
    // kGaveUp, and any outcome not listed above, reads as too hard to check.
    case solver::Outcome::kGaveUp: break;
  }
  return kTooHardToCheck;
}

}  // namespace

// For example, 1 gives "Solvable: 1 push" and 12 gives "Solvable: 12 pushes".
std::string SolvableText(int pushes) { return "Solvable: " + Count(pushes, "push", "pushes"); }

// The checks go in order: the worker is on the grid, then not on a wall, then not on a box, then
// boxes and places are counted. `board` holds no worker mark.
std::optional<std::string> BoardProblem(const BoardMatrix& board, int worker_row, int worker_col) {
  if (!BoardMatrix::Inside(worker_row, worker_col)) return "No worker";
  const int32_t under = board(worker_row, worker_col);
  if (under == ccWall) return "The worker stands on a wall";
  if (IsBoxCell(under)) return "The worker stands on a box";
  int boxes = 0, places = 0;
  for (int k = 1; k <= kCellCount; ++k) {
    const int32_t code = board.Cell(k);
    if (IsBoxCell(code)) ++boxes;
    if (IsPlaceCode(code)) ++places;
  }
  if (boxes == 0 && places == 0) return "No boxes and no places";
  // 3 boxes and 2 places give "3 boxes, 2 places".
  if (boxes != places) return Count(boxes, "box", "boxes") + ", " + Count(places, "place", "places");
  return std::nullopt;
}

void SolvabilityLine::Update(const GameState& state) {
  // Outside the editor, the check in progress is cancelled and the cached board dropped. A return
  // to the editor then checks afresh.
  if (state.GameMode != gmEditor || !state.BoardBuilt) {
    solve_.Cancel();
    checked_.reset();
    line_.clear();
    return;
  }
  const BoardMatrix board = WithWorkerMarked(state.Matrix, state.WorkerRow, state.WorkerCol);
  // The comparison includes the worker, so moving the worker alone starts a new check. A new board
  // returns before any result is read, so the result of a new solve is read on a later frame.
  if (!checked_ || *checked_ != board) {
    checked_ = board;
    if (std::optional<std::string> problem = BoardProblem(state.Matrix, state.WorkerRow, state.WorkerCol)) {
      // Cancelling here stops the earlier check's result from overwriting the problem line.
      solve_.Cancel();
      line_ = *problem;
    } else {
      solve_.Start(board);
      line_ = kChecking;
    }
    return;
  }
  // While the solve runs, TakeResult gives nothing and the line stays kChecking.
  if (std::optional<solver::Solution> solution = solve_.TakeResult()) line_ = LineFor(*solution);
}

void SolvabilityLine::Settle(const GameState& state) {
  Update(state);
  // WaitResult gives nothing when no solve is held, as after a board problem, so the line is left
  // as Update set it.
  if (std::optional<solver::Solution> solution = solve_.WaitResult()) line_ = LineFor(*solution);
}

}  // namespace qs::assist
