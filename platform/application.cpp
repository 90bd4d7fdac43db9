// SDL start-up and shut-down and the event loop.
#include "platform/application.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace qs::platform {

Application::Application() {
  // SDL installs no handlers for SIGINT or SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A click that gives a window the focus also acts on what it falls on.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // On X11, SDL does not ask the compositor to be bypassed.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("Cannot start SDL: ") + SDL_GetError());
  }
  // The return value is not checked.
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);  // BMP needs no init; a missing codec shows at load time
}

Application::~Application() {
  IMG_Quit();
  SDL_Quit();
}

bool Application::PumpEvents() {
  SDL_Event event;
  // Checking quit_ first stops delivery as soon as a handler calls Quit(). Events not yet
  // delivered stay queued.
  while (!quit_ && SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      quit_ = true;
      // SDL_QUIT ends the pump without being dispatched.
      break;
    }
    DispatchEvent(event, windows_);
  }
  return !quit_;
}

void Application::Run(const std::function<void()>& frame) {
  while (PumpEvents()) frame();
}

void Application::WaitForEvent(double seconds) {
  // Fractions of a millisecond are dropped, so 0.0004 seconds returns at once.
  const int ms = static_cast<int>(seconds * 1000.0);
  if (ms <= 0) return;
  // With a null event, SDL waits without taking the event off the queue, so PumpEvents still
  // receives it.
  SDL_WaitEventTimeout(nullptr, ms);
}

// The 64-bit count is cut to 32 bits, so it wraps after about 49.7 days.
uint32_t Application::TickCount() { return static_cast<uint32_t>(SDL_GetTicks64()); }

double Application::Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool Application::HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // Only the environment is checked: a non-empty DISPLAY for X or WAYLAND_DISPLAY for Wayland.
  return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

uint32_t Application::RegisterUserEvent() {
  const uint32_t type = SDL_RegisterEvents(1);
  // SDL_RegisterEvents returns (Uint32)-1 when no types are left, which is mapped to 0.
  return type == static_cast<uint32_t>(-1) ? 0 : type;
}

bool Application::PostUserEvent(uint32_t type, uint32_t window_id, int32_t code) {
  SDL_Event event{};
  event.type = type;
  event.user.windowID = window_id;
  event.user.code = code;
  // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
  // value on error.
  return SDL_PushEvent(&event) == 1;
}

}  // namespace qs::platform
