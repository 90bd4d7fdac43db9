// SDL answers to the main window's requests.
#include "shell/app/game_window_services.h"

#include "platform/application.h"
#include "platform/error_box.h"
#include "shell/message_form.h"

namespace qs::shell::app {

uint32_t GameWindowServices::TickCount() { return platform::Application::TickCount(); }

void GameWindowServices::ShowModal(TDialog& dialog) {
  // Until the shaped dialogs exist: the message dialog is a plain message box, and
  // the other dialogs close at once without a change.
  if (auto* message = dynamic_cast<TFormMess*>(&dialog)) {
    platform::ShowInfoBox("Quarrystep", message->labMessF.Caption, window_);
  }
  dialog.Close();
}

void GameWindowServices::ShowErrorBox(const std::string& text) {
  platform::ShowErrorBox("Quarrystep", text, window_);
}

void GameWindowServices::MinimizeApplication() { SDL_MinimizeWindow(window_); }

void GameWindowServices::CloseMainWindow() {
  if (close_) close_();
}

int GameWindowServices::ScreenWidth() {
  SDL_DisplayMode mode;
  return SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.w : 1024;
}

int GameWindowServices::ScreenHeight() {
  SDL_DisplayMode mode;
  return SDL_GetCurrentDisplayMode(0, &mode) == 0 ? mode.h : 768;
}

}  // namespace qs::shell::app
