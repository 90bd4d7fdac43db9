// Hands each SDL event to the window it belongs to: keys, mouse presses, moves and
// releases with their button and modifier state, window events and user events.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/window.h"

namespace qs::platform {

// The live windows by SDL window id. Windows add themselves and remove themselves
// before they are destroyed; the registry owns none of them.
class WindowRegistry {
 public:
  void Add(Window& window);
  void Remove(const Window& window);
  Window* Find(uint32_t window_id) const;
  bool Empty() const { return windows_.empty(); }

 private:
  std::vector<Window*> windows_;
};

// Buttons from SDL's button mask and modifier keys from SDL's key modifiers.
ShiftState ShiftStateFrom(uint32_t button_mask, uint16_t key_modifiers);

// Delivers one event to its window. Returns false when no registered window takes it
// (quit events, events of unknown windows, event kinds we do not use).
bool DispatchEvent(const SDL_Event& event, const WindowRegistry& windows);

}  // namespace qs::platform
