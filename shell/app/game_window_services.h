// What the main window's logic asks of the desktop, answered over SDL for the real
// program: the clock, the error box, modal dialogs (plain message boxes until the
// game's own shaped dialogs exist), minimising and closing.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <utility>

#include "shell/window_services.h"

namespace qs::shell::app {

class GameWindowServices : public WindowServices {
 public:
  // `window` is the parent of the boxes; `close` ends the program orderly.
  GameWindowServices(SDL_Window* window, std::function<void()> close)
      : window_(window), close_(std::move(close)) {}

  uint32_t TickCount() override;
  void ShowModal(TDialog& dialog) override;
  void ShowErrorBox(const std::string& text) override;
  void PlayEffect(audio::SoundEffect effect) override {}  // sound comes with the audio layer
  void Invalidate() override { redraw_requested_ = true; }
  void MinimizeApplication() override;
  void CloseMainWindow() override;
  int ScreenWidth() override;
  int ScreenHeight() override;

  bool TakeRedrawRequest() { return std::exchange(redraw_requested_, false); }

 private:
  SDL_Window* window_;
  std::function<void()> close_;
  bool redraw_requested_ = true;
};

}  // namespace qs::shell::app
