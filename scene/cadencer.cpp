// Frame driving and time events.
#include "scene/cadencer.h"

namespace qs::scene {

bool TGLCadencer::Progress(double new_time) {
  if (!Enabled || in_progress_) return false;
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(in_progress_);
  // Times 1.0 then 1.25 give a delta of 0.25; the first call measures from 0.
  const double delta = new_time - current_time_;
  current_time_ = new_time;
  for (const Handler& handler : subscribers_) handler(delta, new_time);
  if (OnProgress) OnProgress(delta, new_time);
  return true;
}

void TGLTimeEventsMGR::DoProgress(double time) {
  if (!Enabled) return;
  for (TTimeEvent& event : Events) {
    if (!Enabled) return;  // a handler may stop the manager
    if (event.EventType == TTimeEventType::etOneShot) {
      // Fires on the first call at or past StartTime, even a late one, and fired stops it
      // repeating.
      if (!event.fired && time >= event.StartTime) {
        event.fired = true;
        if (event.OnEvent) event.OnEvent();
      }
    } else if (time >= event.StartTime && time <= event.EndTime) {
      if (event.OnEvent) event.OnEvent();
    }
  }
}

}  // namespace qs::scene
