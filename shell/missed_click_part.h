// A left click in play on a cell the worker can't walk to shakes the worker for a
// moment, so the click is seen to have been heard ("ShakeOnMissedClick"). Declared after
// the move history's part, so it sees whether the click started a walk.
#pragma once

#include <optional>

#include "game/board_view.h"
#include "shell/play_component.h"

namespace qs::shell {

class TForm1;
class PlayExtrasPart;

class MissedClickPart : public PlayComponent {
 public:
  static constexpr double kShakeSeconds = 0.3;
  static constexpr float kShakeWidth = 0.08f;  // world units each side
  static constexpr double kShakesPerSecond = 12.0;

  MissedClickPart(TForm1& form, PlayExtrasPart& extras);

  bool Shaking() const { return base_.has_value(); }
  // The worker's offset along X from where it stands, `seconds` into a shake.
  static float OffsetAt(double seconds);

 private:
  void ViewerMouseDown(MouseButton button, const ShiftState& shift, int x, int y) override;
  void BeforeFrame() override;
  void AfterFrame(double new_time) override;
  // Ends a shake; puts the worker back unless something else has moved it since.
  void Stop();

  TForm1& form_;
  PlayExtrasPart& extras_;
  std::optional<BoardPoint> base_;  // where the worker stands while it shakes
  BoardPoint last_set_;             // where the shake last put it
  std::optional<double> start_;     // the frame time the shake began
};

}  // namespace qs::shell
