// Moving the worker and the pushed box toward their targets.
#include "game/motion.h"

#include <cstdio>
#include <cstdlib>

#include "game/moves.h"

namespace qs {

// The value is narrowed to float, printed with "%.2f" and read back, which rounds it to two
// decimals. For example, a position of 3.0000002 built up from 0.1f steps compares equal to a
// target of 3.
float TwoDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(static_cast<float>(value)));
  return std::strtof(text, nullptr);
}

namespace {

// The function returns a reference into `p`, so the caller changes the coordinate of the moving
// axis in place.
float& AxisOf(BoardPoint& p, MoveAxis axis) { return axis == MoveAxis::X ? p.x : p.z; }

// Box slots run from 1 to BoxCount; any other value of PushedBox has no box.
bool PushedBoxExists(const GameState& state) {
  return state.PushedBox >= 1 && state.PushedBox <= state.BoxCount;
}

}  // namespace

bool AdvanceMotion(GameState& state, BoardView& view, float walk_step) {
  if (!state.Walking) return false;
  const StepDirection* dir = DirectionForMove(state.MoveDirection);
  // An unknown direction stops both worker and box, so the frame loop does not keep calling with
  // nothing to move.
  if (dir == nullptr) {
    state.Walking = false;
    state.BoxMoving = false;
    return false;
  }
  const float step = static_cast<float>(dir->sign) * walk_step;

  BoardPoint worker = view.WorkerPosition();
  float& worker_pos = AxisOf(worker, dir->axis);
  const double worker_target = dir->axis == MoveAxis::X ? state.WorkerTargetX : state.WorkerTargetZ;
  worker_pos += step;
  // The worker snaps only once it is strictly past its target. From 2 toward 3 at 0.1 per frame,
  // 3.00 after ten frames is not past, and the eleventh frame at 3.10 snaps back to 3.
  const bool worker_passed = dir->sign > 0 ? TwoDecimals(worker_target) < TwoDecimals(worker_pos)
                                           : TwoDecimals(worker_target) > TwoDecimals(worker_pos);
  if (worker_passed) worker_pos = static_cast<float>(worker_target);
  view.SetWorkerPosition(worker);
  if (worker_passed) {
    view.SwitchWorkerAnimation(WorkerAnimation::Stand);
    state.Walking = false;
  }

  if (!state.BoxMoving) return false;
  if (!PushedBoxExists(state)) {
    state.BoxMoving = false;
    return false;
  }
  BoardPoint box = view.BoxPosition(state.PushedBox);
  float& box_pos = AxisOf(box, dir->axis);
  const double box_target = dir->axis == MoveAxis::X ? state.BoxTargetX : state.BoxTargetZ;
  box_pos += step;
  // The box test uses <= and >=, so on that same run the box arrives on the tenth frame.
  const bool box_arrived = dir->sign > 0 ? TwoDecimals(box_target) <= TwoDecimals(box_pos)
                                         : TwoDecimals(box_target) >= TwoDecimals(box_pos);
  if (box_arrived) box_pos = static_cast<float>(box_target);
  view.SetBoxPosition(state.PushedBox, box);
  // True is returned only on the frame the box lands, so the win test runs once for each push.
  if (!box_arrived) return false;
  state.BoxMoving = false;
  return true;
}

// The box gets its target only on the axis of the step. The worker is given both targets, because
// a step leaves the other axis at its target.
void FinishStepNow(GameState& state, BoardView& view) {
  if (!state.Walking && !state.BoxMoving) return;
  const StepDirection* dir = DirectionForMove(state.MoveDirection);
  if (state.BoxMoving && dir && PushedBoxExists(state)) {
    BoardPoint box = view.BoxPosition(state.PushedBox);
    if (dir->axis == MoveAxis::X) box.x = static_cast<float>(state.BoxTargetX);
    else box.z = static_cast<float>(state.BoxTargetZ);
    view.SetBoxPosition(state.PushedBox, box);
  }
  view.SetWorkerPosition({static_cast<float>(state.WorkerTargetX), static_cast<float>(state.WorkerTargetZ)});
  view.SwitchWorkerAnimation(WorkerAnimation::Stand);
  state.Walking = false;
  state.BoxMoving = false;
}

}  // namespace qs
