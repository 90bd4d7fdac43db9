// The loop of a modal dialog: it runs until the dialog is done, handing every event
// on to its window as the main loop would, except input meant for the blocked windows
// (the main window under the dialog), which is dropped. Nothing else runs: the frame
// loop of the main window stands still, while user events (such as the end of a song)
// and redraws of every window still arrive. A quit request ends the loop and is passed
// on to the main loop.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/application.h"
#include "platform/shaped_window.h"

namespace qs::platform {

// Whether the event is the player's input (keys, typing, mouse, close requests).
bool IsInputEvent(const SDL_Event& event);
// The window id an event is meant for; 0 when it names none.
uint32_t EventWindowId(const SDL_Event& event);

// Delivers one event: typed text to a shaped window, everything else through the
// window registry.
void DeliverEvent(const SDL_Event& event, const WindowRegistry& windows);

class ModalLoop {
 public:
  // The blocked windows take no input (and cannot be dragged) while the loop runs.
  ModalLoop(Application& app, std::vector<ShapedWindow*> blocked);
  ~ModalLoop();
  ModalLoop(const ModalLoop&) = delete;
  ModalLoop& operator=(const ModalLoop&) = delete;

  // Runs until `done` returns true or a quit is requested. `idle` runs between events
  // (at least every `idle_ms`), for tooltips, redraws and other toolkits' events.
  void Run(const std::function<bool()>& done, const std::function<void()>& idle = {}, int idle_ms = 50);
  // Called for a mouse press meant for a blocked window (before it is dropped).
  std::function<void()> OnBlockedPress;

 private:
  bool Blocked(uint32_t window_id) const;
  Application& app_;
  std::vector<ShapedWindow*> blocked_;
};

}  // namespace qs::platform
