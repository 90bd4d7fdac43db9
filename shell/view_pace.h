// How often the main window draws its 3D view. Game time ticks 60 times a second
// whatever is drawn. While the board moves or the player is at the mouse or the keys,
// every tick is drawn; while the room only idles (the worker's standing sway, the
// lantern's glow), every third tick is, which looks the same at a third of the cost.
#pragma once

namespace qs::shell {

class ViewPace {
 public:
  // Seconds after the last input during which every tick is drawn.
  static constexpr double kLivelySeconds = 1.0;
  // While idle, one tick in this many is drawn.
  static constexpr int kIdleEvery = 3;

  // The player pressed, moved or turned something at `now` (seconds).
  void Input(double now) { last_input_ = now; }

  // Called once per tick: whether to draw the view after it. `moving` says the board
  // is animating a step, a push or a walk.
  bool DrawAfterTick(bool moving, double now) {
    ++idle_ticks_;
    if (moving || now - last_input_ < kLivelySeconds || idle_ticks_ >= kIdleEvery) {
      idle_ticks_ = 0;
      return true;
    }
    return false;
  }

  // Ticks from now until the next one that is drawn, if the board stays as it is and no
  // input comes (1: the very next tick). While the room idles, the main loop sleeps
  // through the ticks in between and runs them with the drawn one: the same game time
  // and the same picture at a third of the wake-ups.
  int TicksToNextDraw(bool moving, double now) const {
    if (moving || now - last_input_ < kLivelySeconds) return 1;
    return kIdleEvery - idle_ticks_;
  }

 private:
  double last_input_ = -1e9;
  int idle_ticks_ = 0;
};

}  // namespace qs::shell
