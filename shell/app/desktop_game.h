// The game on the desktop: SDL, the real windows made as the session creates the
// forms, the settings file of the data folder, the first activation, the main loop
// and the shutdown. The program runs it; the display tests and the benchmarks start
// it the same way and drive its real main window.
#pragma once

#include <memory>
#include <string>

#include "audio/sdl/mixer_device.h"
#include "platform/application.h"
#include "shell/app/desktop_services.h"
#include "shell/app/game_pad.h"
#include "shell/app/main_window.h"
#include "shell/session.h"
#include "shell/settings_file.h"

namespace qs::shell::app {

class DesktopGame {
 public:
  // Starts SDL. `app_dir` is the data folder. Throws std::runtime_error when SDL or the
  // main window cannot start.
  explicit DesktopGame(const std::string& app_dir);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // Program entry's creation of the windows with the main window's start-up, then the
  // main window shown and activated for the first time. `folders_problem`, when not
  // empty, says why the player's folders could not be prepared: it is shown in a box
  // first, before any window, and qst.ini is then only read.
  void Start(const std::string& folders_problem = {});
  // Runs the main loop until the main window closes, then the shutdown steps.
  void Run();
  // Start-up ended the program (another sound library version): no shutdown steps.
  bool EndedAtStartUp() { return session_.Started() && Form().EndedAtStartUp(); }
  // The shutdown steps (once), then the windows close.
  void Shutdown();

  platform::Application& App() { return app_; }
  DesktopServices& Services() { return services_; }
  GameSession& Session() { return session_; }
  TForm1& Form() { return session_.Form(); }
  MainWindow& Main() { return *services_.Main(); }
  // The game pad reader; none before Start.
  GamePad* Pad() { return pad_.get(); }

 private:
  platform::Application app_;
  audio::MixerDevice mixer_;  // outlives the main window's logic, which plays on it
  controls::TColor highlight_{153, 151, 153};
  DesktopServices services_;
  IniSettingsStore settings_;
  GameSession session_;
  std::unique_ptr<GamePad> pad_;  // after the session: goes first
};

// Program run: returns the process's exit status. Any error that reaches here is shown
// in an error box while the display still exists; so is `folders_problem` (see Start).
int RunQuarrystep(const std::string& app_dir, const std::string& folders_problem = {});

// The box of a folders problem: the problem, and what it means for the player.
std::string FoldersProblemText(const std::string& problem);

}  // namespace qs::shell::app
