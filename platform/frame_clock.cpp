// Fixed-step accounting of real time.
#include "platform/frame_clock.h"

#include <algorithm>

namespace qs::platform {

int FrameClock::Advance(double now_seconds) {
  const double elapsed = now_seconds - last_;
  last_ = now_seconds;
  // Time going backwards adds nothing, though last_ still moves to the new time.
  if (elapsed > 0.0) pending_ += elapsed;
  // The tiny margin keeps an exact number of ticks' worth of time, summed with rounding error,
  // from flooring to one tick fewer.
  int ticks = static_cast<int>(pending_ / kTickSeconds + 1e-9);
  // Example: 0.1 s pending is 6 ticks, over the cap, so 5 run and the rest is dropped.
  if (ticks > kMaxTicksPerFrame) {
    ticks = kMaxTicksPerFrame;
    pending_ = 0.0;  // drop the rest of a stall
  } else {
    pending_ = std::max(0.0, pending_ - ticks * kTickSeconds);
  }
  ticks_ += ticks;
  return ticks;
}

double FrameClock::SecondsToNextTick(double now_seconds) const {
  const double since_last = std::max(0.0, now_seconds - last_);
  return std::max(0.0, kTickSeconds - (pending_ + since_last));
}

}  // namespace qs::platform
