// Hint boxes.
#include "platform/tooltip.h"

#include "platform/canvas.h"

namespace qs::platform {

bool TooltipTimer::Hover(const std::string& hint, uint32_t now_ms) {
  // Hovering over the same hint again keeps both the start time and the suppression. A new hint,
  // including the empty one, restarts the timer and clears the suppression.
  if (hint == hint_) return false;
  hint_ = hint;
  since_ = now_ms;
  suppressed_ = false;
  return true;
}

bool TooltipTimer::Due(uint32_t now_ms) const {
  // The unsigned subtraction stays correct when the millisecond counter wraps. For example, since_
  // = 4294967000 and now = 200 give 496, which is not yet due.
  return !hint_.empty() && !suppressed_ && now_ms - since_ >= kDelayMs;
}

Tooltip::~Tooltip() {
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void Tooltip::Hover(const std::string& hint, int screen_x, int screen_y, uint32_t now_ms) {
  if (timer_.Hover(hint, now_ms)) Hide();
  // The position is only taken while the box is hidden, so a shown box stays where it first
  // appeared, 20 pixels below the pointer.
  if (!showing_) {
    x_ = screen_x;
    y_ = screen_y + 20;
  }
}

void Tooltip::Suppress() {
  timer_.Suppress();
  Hide();
}

void Tooltip::Update(uint32_t now_ms) {
  // The showing_ check keeps the box from being rebuilt on every frame.
  if (timer_.Due(now_ms) && !showing_) ShowBox();
}

void Tooltip::Hide() {
  if (showing_ && window_ != nullptr) SDL_HideWindow(window_);
  showing_ = false;
}

void Tooltip::ShowBox() {
  const std::string& text = timer_.Hint();
  // The size fits the text plus a 4-pixel margin on each side and 2 pixels above and below. The
  // window is recreated on each show because every hint needs a different size.
  const int w = font_.TextWidth(text) + 8;
  const int h = font_.LineHeight() + 4;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = SDL_CreateWindow("", x_, y_, w, h,
                             SDL_WINDOW_TOOLTIP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN);
  // If window creation fails, showing_ stays false, so the next Update tries again.
  if (window_ == nullptr) return;
  SDL_ShowWindow(window_);
  Canvas box(w, h);
  box.Fill(Rgb{255, 255, 225});
  box.FrameRect(Rect{0, 0, w, h}, Rgb{0, 0, 0});
  box.DrawText(font_, text, 4, 2, Rgb{0, 0, 0});
  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    SDL_BlitSurface(box.Surface(), nullptr, surface, nullptr);
    SDL_UpdateWindowSurface(window_);
  }
  showing_ = true;
}

}  // namespace qs::platform
