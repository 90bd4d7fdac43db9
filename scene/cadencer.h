// The cadencer, which drives the scene once per frame, and the time events that
// fire at set cadencer times.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qs::scene {

// Calls its subscribers in order and then OnProgress, once per Progress call, with
// the time since the previous call and the new time in seconds. A call made while
// one is still running (from inside a handler) is skipped.
class TGLCadencer {
 public:
  using Handler = std::function<void(double delta_time, double new_time)>;

  bool Enabled = true;
  Handler OnProgress;

  void Subscribe(Handler handler) { subscribers_.push_back(std::move(handler)); }
  // Returns false when the call was skipped (disabled or re-entered).
  bool Progress(double new_time);
  double CurrentTime() const { return current_time_; }
  bool InProgress() const { return in_progress_; }

 private:
  std::vector<Handler> subscribers_;
  double current_time_ = 0.0;
  bool in_progress_ = false;
};

enum class TTimeEventType { etOneShot, etContinuous };

struct TTimeEvent {
  std::string Name;
  double StartTime = 0.0;
  double EndTime = 0.0;
  TTimeEventType EventType = TTimeEventType::etOneShot;
  std::function<void()> OnEvent;
  bool fired = false;  // a one-shot event fires once
};

class TGLTimeEventsMGR {
 public:
  bool Enabled = true;
  std::vector<TTimeEvent> Events;

  TTimeEvent& Add(TTimeEvent event) { Events.push_back(std::move(event)); return Events.back(); }
  // Fires what is due at `time`: one-shot events once when time reaches StartTime,
  // continuous events on every call while StartTime <= time <= EndTime.
  void DoProgress(double time);
};

}  // namespace qs::scene
