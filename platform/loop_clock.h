// The clock the main loop runs on: the time of each frame, the millisecond tick count
// the game's rules read, and the wait for the next tick. The program's own reads the
// steady clock and sleeps until the next tick or event; a stepped one only moves its
// time on when asked to wait, so frames follow one another as fast as they render.
#pragma once

#include <cmath>
#include <cstdint>

namespace qs::platform {

class LoopClock {
 public:
  virtual ~LoopClock() = default;
  // Seconds on a steady clock.
  virtual double Seconds() = 0;
  // Milliseconds, wrapping at 2^32 like the classic tick count.
  virtual uint32_t TickCount() = 0;
  // Sleeps until an event arrives or `seconds` have passed.
  virtual void WaitForEvent(double seconds) = 0;
};

// Real time: SDL's clocks, and a wait that wakes for events.
class SystemClock final : public LoopClock {
 public:
  double Seconds() override;
  uint32_t TickCount() override;
  void WaitForEvent(double seconds) override;
};

// Game time without sleeping: a wait moves the time on by what was asked and returns
// at once. Both readings stay in step, starting from the given ones.
class SteppedClock final : public LoopClock {
 public:
  SteppedClock(double start_seconds, uint32_t start_ms) : start_(start_seconds), now_(start_seconds), start_ms_(start_ms) {}
  double Seconds() override { return now_; }
  uint32_t TickCount() override {
    return start_ms_ + static_cast<uint32_t>(std::llround((now_ - start_) * 1000.0));
  }
  void WaitForEvent(double seconds) override {
    if (seconds > 0.0) now_ += seconds;
  }
  // Seconds of game time since the start.
  double Elapsed() const { return now_ - start_; }

 private:
  double start_;
  double now_;
  uint32_t start_ms_;
};

}  // namespace qs::platform
