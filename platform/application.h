// The program's hold on SDL: starts video, timer and events and the image library,
// keeps the registry of live windows, runs the event loop, and shuts SDL down again.
// Exactly one Application exists while any window does.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/event_dispatch.h"

namespace qs::platform {

class Application {
 public:
  // Throws std::runtime_error with SDL's reason when SDL cannot start.
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  WindowRegistry& Windows() { return windows_; }

  // Delivers every pending event to its window. Returns false once quitting.
  bool PumpEvents();
  // Runs until Quit(): each turn delivers the pending events, then calls `frame`.
  void Run(const std::function<void()>& frame);
  void Quit() { quit_ = true; }
  // Sleeps until an event arrives or `seconds` have passed (no sleep for 0 or less).
  static void WaitForEvent(double seconds);
  bool QuitRequested() const { return quit_; }

  // Milliseconds since SDL started, wrapping at 2^32 like the classic tick count.
  static uint32_t TickCount();
  // Seconds on a steady high-resolution clock.
  static double Seconds();
  // Whether a display is reachable (an X server, or any video driver SDL accepts).
  static bool HasDisplay();

  // Registers a user event type for a window's own messages; 0 if none is left.
  static uint32_t RegisterUserEvent();
  // Posts a user event to a window; it arrives through Window::OnUserEvent.
  static bool PostUserEvent(uint32_t type, uint32_t window_id, int32_t code);

 private:
  WindowRegistry windows_;
  bool quit_ = false;
};

}  // namespace qs::platform
