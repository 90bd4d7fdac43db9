// The hint of a control, shown in a small box under the pointer once the pointer has
// rested on the control for half a second, and hidden when it leaves or a button is
// pressed. The box is a window of its own that never takes the focus.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/text_font.h"

namespace qs::platform {

// When the hint is due: the pure timing, apart from the window.
class TooltipTimer {
 public:
  static constexpr uint32_t kDelayMs = 500;
  // The pointer is over a control with `hint` (empty: over nothing with a hint).
  // Returns true when the shown hint must go (another control or none).
  bool Hover(const std::string& hint, uint32_t now_ms);
  // A button was pressed: nothing shows until the pointer moves to another control.
  void Suppress() { suppressed_ = true; }
  // Whether the hint should be showing now.
  bool Due(uint32_t now_ms) const;
  const std::string& Hint() const { return hint_; }

 private:
  std::string hint_;
  uint32_t since_ = 0;
  bool suppressed_ = false;
};

class Tooltip {
 public:
  explicit Tooltip(const TextFont& font) : font_(font) {}
  ~Tooltip();
  Tooltip(const Tooltip&) = delete;
  Tooltip& operator=(const Tooltip&) = delete;

  // The pointer at screen position (x, y) rests over a control with `hint`.
  void Hover(const std::string& hint, int screen_x, int screen_y, uint32_t now_ms);
  void Suppress();
  // Shows the box when its time has come; call it every frame.
  void Update(uint32_t now_ms);
  void Hide();
  bool Showing() const { return showing_; }

 private:
  void ShowBox();
  const TextFont& font_;
  TooltipTimer timer_;
  SDL_Window* window_ = nullptr;
  bool showing_ = false;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace qs::platform
