// Where the game's data lives. Run from a source tree or any unpacked folder, AppDir is
// the working directory, as always. Installed (the program in PREFIX/bin beside
// PREFIX/share/quarrystep), the shipped data is only read and AppDir becomes the
// player's own folder $XDG_DATA_HOME/quarrystep: the level set (appended to) and the
// Save folder are real files there, copied from the shipped data when missing; qst.ini
// lives in $XDG_CONFIG_HOME/quarrystep and is reached through a link; everything else
// links to the shipped data.
#pragma once

#include <functional>
#include <string>

namespace qs {

struct DataFolders {
  std::string app_dir;   // AppDir: every data path starts here
  std::string problem;   // why the player's folders could not be prepared; empty when fine
};

// The shipped data folder of an installed program at `program_path`
// (PREFIX/bin/quarrystep -> PREFIX/share/quarrystep), or "" when it is not installed.
std::string InstalledShareFolder(const std::string& program_path);

// Looks up an environment variable; empty or unset gives "".
using EnvLookup = std::function<std::string(const char*)>;

// $XDG_DATA_HOME/quarrystep and $XDG_CONFIG_HOME/quarrystep, with the usual
// fall-backs $HOME/.local/share and $HOME/.config; "" when neither variable is usable.
std::string UserDataFolder(const EnvLookup& env);
std::string UserConfigFolder(const EnvLookup& env);

// Makes the player's folders for the shipped data in `share`: creates what is missing
// and never changes a file the player already has. A link that is dead, or that leads
// into the shipped data of another install (the game moved, or installed twice), is
// made again to `share`; a dead link in the level set's place gets a fresh copy. The
// result names the problem when a folder or file cannot be made.
DataFolders PrepareUserFolders(const std::string& share, const std::string& data_dir, const std::string& config_dir);

// The folders for this run: the working directory when the program at `program_path`
// is not installed, the player's folders when it is (the shipped folder itself, read
// only, when they cannot be made).
DataFolders ResolveDataFolders(const std::string& program_path, const std::string& working_dir, const EnvLookup& env);

// The running program's own path (/proc/self/exe).
std::string RunningProgramPath();

}  // namespace qs
