// Finding the shipped data and preparing the player's XDG folders.
#include "game/data_folders.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace qs {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGameFolder = "quarrystep";
constexpr const char* kLevelSet = "origin.dat";
constexpr const char* kSettings = "qst.ini";
constexpr const char* kSaveFolder = "Save";

std::string Describe(const std::string& what, const fs::path& path, const std::error_code& ec) {
  return "Cannot prepare " + what + " " + path.string() + ": " + ec.message();
}

// A symbolic link whose target is gone.
bool IsDeadLink(const fs::path& link) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(link, ec)) && !fs::exists(link, ec) && !ec;
}

// True when `link` is a symbolic link the game made and may make again: one whose
// target is gone, or one into the shipped data of another install of the game
// (OTHER/share/quarrystep/NAME), left behind when the game was moved or installed
// twice. A link of the player's own to anything else is kept.
bool IsStaleLink(const fs::path& link, const fs::path& wanted) {
  if (IsDeadLink(link)) return true;
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(link, ec))) return false;
  const fs::path target = fs::read_symlink(link, ec);
  if (ec) return false;
  const fs::path named = (target.is_absolute() ? target : link.parent_path() / target).lexically_normal();
  if (named == wanted || named.filename() != wanted.filename()) return false;
  const fs::path folder = named.parent_path();
  if (folder.filename() != kGameFolder || folder.parent_path().filename() != "share") return false;
  return !fs::equivalent(named, wanted, ec);
}

// Copies `from` to `to` unless `to` exists (also as a dead link, unless
// `replace_dead_link`: then what it named is gone and the copy takes its place); the
// copy goes through a temporary name so no half-copied file is left behind.
std::string CopyIfMissing(const fs::path& from, const fs::path& to, bool replace_dead_link) {
  std::error_code ec;
  const bool missing = fs::symlink_status(to, ec).type() == fs::file_type::not_found;
  if (!missing && !(replace_dead_link && IsDeadLink(to))) return {};
  if (!fs::exists(from, ec)) return {};
  const fs::path temp = to.string() + ".new";
  fs::remove(temp, ec);
  if (!fs::copy_file(from, temp, ec)) return Describe("the file", to, ec);
  fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read, ec);
  fs::rename(temp, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Describe("the file", to, ec);
  }
  return {};
}

// A link at `link` to `target`, unless something else is there already. A stale link
// is replaced in one step (a new link renamed over it).
std::string LinkIfMissing(const fs::path& target, const fs::path& link) {
  std::error_code ec;
  const bool stale = IsStaleLink(link, target);
  if (!stale && fs::symlink_status(link, ec).type() != fs::file_type::not_found) return {};
  const fs::path temp = stale ? fs::path(link.string() + ".new") : link;
  if (stale) fs::remove(temp, ec);
  fs::create_symlink(target, temp, ec);
  if (!ec && stale) fs::rename(temp, link, ec);
  if (ec && stale) {
    std::error_code ignored;
    fs::remove(temp, ignored);
  }
  return ec ? Describe("the link", link, ec) : std::string{};
}

std::string FromHome(const EnvLookup& env, const char* variable, const char* below_home) {
  std::string dir = env(variable);
  // The XDG rules ignore a relative path.
  if (dir.empty() || dir.front() != '/') {
    const std::string home = env("HOME");
    if (home.empty()) return {};
    dir = home + below_home;
  }
  return (fs::path(dir) / kGameFolder).string();
}

}  // namespace

std::string InstalledShareFolder(const std::string& program_path) {
  if (program_path.empty()) return {};
  const fs::path bin = fs::path(program_path).parent_path();
  if (bin.filename() != "bin") return {};
  const fs::path share = bin.parent_path() / "share" / kGameFolder;
  std::error_code ec;
  return fs::is_regular_file(share / kLevelSet, ec) ? share.string() : std::string{};
}

std::string UserDataFolder(const EnvLookup& env) { return FromHome(env, "XDG_DATA_HOME", "/.local/share"); }
std::string UserConfigFolder(const EnvLookup& env) { return FromHome(env, "XDG_CONFIG_HOME", "/.config"); }

DataFolders PrepareUserFolders(const std::string& share, const std::string& data_dir, const std::string& config_dir) {
  DataFolders folders{data_dir, {}, {}};
  const fs::path shipped(share), data(data_dir), config(config_dir);
  std::error_code ec;
  for (const fs::path& dir : {data, config, data / kSaveFolder}) {
    fs::create_directories(dir, ec);
    if (ec) {
      folders.problem = Describe("the folder", dir, ec);
      return folders;
    }
  }
  std::array<std::string, 4> problems = {
      // Without its level set the game has nothing to play; a dead link to settings
      // is written through, so it stays.
      CopyIfMissing(shipped / kLevelSet, data / kLevelSet, true),
      CopyIfMissing(shipped / kSettings, config / kSettings, false),
      LinkIfMissing(config / kSettings, data / kSettings),
      {},
  };
  // Every other shipped entry (models, pictures, sounds, music, the editor's board) is
  // read where it was installed.
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped, ec)) {
    const std::string name = entry.path().filename().string();
    if (name == kLevelSet || name == kSettings || name == kSaveFolder) continue;
    if (std::string problem = LinkIfMissing(entry.path(), data / name); !problem.empty()) problems[3] = problem;
  }
  if (ec) problems[3] = Describe("the links to", shipped, ec);
  for (const std::string& p : problems) {
    if (!p.empty()) {
      folders.problem = p;
      break;
    }
  }
  return folders;
}

DataFolders ResolveDataFolders(const std::string& program_path, const std::string& working_dir, const EnvLookup& env) {
  std::vector<std::string> tried;
  // Whether `dir` holds the level set; each folder is looked in once.
  auto holds_levels = [&tried](const fs::path& dir) {
    const std::string name = dir.lexically_normal().string();
    for (const std::string& t : tried) {
      if (t == name) return false;
    }
    tried.push_back(name);
    std::error_code ec;
    return fs::is_regular_file(dir / kLevelSet, ec);
  };
  if (!working_dir.empty() && holds_levels(working_dir)) return DataFolders{working_dir, {}, {}};
  if (!program_path.empty()) {
    const fs::path bin = fs::path(program_path).parent_path();
    for (const fs::path& dir : {bin, bin / "data", bin.parent_path() / "data"}) {
      if (holds_levels(dir)) return DataFolders{dir.lexically_normal().string(), {}, {}};
    }
  }
  const std::string share = InstalledShareFolder(program_path);
  if (share.empty()) {
    if (!program_path.empty()) {
      tried.push_back((fs::path(program_path).parent_path().parent_path() / "share" / kGameFolder).lexically_normal().string());
    }
    return DataFolders{{}, {}, tried};
  }
  const std::string data = UserDataFolder(env), config = UserConfigFolder(env);
  if (data.empty() || config.empty()) {
    return DataFolders{share, "Neither XDG_DATA_HOME nor HOME is set: the game cannot keep settings or maps.", {}};
  }
  DataFolders folders = PrepareUserFolders(share, data, config);
  // Without the player's folders the shipped data still plays; nothing is written there.
  if (!folders.problem.empty()) folders.app_dir = share;
  return folders;
}

std::string NoDataFolderText(const std::vector<std::string>& tried) {
  std::string text = "The game's data (its level set " + std::string(kLevelSet) + ", pictures and sounds) is in none of these folders:";
  for (const std::string& dir : tried) text += "\n" + dir;
  return text + "\n\nStart the game in its data folder, or install it.";
}

std::string RunningProgramPath() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string{} : self.string();
}

}  // namespace qs
