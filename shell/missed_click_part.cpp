// The worker's shake after a click it can't walk to.
#include "shell/missed_click_part.h"

#include <cmath>
#include <numbers>

#include "scene/board_pick.h"
#include "scene/play_extras_scene.h"
#include "shell/main_form.h"
#include "shell/play_extras_part.h"

namespace qs::shell {

MissedClickPart::MissedClickPart(TForm1& form, PlayExtrasPart& extras) : form_(form), extras_(extras) {}

float MissedClickPart::OffsetAt(double seconds) {
  if (seconds <= 0.0 || seconds >= kShakeSeconds) return 0.0f;
  const double fade = 1.0 - seconds / kShakeSeconds;
  return static_cast<float>(kShakeWidth * fade * std::sin(2.0 * std::numbers::pi * kShakesPerSecond * seconds));
}

void MissedClickPart::ViewerMouseDown(MouseButton button, const ShiftState& shift, int x, int y) {
  if (!form_.Comfort.shake_on_missed_click || button != MouseButton::Left || shift.AnyModifier()) return;
  const GameState& state = form_.State();
  if (state.GameMode != gmPlay || !state.BoardBuilt || state.Walking || state.BoxMoving || extras_.Extras().Walking() ||
      state.VictoryPending || extras_.Extras().ClicksHeld()) {
    return;  // a walk started, or one under way goes on
  }
  const std::optional<BoardHit> hit = scene::PickBoard(form_.Scene(), TForm1::kViewerWidth, TForm1::kViewerHeight, x, y);
  if (!hit || (hit->row == state.WorkerRow && hit->col == state.WorkerCol)) return;
  if (!Shaking()) base_ = form_.Board().WorkerPosition();
  last_set_ = *base_;
  start_.reset();  // from the next frame's time
}

void MissedClickPart::BeforeFrame() {
  if (!Shaking()) return;
  const GameState& state = form_.State();
  // A step begins: it starts from where the worker really stands.
  if (state.Walking || state.BoxMoving || state.GameMode != gmPlay || !state.BoardBuilt) Stop();
}

void MissedClickPart::AfterFrame(double new_time) {
  if (!Shaking()) return;
  if (!start_) start_ = new_time;
  const double seconds = new_time - *start_;
  if (seconds >= kShakeSeconds) {
    Stop();
    return;
  }
  if (!(form_.Board().WorkerPosition() == last_set_)) {  // moved by something else: a new board
    base_.reset();
    return;
  }
  last_set_ = BoardPoint{base_->x + OffsetAt(seconds), base_->z};
  form_.Board().SetWorkerPosition(last_set_);
}

void MissedClickPart::Stop() {
  if (base_ && form_.Board().WorkerPosition() == last_set_) form_.Board().SetWorkerPosition(*base_);
  base_.reset();
  start_.reset();
}

}  // namespace qs::shell
