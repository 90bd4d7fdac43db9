// The dead squares come from the solver's lone-box push distances and the frozen boxes
// from its freeze test; both are table look-ups and a short recursion per box.
#include "assist/dead_boxes.h"

#include <utility>

#include "solver/freeze_deadlock.h"

namespace qs::assist {
namespace {

// A box on a place is never lost. A box off a place is lost when the push-distance table marks its
// square dead, or when the freeze test reports it with every box on the board in place.
solver::CellSet LostBoxes(const solver::Puzzle& puzzle, const solver::PushDistances& distances) {
  solver::CellSet dead;
  puzzle.boxes.ForEach([&](int cell) {
    if (puzzle.places.Has(cell)) return;
    if (distances.Dead(cell) || solver::CausesFreezeDeadlock(puzzle, distances, puzzle.boxes, cell)) {
      dead.Add(cell);
    }
  });
  return dead;
}

}  // namespace

solver::CellSet DeadBoxCheck::DeadBoxCells(const BoardMatrix& board) {
  solver::Puzzle next;
  // Solver cells count from 0 and board cells from 1. Worker codes read as floor or place, and any
  // code not listed becomes a wall.
  for (int cell = 0; cell < solver::kCells; ++cell) {
    switch (board.Cell(cell + 1)) {
      case ccFloor:
      case ccWorker: break;
      case ccPlace:
      case ccWorkerOnPlace: next.places.Add(cell); break;
      case ccBox: next.boxes.Add(cell); break;
      case ccBoxOnPlace: next.boxes.Add(cell); next.places.Add(cell); break;
      default: next.wall[cell] = true; break;
    }
  }
  // The push distances are built again only for the first board or when walls or places change. A
  // board where only the boxes moved reuses them.
  if (!distances_ || next.wall != puzzle_.wall || next.places != puzzle_.places) {
    distances_.emplace(next);
  }
  puzzle_ = next;
  // `puzzle_` is kept even when the counts differ, so the next call still compares walls and
  // places against this board.
  if (puzzle_.boxes.Count() != puzzle_.places.Count()) return {};
  return LostBoxes(puzzle_, *distances_);
}

std::vector<int> DeadBoxCheck::DeadBoxSlots(const GameState& state) {
  const solver::CellSet dead = DeadBoxCells(state.Matrix);
  std::vector<int> slots;
  if (dead.Empty()) return slots;
  // Slots are read in increasing order, up to BoxCount and kMaxBoxes. A box whose row and column
  // fall off the grid is skipped.
  for (int slot = 1; slot <= state.BoxCount && slot <= kMaxBoxes; ++slot) {
    const BoxRec& box = state.Boxes[slot];
    if (BoardMatrix::Inside(box.Row, box.Col) && dead.Has(solver::CellOf(box.Row, box.Col))) slots.push_back(slot);
  }
  return slots;
}

void DeadBoxWatch::Update(const GameState& state) {
  // Outside play, or before the board is built, the cached board is dropped, so returning to play
  // checks afresh.
  if (state.GameMode != gmPlay || !state.BoardBuilt) {
    checked_.reset();
    Tint({});
    return;
  }
  // Nothing is checked while a box is moving, or when the matrix is the one last checked. So the
  // check runs once each time the board comes to rest.
  if (state.BoxMoving || (checked_ && *checked_ == state.Matrix)) return;
  checked_ = state.Matrix;
  Tint(check_.DeadBoxSlots(state));
}

void DeadBoxWatch::Tint(std::vector<int> slots) {
  // The view hears of a change only when the list of slots differs from the one tinted.
  if (slots == tinted_) return;
  tinted_ = std::move(slots);
  view_.SetDeadBoxes(tinted_);
}

}  // namespace qs::assist
