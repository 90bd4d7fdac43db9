// Boxes that are lost: off a place on a square from which no box reaches a place, or
// frozen (movable along neither axis) off a place. A cheap check, run after each push.
#pragma once

#include <optional>
#include <vector>

#include "game/assist_view.h"
#include "game/cell_codes.h"
#include "game/game_state.h"
#include "solver/push_distances.h"
#include "solver/puzzle.h"

namespace qs::assist {

class DeadBoxCheck {
 public:
  // The cells of lost boxes. Only a board with as many boxes as places can lose one:
  // with boxes to spare a stuck box may simply stay out of the way, so none is marked.
  // The dead squares are worked out once per layout of walls and places.
  solver::CellSet DeadBoxCells(const BoardMatrix& board);
  // The same as box slots 1..BoxCount of the board in hand, in increasing order.
  std::vector<int> DeadBoxSlots(const GameState& state);

 private:
  solver::Puzzle puzzle_;
  std::optional<solver::PushDistances> distances_;
};

// Keeps the tint of the room in step with the board: after a push has ended, and after
// an undo, the lost boxes are worked out again; outside play nothing is tinted.
class DeadBoxWatch {
 public:
  explicit DeadBoxWatch(AssistView& view) : view_(view) {}
  // Each frame.
  void Update(const GameState& state);
  const std::vector<int>& Tinted() const { return tinted_; }

 private:
  void Tint(std::vector<int> slots);

  AssistView& view_;
  DeadBoxCheck check_;
  std::optional<BoardMatrix> checked_;
  std::vector<int> tinted_;
};

}  // namespace qs::assist
