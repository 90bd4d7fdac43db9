// Program entry of Quarrystep: the game runs with its data folder, the working
// directory, as AppDir; the shaped main window, its dialogs and the 3D view take it
// from there.
#include "base/app_paths.h"
#include "shell/app/main_window.h"

int main() { return qs::shell::app::RunQuarrystep(qs::CurrentWorkingDirectory()); }
