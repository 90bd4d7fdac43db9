// Program entry of Quarrystep. From a source tree the game runs with its data folder
// (the working directory, or the one found by the program) as AppDir; installed, it
// reads the shipped data and keeps what it writes in the player's XDG folders. The
// shaped main window, its dialogs and the 3D view take it from there.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "base/app_paths.h"
#include "game/data_folders.h"
#include "platform/error_box.h"
#include "shell/app/desktop_game.h"

int main() {
  const qs::DataFolders folders =
      qs::ResolveDataFolders(qs::RunningProgramPath(), qs::CurrentWorkingDirectory(), [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
      });
  // Without its data the game says once where it looked, and ends.
  if (!folders.Found()) {
    const bool display = SDL_Init(SDL_INIT_VIDEO) == 0;  // for the box; standard error has it too
    qs::platform::ShowErrorBox("Quarrystep", qs::NoDataFolderText(folders.tried));
    if (display) SDL_Quit();
    return 1;
  }
  // A problem with the player's folders is shown once the display is up.
  return qs::shell::app::RunQuarrystep(folders.app_dir, folders.problem);
}
