// What the game's forms ask of the desktop, answered by real windows: a window made
// for each form as it is created (the main window, the message and go-to dialogs,
// and any window kind registered later), background pictures and outlines, modal
// dialogs run in their own windows while the main window is blocked, the error box,
// the clock, minimising, closing and the screen size.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/application.h"
#include "platform/loop_clock.h"
#include "platform/text_font.h"
#include "shell/app/control_painters.h"
#include "shell/app/hosted_window.h"
#include "shell/window_services.h"

namespace qs::shell::app {

class MainWindow;
class DialogWindow;

class DesktopServices : public WindowServices {
 public:
  // `app_dir` is the data folder; `highlight` the colour of selected text.
  DesktopServices(platform::Application& app, std::string app_dir, const controls::TColor& highlight);
  ~DesktopServices() override;

  // Makes the real window of a kind of dialog: `make` is given the dialog and the
  // main window. The message and go-to dialogs are registered from the start.
  using DialogFactory = std::function<std::unique_ptr<DialogWindow>(WindowKit&, TDialog&, platform::ShapedWindow&)>;
  template <class Dialog>
  void RegisterDialog(DialogFactory make) {
    dialog_factories_[std::type_index(typeid(Dialog))] = std::move(make);
  }

  WindowKit& Kit() { return kit_; }
  // The scale of every window made from now on (before Start, which makes them).
  void SetWindowScale(platform::PixelScale scale) { kit_.scale = scale; }
  PainterSet& Painters() { return painters_; }
  MainWindow* Main() { return main_; }
  HostedWindow* WindowOf(const TForm& form);
  // Error boxes go here instead of the screen (tests).
  std::function<void(const std::string&)> ErrorSink;
  // The game's audio output (SDL2_mixer), given before the main window's logic exists.
  void SetAudioOutput(audio::AudioDevice* output) { audio_output_ = output; }

  // The clock of the main loop and of the rules; the system's unless another was given
  // (before Start, which makes the main window that reads it).
  platform::LoopClock& Clock() { return *clock_; }
  void SetClock(platform::LoopClock& clock) { clock_ = &clock; }
  // How many modal dialogs have been shown; the frame clock starts afresh after one.
  uint64_t ModalCount() const { return modal_count_; }
  bool CloseRequested() const { return close_requested_; }
  // Raises the dialog being shown modally and gives it the focus; false when none is.
  bool FocusModalDialog();
  // Closes every window (after the shutdown steps).
  void DestroyWindows();

  void WindowCreated(TForm& form) override;
  std::string LoadPanel(TForm& form, const std::string& data_path) override;
  void RebuildWindowRgn(TForm& form) override;
  uint32_t TickCount() override { return clock_->TickCount(); }
  void ShowModal(TDialog& dialog) override;
  void ShowErrorBox(const std::string& text) override;
  // An error of the 3D view (a picture or model it cannot read): not shown when a box
  // with the same text was shown already, as start-up names a missing file first.
  void ShowViewError(const std::string& text);
  std::optional<std::string> ChooseFile(FileDialogKind kind, const std::string& initial_dir) override;
  void PlayEffect(audio::SoundEffect) override {}
  audio::AudioDevice* AudioOutput() override { return audio_output_; }
  void ShowMessageBox(const std::string& caption, const std::string& text) override;
  std::string ProgressFolder() override;
  void ShowProgress(const std::string& what, double done) override;
  std::optional<std::string> ClipboardText() override;
  bool SetClipboardText(const std::string& text) override;
  // A window of its own with a scroll bar, shown modally like the file chooser.
  void ShowLongText(const std::string& caption, const std::string& text) override;
  void MinimizeApplication() override;
  void CloseMainWindow() override;
  // The screen in the windows' own pixels (the screen's ÷ the window scale), which is
  // what the forms place their windows on.
  int ScreenWidth() override;
  int ScreenHeight() override;

 private:
  platform::Application& app_;
  platform::SystemClock system_clock_;
  platform::LoopClock* clock_ = &system_clock_;
  platform::FontCache fonts_;
  std::unique_ptr<painters::PictureStore> pictures_;
  PainterSet painters_;
  WindowKit kit_;
  std::map<std::type_index, DialogFactory> dialog_factories_;
  std::unique_ptr<MainWindow> main_window_;
  MainWindow* main_ = nullptr;
  std::map<const TForm*, std::unique_ptr<DialogWindow>> dialogs_;
  DialogWindow* modal_ = nullptr;
  audio::AudioDevice* audio_output_ = nullptr;
  uint64_t modal_count_ = 0;
  std::set<std::string> shown_errors_;  // the text of every error box shown
  bool close_requested_ = false;
};

}  // namespace qs::shell::app
