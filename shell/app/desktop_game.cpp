// Start, run and stop of the game on the desktop.
#include "shell/app/desktop_game.h"

#include <cstdio>
#include <exception>

#include "game/app_paths.h"
#include "platform/error_box.h"

namespace qs::shell::app {

DesktopGame::DesktopGame(const std::string& app_dir)
    : services_(app_, app_dir, highlight_),
      settings_(DataPath(app_dir, kSettingsFile)),
      session_(services_, settings_, app_dir) {}

DesktopGame::~DesktopGame() { Shutdown(); }

void DesktopGame::Start() {
  session_.Start();
  Main().Open();
  session_.Activate();
}

void DesktopGame::Run() {
  while (app_.PumpEvents()) Main().Frame();
  Shutdown();
}

void DesktopGame::Shutdown() {
  if (!session_.Started()) return;
  session_.Shutdown();
  services_.DestroyWindows();
}

int RunQuarrystep(const std::string& app_dir) {
  try {
    DesktopGame game(app_dir);
    try {
      game.Start();
      game.Run();
    } catch (const std::exception& e) {
      game.Services().ShowErrorBox(e.what());  // SDL is still up: the box can be shown
      return 1;
    }
  } catch (const std::exception& e) {
    platform::ShowErrorBox("Quarrystep", e.what());
    return 1;
  }
  return 0;
}

}  // namespace qs::shell::app
