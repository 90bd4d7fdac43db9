// Program entry of Quarrystep: the game runs with its data folder, the working
// directory, as AppDir.
#include "game/app_paths.h"
#include "shell/app/desktop_game.h"

int main() { return qs::shell::app::RunQuarrystep(qs::CurrentWorkingDirectory()); }
