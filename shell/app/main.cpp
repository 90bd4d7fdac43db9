// Program entry of Quarrystep. From a source tree the game runs with its data folder,
// the working directory, as AppDir; installed, it reads the shipped data and keeps what
// it writes in the player's XDG folders. The shaped main window, its dialogs and the
// 3D view take it from there.
#include <cstdlib>
#include <string>

#include "base/app_paths.h"
#include "game/data_folders.h"
#include "shell/app/desktop_game.h"

int main() {
  const qs::DataFolders folders =
      qs::ResolveDataFolders(qs::RunningProgramPath(), qs::CurrentWorkingDirectory(), [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
      });
  // A problem with the player's folders is shown once the display is up.
  return qs::shell::app::RunQuarrystep(folders.app_dir, folders.problem);
}
