// The desktop side of the game's forms.
#include "shell/app/desktop_services.h"

#include <cstdio>
#include <cstdlib>

#include "game/data_folders.h"

#include "platform/clipboard.h"
#include "platform/error_box.h"
#include "platform/file_chooser.h"
#include "platform/image_loader.h"
#include "platform/modal_loop.h"
#include "platform/text_window.h"
#include "shell/app/dialog_window.h"
#include "shell/app/level_grid_window.h"
#include "shell/app/main_window.h"
#include "shell/app/help_window.h"
#include "shell/app/message_window.h"
#include "shell/app/more_options_window.h"
#include "shell/app/options_window.h"
#include "shell/dialog.h"
#include "shell/error_text.h"
#include "shell/goto_form.h"
#include "shell/level_grid_form.h"
#include "shell/main_form.h"
#include "shell/message_form.h"
#include "shell/options_form.h"
#include "shell/question_form.h"
#include "shell/app/test_lines.h"

namespace qs::shell::app {

namespace {

// Reports display 0's bounds as SDL gives them; r starts at 0, 0, 1024 x 768 so it holds defined
// values before SDL writes into it. Error-text fitting and ScreenWidth/ScreenHeight all measure
// against this rectangle.
SDL_Rect ScreenBounds() {
  SDL_Rect r{0, 0, 1024, 768};
  SDL_GetDisplayBounds(0, &r);
  return r;
}

}  // namespace

// kit_ binds references to fonts_, *pictures_ and painters_, so those members must stay declared
// above kit_ in the class; if the order changed, kit_ would be handed objects that are not yet
// constructed.
DesktopServices::DesktopServices(platform::Application& app, std::string app_dir, const controls::TColor& highlight)
    : app_(app),
      pictures_(std::make_unique<painters::PictureStore>(app_dir)),
      kit_{app, *this, fonts_, *pictures_, painters_, app_dir} {
  RegisterStandardPainters(painters_, fonts_, *pictures_, highlight);
  // Each factory is keyed by one exact dialog type, and WindowCreated looks it up by the form's
  // dynamic type. That match is what makes the static_cast inside safe, and it means a subclass of
  // one of these forms gets no window unless it is registered itself.
  RegisterDialog<TFormMess>([](WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main) {
    return std::make_unique<MessageWindow>(kit, static_cast<TFormMess&>(dialog), main);
  });
  // highlight is captured by reference in a factory that outlives this constructor, so the
  // caller's colour object must live as long as this object.
  RegisterDialog<TFormOpt>([&highlight](WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main) {
    return std::make_unique<OptionsWindow>(kit, static_cast<TFormOpt&>(dialog), main, highlight);
  });
  RegisterDialog<TFormMore>([](WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main) {
    return std::make_unique<MoreOptionsWindow>(kit, static_cast<TFormMore&>(dialog), main);
  });
  RegisterDialog<THelpForm>([](WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main) {
    return std::make_unique<HelpWindow>(kit, static_cast<THelpForm&>(dialog), main);
  });
  // The go-to and question forms get the plain DialogWindow, which needs only the TDialog base, so
  // no cast is made.
  RegisterDialog<TFormGoto>([](WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main) {
    return std::make_unique<DialogWindow>(kit, dialog, main);
  });
  RegisterDialog<TFormAsk>([](WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main) {
    return std::make_unique<DialogWindow>(kit, dialog, main);
  });
  RegisterDialog<TFormLevels>([](WindowKit& kit, TDialog& dialog, platform::ShapedWindow& main) {
    return std::make_unique<LevelGridWindow>(kit, static_cast<TFormLevels&>(dialog), main);
  });
}

DesktopServices::~DesktopServices() { DestroyWindows(); }

// Dialog windows are cleared first because each was built holding a reference to the main window.
// main_ is nulled before the owner is reset, so WindowOf never hands out a pointer to a window
// being destroyed.
void DesktopServices::DestroyWindows() {
  dialogs_.clear();
  main_ = nullptr;
  main_window_.reset();
}

// Matches the form by address: first the main window, then the dialog map. The result is nullptr
// for a form that got no window, for example a dialog of an unregistered type.
HostedWindow* DesktopServices::WindowOf(const TForm& form) {
  if (main_ != nullptr && &main_->Form() == &form) return main_;
  auto it = dialogs_.find(&form);
  return it == dialogs_.end() ? nullptr : it->second.get();
}

void DesktopServices::WindowCreated(TForm& form) {
  // The main form is recognised by its dynamic type. Its two callbacks are installed before
  // MainWindow is built from it.
  if (auto* main = dynamic_cast<TForm1*>(&form)) {
    main->OnLevelCaption = [](const std::string& caption) {
      TestLine("level " + caption);
    };
    // The options dialog takes its check boxes' colour from its picture.
    main->ReadPanelPixel = [](const std::string& path, int x, int y) {
      // Gives back the load error when the picture cannot be read. Otherwise it gives the colour
      // of the pixel at (x, y) with empty error text.
      platform::ImageLoadResult loaded = platform::LoadImageFile(path);
      if (!loaded.image) return PanelPixel{std::nullopt, loaded.error};
      const platform::Rgb p = platform::Canvas(*loaded.image).PixelAt(x, y);
      return PanelPixel{controls::TColor{p.r, p.g, p.b}, ""};
    };
    main_window_ = std::make_unique<MainWindow>(kit_, *main);
    main_ = main_window_.get();
    return;
  }
  auto* dialog = dynamic_cast<TDialog*>(&form);
  // A dialog created before the main window gets no window, since every factory needs *main_.
  // ShowModal later closes such a dialog at once.
  if (dialog == nullptr || main_ == nullptr) return;
  auto it = dialog_factories_.find(std::type_index(typeid(form)));
  if (it == dialog_factories_.end()) return;
  // A second WindowCreated for the same form address replaces the earlier window.
  dialogs_[&form] = it->second(kit_, *dialog, *main_);
}

std::string DesktopServices::LoadPanel(TForm& form, const std::string& data_path) {
  HostedWindow* window = WindowOf(form);
  // Gives an empty string when the form has no window; otherwise it passes on whatever the
  // window's LoadPanel returns.
  return window != nullptr ? window->LoadPanel(data_path) : std::string();
}

void DesktopServices::RebuildWindowRgn(TForm& form) {
  if (HostedWindow* window = WindowOf(form)) window->RebuildShape();
}

void DesktopServices::ShowModal(TDialog& dialog) {
  // Counted even when no window exists, so the frame clock restarts after every modal request.
  ++modal_count_;
  auto it = dialogs_.find(&dialog);
  if (it == dialogs_.end()) {
    dialog.Close();
    return;
  }
  // The outer modal window is saved and restored, so dialogs opened from inside another dialog's
  // loop nest. FocusModalDialog then always targets the innermost one.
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
  // The fitted text is recorded even when it goes to ErrorSink, so ShowViewError suppresses
  // repeats in tests as well. The box is parented to the main window once it exists.
  const std::string shown = FitErrorText(text, ScreenBounds().w);
  shown_errors_.insert(shown);
  if (ErrorSink) {
    ErrorSink(shown);
    return;
  }
  platform::ShowErrorBox("Quarrystep", shown, main_ != nullptr ? main_->Handle() : nullptr);
}

void DesktopServices::ShowViewError(const std::string& text) {
  // The comparison uses the fitted text, because that is what ShowErrorBox stored. If start-up
  // already showed text T for a missing file, a later view error with the same T is dropped.
  if (shown_errors_.count(FitErrorText(text, ScreenBounds().w)) != 0) return;
  ShowErrorBox(text);
}

std::optional<std::string> DesktopServices::ChooseFile(FileDialogKind kind, const std::string& initial_dir) {
  // A missing chooser looks to the caller just like a cancelled choice (nullopt), after an error
  // box has been shown.
  if (!platform::NativeFileChooser::Available()) {
    ShowErrorBox("The desktop's file chooser cannot be shown.");
    return std::nullopt;
  }
  ++modal_count_;
  const bool save = kind == FileDialogKind::Save;
  TestLine(std::string("chooser ") + (save ? "save" : "open"));
  platform::NativeFileChooser chooser(save ? platform::FileChooserKind::Save : platform::FileChooserKind::Open,
                                      save ? "Save As" : "Open", initial_dir);
  std::vector<platform::ShapedWindow*> blocked;
  if (main_ != nullptr) blocked.push_back(main_);
  platform::ModalLoop loop(app_, blocked);
  // A click on the blocked main window gives it the focus; the chooser takes it back.
  SDL_Window* main_handle = main_ != nullptr ? main_->Handle() : nullptr;
  bool main_had_focus = false;
  // Runs until the chooser answers, calling the step on each round.
  loop.Run([&chooser] { return chooser.Answered(); },
           [&] {
             const bool main_has_focus = main_handle != nullptr && SDL_GetKeyboardFocus() == main_handle;
             // The chooser is presented again only when the main window gains focus, not on every
             // round while it keeps focus.
             if (main_has_focus && !main_had_focus) chooser.Present();
             main_had_focus = main_has_focus;
             chooser.Pump();
           },
           10);
  std::optional<std::string> chosen = chooser.Chosen();
  TestLine("chooser " + (chosen ? *chosen : std::string("cancelled")));
  // Once the chooser is gone, the main window is raised again so it is back in front.
  if (main_ != nullptr) SDL_RaiseWindow(main_->Handle());
  return chosen;
}

std::optional<std::string> DesktopServices::ClipboardText() { return platform::ClipboardText(); }

bool DesktopServices::SetClipboardText(const std::string& text) { return platform::SetClipboardText(text); }

void DesktopServices::ShowLongText(const std::string& caption, const std::string& text) {
  // In tests (ErrorSink set), or when no scrolled window is available, the text falls back to a
  // message box and is fitted to the screen width.
  if (ErrorSink || !platform::ScrolledTextWindow::Available()) {
    ShowMessageBox(caption, text);
    return;
  }
  ++modal_count_;
  TestLine("long text shown");
  platform::ScrolledTextWindow window(caption.empty() ? "Quarrystep" : caption, text);
  std::vector<platform::ShapedWindow*> blocked;
  if (main_ != nullptr) blocked.push_back(main_);
  platform::ModalLoop loop(app_, blocked);
  SDL_Window* main_handle = main_ != nullptr ? main_->Handle() : nullptr;
  bool main_had_focus = false;
  loop.Run([&window] { return window.Closed(); },
           [&] {
             const bool main_has_focus = main_handle != nullptr && SDL_GetKeyboardFocus() == main_handle;
             if (main_has_focus && !main_had_focus) window.Present();
             main_had_focus = main_has_focus;
             window.Pump();
           },
           10);
  TestLine("long text closed");
  if (main_ != nullptr) SDL_RaiseWindow(main_->Handle());
}

// Unlike ShowErrorBox, nothing is recorded in shown_errors_, so a message box never suppresses a
// later view error.
void DesktopServices::ShowMessageBox(const std::string& caption, const std::string& text) {
  // Fitted to the screen like every error box.
  const std::string shown = FitErrorText(text, ScreenBounds().w);
  if (ErrorSink) {
    ErrorSink(shown);
    return;
  }
  platform::ShowErrorBox(caption.empty() ? "Quarrystep" : caption, shown, main_ != nullptr ? main_->Handle() : nullptr);
}

void DesktopServices::MinimizeApplication() {
  if (main_ != nullptr) main_->Minimize();
}

void DesktopServices::CloseMainWindow() {
  // The flag is set before Quit so CloseRequested already reads true while the application winds
  // down.
  close_requested_ = true;
  app_.Quit();
}

// Both sizes pass through kit_.scale, so they follow any SetWindowScale call made earlier.
int DesktopServices::ScreenWidth() { return kit_.scale.FromScreen(ScreenBounds().w); }
int DesktopServices::ScreenHeight() { return kit_.scale.FromScreen(ScreenBounds().h); }

void DesktopServices::ShowProgress(const std::string& what, double done) {
  if (main_ != nullptr) main_->ShowProgress(what, done);
}

std::string DesktopServices::ProgressFolder() {
  // An unset environment variable reaches UserDataFolder as an empty string, never as a null
  // pointer.
  return UserDataFolder([](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr ? value : "");
  });
}

}  // namespace qs::shell::app
