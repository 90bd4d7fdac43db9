// The desktop side of the game's forms.
#include "shell/app/desktop_services.h"

#include <cstdio>

#include "platform/error_box.h"
#include "shell/app/dialog_window.h"
#include "shell/app/main_window.h"
#include "shell/app/message_window.h"
#include "shell/dialog.h"
#include "shell/error_text.h"
#include "shell/goto_form.h"
#include "shell/main_form.h"
#include "shell/message_form.h"

namespace qs::shell::app {

DesktopServices::DesktopServices(platform::Application& app, std::string app_dir, const controls::TColor& highlight)
    : app_(app),
      pictures_(std::make_unique<platform::PictureStore>(app_dir)),
      kit_{app, *this, fonts_, painters_, app_dir} {
  RegisterStandardPainters(painters_, fonts_, *pictures_, highlight);
  RegisterDialog<TFormMess>([](WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main) {
    return std::make_unique<MessageWindow>(kit, static_cast<TFormMess&>(dialog), main);
  });
  RegisterDialog<TFormGoto>([](WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main) {
    return std::make_unique<DialogWindow>(kit, dialog, main);
  });
}

DesktopServices::~DesktopServices() { DestroyWindows(); }

void DesktopServices::DestroyWindows() {
  dialogs_.clear();
  main_ = nullptr;
  main_window_.reset();
}

HostedWindow* DesktopServices::WindowOf(const TForm& form) {
  if (main_ != nullptr && &main_->Form() == &form) return main_;
  auto it = dialogs_.find(&form);
  return it == dialogs_.end() ? nullptr : it->second.get();
}

void DesktopServices::WindowCreated(TForm& form) {
  if (auto* main = dynamic_cast<TForm1*>(&form)) {
    main->OnLevelCaption = [](const std::string& caption) {
      std::printf("level %s\n", caption.c_str());
      std::fflush(stdout);
    };
    main_window_ = std::make_unique<MainWindow>(kit_, *main);
    main_ = main_window_.get();
    return;
  }
  auto* dialog = dynamic_cast<TDialog*>(&form);
  if (dialog == nullptr || main_ == nullptr) return;
  auto it = dialog_factories_.find(std::type_index(typeid(form)));
  if (it == dialog_factories_.end()) return;
  dialogs_[&form] = it->second(kit_, *dialog, *main_);
}

std::string DesktopServices::LoadPanel(TForm& form, const std::string& data_path) {
  HostedWindow* window = WindowOf(form);
  return window != nullptr ? window->LoadPanel(data_path) : std::string();
}

void DesktopServices::RebuildWindowRgn(TForm& form) {
  if (HostedWindow* window = WindowOf(form)) window->RebuildShape();
}

void DesktopServices::ShowModal(TDialog& dialog) {
  ++modal_count_;
  auto it = dialogs_.find(&dialog);
  if (it == dialogs_.end()) {
    dialog.Close();
    return;
  }
  DialogWindow* outer = modal_;
  modal_ = it->second.get();
  modal_->RunModal();
  modal_ = outer;
}

bool DesktopServices::FocusModalDialog() {
  if (modal_ == nullptr) return false;
  modal_->Raise();
  SDL_SetWindowInputFocus(modal_->Handle());
  return true;
}

void DesktopServices::ShowErrorBox(const std::string& text) {
  const std::string shown = FitErrorText(text, ScreenWidth());
  if (ErrorSink) {
    ErrorSink(shown);
    return;
  }
  platform::ShowErrorBox("Quarrystep", shown, main_ != nullptr ? main_->Handle() : nullptr);
}

void DesktopServices::PlayEffect(audio::SoundEffect effect) {
  if (Effects) Effects(effect);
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
