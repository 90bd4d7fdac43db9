// Where the game's data lives. Run from a source tree or any unpacked folder, AppDir is
// the working directory when it holds the level set, else the folder by the program
// that does. Installed (the program in PREFIX/bin beside
// PREFIX/share/quarrystep), the shipped data is only read and AppDir becomes the
// player's own folder $XDG_DATA_HOME/quarrystep: the level set (appended to) and the
// Save folder are real files there, copied from the shipped data when missing; qst.ini
// lives in $XDG_CONFIG_HOME/quarrystep and is reached through a link; everything else
// links to the shipped data.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qs {

struct DataFolders {
  std::string app_dir;   // AppDir: every data path starts here; empty when none was found
  std::string problem;   // why the player's folders could not be prepared; empty when fine
  std::vector<std::string> tried;  // the folders looked in for the level set, in order
  bool Found() const { return !app_dir.empty(); }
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

// The folders for this run, the first that holds the level set: the working directory,
// the program's own folder, a "data" folder in it, a "data" folder beside it (a build
// folder in a source tree), and last the shipped data of an installed program, which
// gives the player's folders (the shipped folder itself, read only, when they cannot be
// made). When none holds it, app_dir is empty and `tried` names every folder looked in.
DataFolders ResolveDataFolders(const std::string& program_path, const std::string& working_dir, const EnvLookup& env);

// The one message of a start without the game's data: the folders it looked in.
std::string NoDataFolderText(const std::vector<std::string>& tried);

// The running program's own path (/proc/self/exe).
std::string RunningProgramPath();

}  // namespace qs
