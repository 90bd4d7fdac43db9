// Replaying a solution to read off a level's figures.
#include "solver/level_figures.h"

#include <array>
#include <vector>

#include "solver/board_symmetry.h"
#include "solver/matching_bound.h"
#include "solver/push_distances.h"
#include "solver/reachability.h"

namespace qs::solver {
namespace {

int DirectionOf(char letter) {
  // OR-ing 0x20 folds ASCII capitals to lower case, so a push letter such as 'U' and a walk letter
  // 'u' give the same direction; any other character gives -1 and the replay skips it.
  switch (letter | 0x20) {
    case 'u': return kUp;
    case 'd': return kDown;
    case 'l': return kLeft;
    case 'r': return kRight;
    default: return -1;
  }
}

}  // namespace

LevelFigures MeasureSolution(const BoardMatrix& board, const Solution& solution) {
  LevelFigures f;
  f.canonical = CanonicalKey(board);
  Puzzle puzzle;
  // A board that does not convert into a puzzle leaves every figure at its default except the
  // canonical key.
  if (!Puzzle::FromBoard(board, puzzle, nullptr)) return f;
  f.boxes = puzzle.boxes.Count();
  f.positions = solution.nodes;
  // The stored-position count is kept even for an unsolved outcome, so failed searches still
  // report their effort.
  if (solution.outcome != Outcome::kSolved) return f;
  f.solved = true;
  f.pushes = solution.pushes;
  f.moves = solution.moves;
  f.moves_optimal = solution.moves_optimal;

  const PushDistances distances(puzzle);
  const int bound = MatchingLowerBound(distances, puzzle.boxes);
  // For example, 12 optimal pushes against a matching bound of 9 gives slack 3; when no pairing
  // exists the slack is reported as 0.
  f.slack = bound >= kNoMatching ? 0 : solution.pushes - bound;

  std::vector<int> box_cells;  // each box's cell, by the box's number
  // A box's number is the order in which ForEach visits its cell, and box_cells[n] then follows
  // that box as it is pushed.
  puzzle.boxes.ForEach([&](int cell) { box_cells.push_back(cell); });
  std::vector<bool> moved(box_cells.size(), false);
  // Each starting cell of the worker and of every box counts as touched before any letter is
  // replayed.
  std::array<bool, kCells> touched{};
  int worker = puzzle.worker;
  touched[worker] = true;
  for (int cell : box_cells) touched[cell] = true;
  int last_box = -1;
  for (char letter : solution.lurd) {
    const int dir = DirectionOf(letter);
    if (dir < 0) continue;
    const int next = Step(worker, dir);
    if (next == kNoCell) break;
    // A capital letter is a push: the box on the cell the worker steps into moves one further cell
    // the same way.
    if (letter >= 'A' && letter <= 'Z') {
      for (size_t box = 0; box < box_cells.size(); ++box) {
        if (box_cells[box] != next) continue;
        const int to = Step(next, dir);
        if (to == kNoCell) break;
        box_cells[box] = to;
        touched[to] = true;
        moved[box] = true;
        // Only a switch counts, so pushing boxes 0, 0, 1, 0 in turn gives 2 changes.
        if (last_box >= 0 && last_box != static_cast<int>(box)) ++f.box_changes;
        last_box = static_cast<int>(box);
        break;
      }
    }
    worker = next;
    touched[worker] = true;
  }
  for (bool m : moved) f.idle_boxes += m ? 0 : 1;
  // The room: every cell the worker could walk to with the boxes taken away.
  const WalkMap room = Walk(puzzle, CellSet{}, puzzle.worker);
  for (int cell = 0; cell < kCells; ++cell) {
    // A room cell counts as untouched when neither the worker nor a box stood on it at the start
    // or at any step of the replay.
    if (room.Reaches(cell) && !touched[cell]) ++f.untouched_floor;
  }
  return f;
}

LevelFigures MeasureLevel(const BoardMatrix& board, const SolveLimits& limits) {
  // The search's figures come through unchanged even when it stops unsolved, since MeasureSolution
  // reads them before it checks the outcome.
  return MeasureSolution(board, Solve(board, limits));
}

}  // namespace qs::solver
