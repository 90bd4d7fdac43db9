// Running a modal dialog's events.
#include "platform/modal_loop.h"

namespace qs::platform {

// Close requests count as input, so a click on a blocked window's close button is dropped like any
// other press; every other window event, such as a redraw, is still delivered.
bool IsInputEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return true;
    case SDL_WINDOWEVENT:
      return event.window.event == SDL_WINDOWEVENT_CLOSE;
    default:
      return false;
  }
}

// Events in the user range, from SDL_USEREVENT up to SDL_LASTEVENT, carry a windowID field too, so
// theirs is reported; any other type yields 0.
uint32_t EventWindowId(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_TEXTINPUT: return event.text.windowID;
    case SDL_TEXTEDITING: return event.edit.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    case SDL_WINDOWEVENT: return event.window.windowID;
    default:
      if (event.type >= SDL_USEREVENT && event.type < SDL_LASTEVENT) return event.user.windowID;
      return 0;
  }
}

// Typed text skips DispatchEvent and goes to the shaped window's OnTextInput; when the id names no
// window, or one that is not a ShapedWindow, the text is dropped.
void DeliverEvent(const SDL_Event& event, const WindowRegistry& windows) {
  if (event.type == SDL_TEXTINPUT) {
    if (auto* w = dynamic_cast<ShapedWindow*>(windows.Find(event.text.windowID))) w->OnTextInput(event.text.text);
    return;
  }
  DispatchEvent(event, windows);
}

// Turning input off also makes HitTest stop reporting the drag strip, so a blocked window cannot
// be moved while the dialog runs.
ModalLoop::ModalLoop(Application& app, std::vector<ShapedWindow*> blocked) : app_(app), blocked_(std::move(blocked)) {
  for (ShapedWindow* w : blocked_) w->SetInputEnabled(false);
}

// Every blocked window gets its input back when the loop object goes away, whether Run ended
// because the dialog was done or because of a quit.
ModalLoop::~ModalLoop() {
  for (ShapedWindow* w : blocked_) w->SetInputEnabled(true);
}

bool ModalLoop::Blocked(uint32_t window_id) const {
  for (const ShapedWindow* w : blocked_) {
    if (w->WindowId() == window_id) return true;
  }
  return false;
}

void ModalLoop::Run(const std::function<bool()>& done, const std::function<void()>& idle, int idle_ms) {
  while (!done() && !app_.QuitRequested()) {
    SDL_Event event;
    // Waits at most idle_ms for one event, then drains the queue with SDL_PollEvent, so a burst of
    // events is handled before idle runs once.
    if (SDL_WaitEventTimeout(&event, idle_ms) != 0) {
      do {
        // A quit sets the application's quit flag and stops the draining at once; the outer while
        // then sees the flag and ends, and any events still queued stay for the main loop.
        if (event.type == SDL_QUIT) {
          app_.Quit();
          break;
        }
        // In a do-while, continue jumps to the condition, so a dropped event still leads on to
        // polling the next one.
        if (IsInputEvent(event) && Blocked(EventWindowId(event))) {
          if (event.type == SDL_MOUSEBUTTONDOWN && OnBlockedPress) OnBlockedPress();
          continue;
        }
        DeliverEvent(event, app_.Windows());
      } while (!done() && SDL_PollEvent(&event) != 0);
    }
    // idle runs after every wake, whether an event arrived or the wait timed out.
    if (idle) idle();
  }
}

}  // namespace qs::platform
