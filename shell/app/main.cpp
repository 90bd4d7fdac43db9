// Program entry of Quarrystep: starts SDL, opens the game's window with the data
// folder (the working directory) as AppDir, and runs the event loop until it closes.
#include <exception>

#include "game/app_paths.h"
#include "platform/application.h"
#include "platform/error_box.h"
#include "shell/app/game_window_view.h"

int main() {
  try {
    qs::platform::Application app;
    qs::shell::app::GameWindowView window(app, qs::CurrentWorkingDirectory());
    app.Run([&window] { window.Frame(); });
  } catch (const std::exception& e) {
    qs::platform::ShowErrorBox("Quarrystep", e.what());
    return 1;
  }
  return 0;
}
