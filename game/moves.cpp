// Walking and pushing.
#include "game/moves.h"

#include "game/board_objects.h"
#include "game/undo.h"

namespace qs {

namespace {

// Each row holds key, roll angle, row delta, column delta, world axis, sign and MoveDirection
// 1..4. Row changes always go with Z and column changes with X, which the box update at the end of
// StepWorker relies on.
constexpr StepDirection kDirections[] = {
    {vkRight, 90.0f, -1, 0, MoveAxis::Z, -1, 1},
    {vkLeft, 270.0f, +1, 0, MoveAxis::Z, +1, 2},
    {vkDown, 0.0f, 0, +1, MoveAxis::X, +1, 3},
    {vkUp, 180.0f, 0, -1, MoveAxis::X, -1, 4},
};

float AxisOf(BoardPoint p, MoveAxis axis) { return axis == MoveAxis::X ? p.x : p.z; }

}  // namespace

// The pointer is into a static table, so it stays valid for the whole run.
const StepDirection* DirectionForKey(int key) {
  for (const StepDirection& d : kDirections) if (d.key == key) return &d;
  return nullptr;
}

const StepDirection* DirectionForMove(int move_direction) {
  for (const StepDirection& d : kDirections) if (d.move_direction == move_direction) return &d;
  return nullptr;
}

void StepWorker(GameState& state, BoardView& view, RulesHost& host, int key) {
  const StepDirection* dir = DirectionForKey(key);
  if (dir == nullptr) return;
  // The worker is first put exactly on its target, so each step starts from a whole cell even if
  // the last step ended with float drift.
  const BoardPoint worker{static_cast<float>(state.WorkerTargetX), static_cast<float>(state.WorkerTargetZ)};
  view.SetWorkerPosition(worker);
  view.SetWorkerRollAngle(dir->roll_angle);

  const int next_row = state.WorkerRow + dir->row_delta;
  const int next_col = state.WorkerCol + dir->col_delta;
  const int beyond_row = next_row + dir->row_delta;
  const int beyond_col = next_col + dir->col_delta;
  const int32_t next = state.Matrix.CellOrWall(next_row, next_col);
  double& worker_target = dir->axis == MoveAxis::X ? state.WorkerTargetX : state.WorkerTargetZ;

  if (IsFreeCell(next)) {
    ProgressMoves(state);
    view.SwitchWorkerAnimation(WorkerAnimation::Run);
    // One cell is one world unit, so the target is the worker's position plus the sign.
    worker_target = AxisOf(worker, dir->axis) + dir->sign;
    state.MoveDirection = dir->move_direction;
    state.WorkerRow = next_row;
    state.WorkerCol = next_col;
    state.Walking = true;
    host.Happened({PlayEventKind::Step});
    return;
  }

  // A blocked step changes nothing more; the worker has already turned to face the new direction.
  if (!IsBoxCell(next) || !IsFreeCell(state.Matrix.CellOrWall(beyond_row, beyond_col))) return;
  // Find the box before anything changes: without it the push does not happen.
  const int32_t previous_pushed = state.PushedBox;
  if (!FindCube(state, host, next_row, next_col) || state.PushedBox > state.BoxCount) {
    state.PushedBox = previous_pushed;
    return;
  }
  const int slot = state.PushedBox;
  BoxRec& box = state.Boxes[slot];

  ProgressMoves(state);
  view.SwitchWorkerAnimation(WorkerAnimation::Run);
  // The snapshot is taken while WorkerRow and WorkerCol still hold the cell before the push. Note
  // the column-then-row argument order.
  SaveUndo(state, state.WorkerCol, state.WorkerRow);
  worker_target = AxisOf(worker, dir->axis) + dir->sign;
  state.MoveDirection = dir->move_direction;
  double& box_target = dir->axis == MoveAxis::X ? state.BoxTargetX : state.BoxTargetZ;
  // The box target comes from where the box is drawn, not from its cell.
  box_target = AxisOf(view.BoxPosition(slot), dir->axis) + dir->sign;
  state.WorkerRow = next_row;
  state.WorkerCol = next_col;
  state.Walking = true;
  state.BoxMoving = true;

  int32_t& left_cell = state.Matrix(next_row, next_col);
  // A plain box leaves floor behind; a box that stood on a place leaves the place.
  left_cell = left_cell == ccBox ? ccFloor : ccPlace;
  int32_t& arrival = state.Matrix(beyond_row, beyond_col);
  if (arrival == ccPlace) {
    arrival = ccBoxOnPlace;
    view.SetBoxLook(slot, BoxLook::OnPlace);
    host.Happened({PlayEventKind::BoxPlaced});
  } else {
    arrival = ccBox;
    view.SetBoxLook(slot, BoxLook::Plain);
    host.Happened({PlayEventKind::Push});
  }
  // Per the table, a Z step changes only the box's row and an X step only its column.
  if (dir->axis == MoveAxis::Z) box.Row = beyond_row; else box.Col = beyond_col;
}

}  // namespace qs
