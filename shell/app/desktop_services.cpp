// The desktop side of the main window's logic.
#include "shell/app/desktop_services.h"

#include <cstdio>

#include "platform/error_box.h"
#include "platform/file_chooser.h"
#include "platform/modal_loop.h"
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

std::optional<std::string> DesktopServices::ChooseFile(FileDialogKind kind, const std::string& initial_dir) {
  if (!platform::NativeFileChooser::Available()) {
    ShowErrorBox("The desktop's file chooser cannot be shown.");
    return std::nullopt;
  }
  ++modal_count_;
  const bool save = kind == FileDialogKind::Save;
  std::printf("chooser %s\n", save ? "save" : "open");
  std::fflush(stdout);
  platform::NativeFileChooser chooser(save ? platform::FileChooserKind::Save : platform::FileChooserKind::Open,
                                      save ? "Save As" : "Open", initial_dir);
  std::vector<platform::ShapedWindow*> blocked;
  if (main_ != nullptr) blocked.push_back(main_);
  platform::ModalLoop loop(app_, blocked);
  // A click on the blocked main window gives it the focus; the chooser takes it back.
  SDL_Window* main_handle = main_ != nullptr ? main_->Handle() : nullptr;
  bool main_had_focus = false;
  loop.Run([&chooser] { return chooser.Answered(); },
           [&] {
             const bool main_has_focus = main_handle != nullptr && SDL_GetKeyboardFocus() == main_handle;
             if (main_has_focus && !main_had_focus) chooser.Present();
             main_had_focus = main_has_focus;
             chooser.Pump();
           },
           10);
  std::optional<std::string> chosen = chooser.Chosen();
  std::printf("chooser %s\n", chosen ? chosen->c_str() : "cancelled");
  std::fflush(stdout);
  if (main_ != nullptr) SDL_RaiseWindow(main_->Handle());
  return chosen;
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
