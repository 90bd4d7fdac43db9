// What the main window's logic asks of the desktop, answered by the real windows:
// modal dialogs run in their own shaped windows while the main window is blocked,
// the error box, the clock, minimising, closing and the screen size.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/application.h"
#include "platform/shaped_window.h"
#include "shell/window_services.h"

namespace qs::shell::app {

// A dialog window that can be shown modally.
class ModalHost {
 public:
  virtual ~ModalHost() = default;
  // Shows the window, runs its modal loop until the dialog is closed, hides it.
  virtual void RunModal() = 0;
};

class DesktopServices : public WindowServices {
 public:
  explicit DesktopServices(platform::Application& app) : app_(app) {}

  // The main window, once it exists: the parent of boxes, minimised and closed here.
  void SetMainWindow(platform::ShapedWindow* window) { main_ = window; }
  void AddDialog(const TDialog& dialog, ModalHost& host) { hosts_[&dialog] = &host; }
  void RemoveDialog(const TDialog& dialog) { hosts_.erase(&dialog); }
  // The game's audio output (SDL2_mixer), given before the main window's logic exists.
  void SetAudioOutput(audio::AudioDevice* output) { audio_output_ = output; }

  // How many modal dialogs have been shown; the frame clock starts afresh after one.
  uint64_t ModalCount() const { return modal_count_; }
  bool CloseRequested() const { return close_requested_; }

  uint32_t TickCount() override { return platform::Application::TickCount(); }
  void ShowModal(TDialog& dialog) override;
  void ShowErrorBox(const std::string& text) override;
  std::optional<std::string> ChooseFile(FileDialogKind kind, const std::string& initial_dir) override;
  void PlayEffect(audio::SoundEffect) override {}
  audio::AudioDevice* AudioOutput() override { return audio_output_; }
  void ShowMessageBox(const std::string& caption, const std::string& text) override;
  void MinimizeApplication() override;
  void CloseMainWindow() override;
  int ScreenWidth() override;
  int ScreenHeight() override;

 private:
  platform::Application& app_;
  platform::ShapedWindow* main_ = nullptr;
  audio::AudioDevice* audio_output_ = nullptr;
  std::map<const TDialog*, ModalHost*> hosts_;
  uint64_t modal_count_ = 0;
  bool close_requested_ = false;
};

}  // namespace qs::shell::app
