// The desktop side of the main window's logic.
#include "shell/app/desktop_services.h"

#include "platform/error_box.h"
#include "shell/dialog.h"

namespace qs::shell::app {

void DesktopServices::ShowModal(TDialog& dialog) {
  ++modal_count_;
  auto it = hosts_.find(&dialog);
  if (it == hosts_.end()) {
    dialog.Close();
    return;
  }
  it->second->RunModal();
}

void DesktopServices::ShowErrorBox(const std::string& text) {
  platform::ShowErrorBox("Quarrystep", text, main_ != nullptr ? main_->Handle() : nullptr);
}

void DesktopServices::ShowMessageBox(const std::string& caption, const std::string& text) {
  platform::ShowErrorBox(caption.empty() ? "Quarrystep" : caption, text, main_ != nullptr ? main_->Handle() : nullptr);
}

void DesktopServices::MinimizeApplication() {
  if (main_ != nullptr) main_->Minimize();
}

void DesktopServices::CloseMainWindow() {
  close_requested_ = true;
  app_.Quit();
}

namespace {

SDL_Rect ScreenBounds() {
  SDL_Rect r{0, 0, 1024, 768};
  SDL_GetDisplayBounds(0, &r);
  return r;
}

}  // namespace

int DesktopServices::ScreenWidth() { return ScreenBounds().w; }
int DesktopServices::ScreenHeight() { return ScreenBounds().h; }

}  // namespace qs::shell::app
