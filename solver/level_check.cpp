// Level checks: counts and enclosure first, the solver last.
#include "solver/level_check.h"

#include "solver/reachability.h"

namespace qs::solver {
namespace {

// More boxes than this are listed as a problem; the level is still examined for the other checks.
constexpr int kLevelBoxLimit = 10;

bool OnEdge(int cell) {
  const int row = RowOf(cell), col = ColOf(cell);
  return row == 1 || row == kBoardSize || col == 1 || col == kBoardSize;
}

}  // namespace

// Every problem found is collected rather than stopping at the first, so an empty result means the
// board passed all shape checks.
std::vector<std::string> LevelShapeProblems(const BoardMatrix& board) {
  std::vector<std::string> problems;
  int workers = 0, boxes = 0, places = 0;
  for (int k = 1; k <= kCellCount; ++k) {
    const int32_t code = board.Cell(k);
    if (code == ccWorker || code == ccWorkerOnPlace) ++workers;
    if (IsBoxCell(code)) ++boxes;
    if (IsPlaceCode(code)) ++places;
  }
  if (workers != 1) problems.push_back("has " + std::to_string(workers) + " workers, needs exactly 1");
  if (boxes > kLevelBoxLimit) problems.push_back("has " + std::to_string(boxes) + " boxes, at most 10 allowed");
  if (places == 0) problems.push_back("has no place");
  // More boxes than places passes; fewer is listed, e.g. 3 boxes and 4 places gives "has 3 boxes
  // for 4 places".
  if (boxes < places) {
    problems.push_back("has " + std::to_string(boxes) + " boxes for " +
                              std::to_string(places) + " places");
  }
  Puzzle puzzle;
  // The enclosure test needs a single worker and a board that converts; otherwise it is skipped
  // without adding a message.
  if (workers == 1 && Puzzle::FromBoard(board, puzzle, nullptr)) {
    // Boxes do not count as walls here: a box can be pushed out of the way.
    const WalkMap walk = Walk(puzzle, CellSet{}, puzzle.worker);
    for (int cell = 0; cell < kCells; ++cell) {
      if (walk.Reaches(cell) && OnEdge(cell)) {
        problems.push_back("is not enclosed: the worker can reach row " +
                                  std::to_string(RowOf(cell)) + ", column " + std::to_string(ColOf(cell)));
        // Only the first edge cell the worker reaches is reported, so there is at most one
        // enclosure message.
        break;
      }
    }
  }
  return problems;
}

LevelReport CheckLevel(const BoardMatrix& board, const SolveLimits& limits) {
  LevelReport report;
  report.problems = LevelShapeProblems(board);
  Puzzle puzzle;
  // The solver runs only when the shape checks left the report ok and the board converts into a
  // puzzle.
  if (!report.ok() || !Puzzle::FromBoard(board, puzzle, nullptr)) return report;
  report.solution = Solve(puzzle, limits);
  if (report.solution.outcome == Outcome::kNoSolution) report.problems.push_back("has no solution");
  if (report.solution.outcome == Outcome::kGaveUp) {
    report.problems.push_back("could not be decided within the search budget (" +
                              std::to_string(report.solution.nodes) + " positions)");
  }
  return report;
}

}  // namespace qs::solver
