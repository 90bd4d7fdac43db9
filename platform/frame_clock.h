// The game's fixed 60 Hz tick: turns the real time that passed between display frames
// into a whole number of 1/60 s ticks, keeping the remainder for the next frame. After
// a stall the catch-up is capped, so a long pause never runs a burst of frames.
#pragma once

namespace qs::platform {

class FrameClock {
 public:
  static constexpr double kTickSeconds = 1.0 / 60.0;
  static constexpr int kMaxTicksPerFrame = 5;

  explicit FrameClock(double start_seconds) : last_(start_seconds) {}

  // Ticks due at `now_seconds` (0..kMaxTicksPerFrame). Time going backwards gives 0.
  int Advance(double now_seconds);
  // Seconds until the next tick falls due.
  double SecondsToNextTick(double now_seconds) const;
  // Game time: ticks run so far times kTickSeconds.
  double GameSeconds() const { return static_cast<double>(ticks_) * kTickSeconds; }
  long long Ticks() const { return ticks_; }

 private:
  double last_;
  double pending_ = 0.0;
  long long ticks_ = 0;
};

}  // namespace qs::platform
