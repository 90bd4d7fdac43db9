// Where the game reads and writes: the working directory from a source tree, the XDG
// folders of the player when installed, prepared from the shipped data once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "base/app_paths.h"
#include "game/data_folders.h"
#include "tests/support/read_all.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using testing::ReadAll;

// Parent folders are created first so one call can write a deep path such as share /
// "MDL/bench.md2". The stream is binary, so a "\r\n" in the text reaches the file as written,
// which the ReadAll comparisons below depend on.
void WriteAll(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Each test gets a fake install under its own temporary root. The share folder holds origin.dat,
// qst.ini, editor.dat and MDL/bench.md2, and the program sits at prefix/bin/quarrystep. HOME names
// root/home, which does not exist yet, so a test can tell whether anything was written for the
// player.
class DataFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root joins the process id and the test's name, so test processes running at once do not
    // share a folder. remove_all then clears whatever an earlier run left before the shipped files
    // are written.
    root = fs::temp_directory_path() / ("qs-folders-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    // The share folder at prefix/share/quarrystep and the program at prefix/bin form the layout
    // that InstalledShareFolder accepts, as the last test shows.
    share = root / "prefix/share/quarrystep";
    WriteAll(share / "origin.dat", "shipped levels\r\n");
    WriteAll(share / "qst.ini", "[Options]\nSkin=2\n");
    WriteAll(share / "editor.dat", "base board");
    WriteAll(share / "MDL/bench.md2", "model");
    program = (root / "prefix/bin/quarrystep").string();
    // Only HOME is set here; tests that need the XDG variables add them to env_vars themselves.
    env_vars = {{"HOME", (root / "home").string()}};
  }
  void TearDown() override { fs::remove_all(root); }

  // The lambda reads env_vars when it is called, not when Env() is built, so an entry changed
  // before a ResolveDataFolders call is seen. An unset name gives an empty string, which lets
  // env_vars.clear() stand for a process without HOME.
  EnvLookup Env() const {
    return [this](const char* name) {
      auto it = env_vars.find(name);
      return it == env_vars.end() ? std::string{} : it->second;
    };
  }

  fs::path root, share;
  std::string program;
  std::map<std::string, std::string> env_vars;
};

// The working folder holds a level set, so it wins both for a program in an unrelated build folder
// and for an empty program path.
TEST_F(DataFoldersTest, FromASourceTreeAppDirIsTheWorkingDirectory) {
  const std::string cwd = (root / "somewhere/data").string();
  WriteAll(fs::path(cwd) / "origin.dat", "levels\r\n");
  // The empty string covers a start where the program's own path is not known.
  for (const std::string& exe : {(root / "src/build/quarrystep").string(), std::string{}}) {
    const DataFolders folders = ResolveDataFolders(exe, cwd, Env());
    EXPECT_EQ(folders.app_dir, cwd) << exe;
    EXPECT_TRUE(folders.problem.empty());
  }
  EXPECT_FALSE(fs::exists(root / "home")) << "nothing may be written for a source tree";
}

TEST_F(DataFoldersTest, InstalledGameGetsThePlayersFoldersFilledFromTheShippedData) {
  // With only HOME set, the folders used are HOME/.local/share/quarrystep for data and
  // HOME/.config/quarrystep for settings.
  const DataFolders folders = ResolveDataFolders(program, "/", Env());
  ASSERT_TRUE(folders.problem.empty()) << folders.problem;
  const fs::path data = root / "home/.local/share/quarrystep";
  const fs::path config = root / "home/.config/quarrystep";
  EXPECT_EQ(folders.app_dir, data.string());

  // The level set is the player's own copy, the Save folder a real folder.
  EXPECT_FALSE(fs::is_symlink(data / "origin.dat"));
  // The copy keeps the shipped bytes exactly, including the "\r\n" line end.
  EXPECT_EQ(ReadAll(data / "origin.dat"), "shipped levels\r\n");
  EXPECT_TRUE(fs::is_directory(data / "Save") && !fs::is_symlink(data / "Save"));
  // qst.ini lives in the config folder and is reached from AppDir.
  EXPECT_EQ(ReadAll(config / "qst.ini"), "[Options]\nSkin=2\n");
  // canonical resolves links on both sides, so equal results mean data/qst.ini leads to the same
  // file as the one in the config folder.
  EXPECT_EQ(fs::canonical(data / "qst.ini"), fs::canonical(config / "qst.ini"));
  // Everything else is read where it was installed, also through the game's paths.
  EXPECT_EQ(ReadAll(DataPath(folders.app_dir, "\\mdl\\bench.md2")), "model");
  EXPECT_EQ(ReadAll(DataPath(folders.app_dir, "\\editor.dat")), "base board");
}

// The player's data, settings and saves already exist under the XDG folders, and every byte of
// them must survive a start.
TEST_F(DataFoldersTest, ThePlayersFilesAreNeverReplaced) {
  env_vars["XDG_DATA_HOME"] = (root / "xdg-data").string();
  env_vars["XDG_CONFIG_HOME"] = (root / "xdg-config").string();
  WriteAll(root / "xdg-data/quarrystep/origin.dat", "shipped levels\r\nappended\r\n");
  WriteAll(root / "xdg-config/quarrystep/qst.ini", "[Options]\nSkin=3\n");
  WriteAll(root / "xdg-data/quarrystep/Save/mine.qst", "my map");

  const DataFolders folders = ResolveDataFolders(program, "/", Env());
  ASSERT_TRUE(folders.problem.empty()) << folders.problem;
  EXPECT_EQ(folders.app_dir, (root / "xdg-data/quarrystep").string());
  EXPECT_EQ(ReadAll(root / "xdg-data/quarrystep/origin.dat"), "shipped levels\r\nappended\r\n");
  // Read through the data folder, qst.ini gives the player's Skin=3 from XDG_CONFIG_HOME, not the
  // shipped Skin=2.
  EXPECT_EQ(ReadAll(root / "xdg-data/quarrystep/qst.ini"), "[Options]\nSkin=3\n");
  EXPECT_EQ(ReadAll(root / "xdg-data/quarrystep/Save/mine.qst"), "my map");
  EXPECT_FALSE(fs::exists(root / "home")) << "the XDG variables win over HOME";

  // A second start changes nothing.
  EXPECT_TRUE(ResolveDataFolders(program, "/", Env()).problem.empty());
  EXPECT_EQ(ReadAll(root / "xdg-data/quarrystep/origin.dat"), "shipped levels\r\nappended\r\n");
}

// Each case plants a symlink in the player's data folder before the start. Links that lead into
// another install, or that are dead, are pointed at this install again. A dead origin.dat becomes
// a real copy, and a live link to the player's own folder is kept.
TEST_F(DataFoldersTest, LinksLeftByAMovedOrOtherInstallAreMadeAgainAndThePlayersOwnStay) {
  const fs::path data = root / "home/.local/share/quarrystep";
  const fs::path old_share = root / "old/share/quarrystep";
  const fs::path other_share = root / "other/share/quarrystep";
  WriteAll(other_share / "editor.dat", "the other install's board");
  WriteAll(share / "sys/push1.mp3", "sound");
  WriteAll(share / "Music/a.mid", "song");
  WriteAll(root / "mine/Music/b.mid", "my song");
  fs::create_directories(data);
  // expect is nullptr for Music because that case is checked through read_symlink, not through a
  // read.
  const struct {
    const char* name;
    fs::path was;         // what the player's folder held
    const char* expect;   // what reading through AppDir gives afterwards
  } cases[] = {
      {"MDL", old_share / "MDL", "model"},                       // an install moved away: dead
      {"editor.dat", other_share / "editor.dat", "base board"},  // another install, still there
      {"origin.dat", old_share / "origin.dat", "shipped levels\r\n"},  // dead: a fresh copy
      {"Music", root / "mine/Music", nullptr},                   // the player's own: kept
      {"sys", root / "mine/sys", "sound"},                       // the player's own, dead: made again
  };
  // create_symlink does not need its target to exist, which is how the dead links of the old
  // install and of root/mine/sys are made.
  for (const auto& c : cases) fs::create_symlink(c.was, data / c.name);

  const DataFolders folders = ResolveDataFolders(program, "/", Env());
  ASSERT_TRUE(folders.problem.empty()) << folders.problem;
  EXPECT_EQ(folders.app_dir, data.string());
  // Every read goes through the player's data folder, so each one shows where that entry leads
  // after the start.
  EXPECT_EQ(ReadAll(DataPath(folders.app_dir, "\\MDL\\bench.md2")), "model");
  EXPECT_EQ(ReadAll(DataPath(folders.app_dir, "\\editor.dat")), "base board");
  EXPECT_EQ(ReadAll(DataPath(folders.app_dir, "\\sys\\push1.mp3")), "sound");
  EXPECT_EQ(ReadAll(DataPath(folders.app_dir, "\\origin.dat")), "shipped levels\r\n");
  EXPECT_FALSE(fs::is_symlink(data / "origin.dat")) << "the level set is the player's own copy";
  EXPECT_EQ(fs::read_symlink(data / "Music"), root / "mine/Music") << "a link of the player's own is kept";
  EXPECT_EQ(ReadAll(other_share / "editor.dat"), "the other install's board") << "the other install is untouched";
  // Replacing the links must not leave any entry with a ".new" extension in the data folder.
  for (const auto& entry : fs::directory_iterator(data)) {
    EXPECT_NE(entry.path().extension(), ".new") << "a temporary link was left: " << entry.path();
  }
}

// A dead link where qst.ini belongs is kept as it is, so saving the settings later writes through
// it to root/elsewhere/qst.ini.
TEST_F(DataFoldersTest, ADeadLinkInPlaceOfTheSettingsStaysForWritingThrough) {
  const fs::path config = root / "home/.config/quarrystep";
  fs::create_directories(config);
  fs::create_symlink(root / "elsewhere/qst.ini", config / "qst.ini");
  ASSERT_TRUE(ResolveDataFolders(program, "/", Env()).problem.empty());
  EXPECT_EQ(fs::read_symlink(config / "qst.ini"), root / "elsewhere/qst.ini");
}

// Both XDG folders are unusable here. The relative config path is ignored, and the data path
// cannot be created because root/blocker is a plain file. app_dir falls back to the shipped share
// folder, and problem names the folder that failed.
TEST_F(DataFoldersTest, UnusableFoldersAreNamedAndTheShippedDataStillPlays) {
  // A relative XDG path is ignored; a plain file where a folder must go cannot be used.
  env_vars["XDG_CONFIG_HOME"] = "relative/config";
  WriteAll(root / "blocker", "a file");
  env_vars["XDG_DATA_HOME"] = (root / "blocker/data").string();
  const DataFolders folders = ResolveDataFolders(program, "/", Env());
  EXPECT_EQ(folders.app_dir, share.string());
  EXPECT_NE(folders.problem.find((root / "blocker/data/quarrystep").string()), std::string::npos) << folders.problem;

  // With no variables at all, the player's folders cannot be found. The game still plays from the
  // share folder, and problem mentions HOME.
  env_vars.clear();
  const DataFolders homeless = ResolveDataFolders(program, "/", Env());
  EXPECT_EQ(homeless.app_dir, share.string());
  EXPECT_NE(homeless.problem.find("HOME"), std::string::npos);
}

// The search order is the working folder, the program's folder, a data folder inside it, a data
// folder beside it, and finally the install. For example, the first case has level sets in
// elsewhere, tree/data and tree/build, and elsewhere wins.
TEST_F(DataFoldersTest, TheDataIsLookedForInTheWorkingFolderThenByTheProgramThenInstalled) {
  const fs::path tree = root / "tree";  // a source tree: tree/build/quarrystep, tree/data
  const std::string built = (tree / "build/quarrystep").string();
  const fs::path elsewhere = root / "elsewhere";
  fs::create_directories(elsewhere);
  struct Case {
    const char* name;
    std::string program;
    std::vector<fs::path> with_levels;  // the folders that hold a level set
    std::string expected;               // AppDir
  } cases[] = {
      {"the working folder first", built, {elsewhere, tree / "data", tree / "build"}, elsewhere.string()},
      {"the program's folder", built, {tree / "build", tree / "data"}, (tree / "build").string()},
      {"a data folder in the program's", built, {tree / "build/data", tree / "data"}, (tree / "build/data").string()},
      {"a data folder beside the program's", built, {tree / "data"}, (tree / "data").string()},
      {"installed", program, {}, (root / "home/.local/share/quarrystep").string()},
  };
  for (const Case& c : cases) {
    // Earlier cases leave level sets behind, so the tree and the working folder's origin.dat are
    // cleared before each case sets up its own.
    fs::remove_all(tree);
    fs::remove(elsewhere / "origin.dat");
    for (const fs::path& dir : c.with_levels) WriteAll(dir / "origin.dat", "levels\r\n");
    const DataFolders folders = ResolveDataFolders(c.program, elsewhere.string(), Env());
    EXPECT_EQ(folders.app_dir, c.expected) << c.name;
    EXPECT_TRUE(folders.Found()) << c.name;
  }
}

// With no level set anywhere, tried lists the five folders in search order. The last one is
// tree/share/quarrystep, the install location worked out from a program in tree/build.
TEST_F(DataFoldersTest, WithoutTheDataEveryFolderTriedIsNamedInOneMessage) {
  const fs::path elsewhere = root / "elsewhere";
  fs::create_directories(elsewhere);
  const DataFolders folders = ResolveDataFolders((root / "tree/build/quarrystep").string(), elsewhere.string(), Env());
  EXPECT_FALSE(folders.Found());
  const std::vector<std::string> expected = {elsewhere.string(), (root / "tree/build").string(),
                                             (root / "tree/build/data").string(), (root / "tree/data").string(),
                                             (root / "tree/share/quarrystep").string()};
  EXPECT_EQ(folders.tried, expected);
  const std::string text = NoDataFolderText(folders.tried);
  // Looking for "\n" + dir + "\n" checks that each folder stands alone on its own line of the
  // message.
  for (const std::string& dir : expected) EXPECT_NE(text.find("\n" + dir + "\n"), std::string::npos) << dir;
  EXPECT_NE(text.find("origin.dat"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "home")) << "nothing is written";
}

// A program under prefix/games shares the same prefix, yet it is not counted as installed. Once
// origin.dat is removed from the share folder, even the program in prefix/bin is not counted.
TEST_F(DataFoldersTest, OnlyAProgramBesideTheSharedDataCountsAsInstalled) {
  EXPECT_EQ(InstalledShareFolder(program), share.string());
  EXPECT_EQ(InstalledShareFolder((root / "prefix/games/quarrystep").string()), "");
  fs::remove(share / "origin.dat");
  EXPECT_EQ(InstalledShareFolder(program), "");
}

}  // namespace
}  // namespace qs
