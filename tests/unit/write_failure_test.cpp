// A full disk during a write leaves the old file whole: qst.ini, a user map and the
// level set. The disk is made "full" by a file size limit of this process (writes past
// it fail with EFBIG, also for root, who ignores read-only folders). Also: a file
// reached through a link is written where the link points, and the link stays.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "editor/level_set_tools.h"
#include "editor/user_maps.h"
#include "game/level_file.h"
#include "shell/settings_file.h"
#include "tests/unit/board_fixtures.h"
#include "tests/support/read_all.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using testing::ReadAll;

// While it lives, no file of this process may grow past `bytes`.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

class WriteFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("qs-write-failure-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Only the file itself: no temporary file may be left beside it.
  void ExpectOnly(const fs::path& file) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      EXPECT_EQ(entry.path().filename(), file.filename()) << "left behind: " << entry.path();
    }
  }
  fs::path dir;
};

TEST_F(WriteFailureTest, AFullDiskLeavesEachFileAsItWas) {
  const BoardMatrix board = testing::BoardFromRows({"#####", "#@$.#", "#####"});
  std::string big_ini = "[Options]\nSkin=2\n[Notes]\n";
  for (int i = 0; i < 40; ++i) big_ini += "Line" + std::to_string(i) + "=some text kept by the player\n";
  std::string level_set;
  for (int i = 0; i < 3; ++i) level_set += EncodeLevelLine(board, LineEnd::CrLf);

  struct Case {
    const char* what;
    std::string name;
    std::string old_bytes;
    rlim_t limit;  // room for the old file, not for the new one
    std::function<FileResult(const std::string&)> write;
  };
  const Case cases[] = {
      {"qst.ini", "qst.ini", big_ini, big_ini.size() + 10,
       [](const std::string& p) {
         shell::GameSettings s;
         s.Skin = 3;
         return shell::WriteOptions(p, s);
       }},
      {"user map", "mine.qst", std::string(100, 'x'), 50,
       [&board](const std::string& p) { return editor::SaveUserMap(p, board, 2, 2); }},
      {"level set", "origin.dat", level_set, level_set.size() + 20,
       [&board](const std::string& p) { return editor::AppendLevelLine(p, board); }},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / c.name;
    std::ofstream(file, std::ios::binary) << c.old_bytes;
    FileResult written;
    {
      FileSizeLimit full(c.limit);
      written = c.write(file.string());
    }
    EXPECT_FALSE(written.ok()) << c.what << ": the write claimed success";
    EXPECT_FALSE(written.message.empty()) << c.what;
    EXPECT_EQ(ReadAll(file), c.old_bytes) << c.what << ": the old file was not kept whole";
    ExpectOnly(file);
    fs::remove(file);
  }
}

TEST_F(WriteFailureTest, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  fs::create_directories(dir / "config");
  std::ofstream(dir / "config/qst.ini") << "[Options]\nSong=4\n";
  fs::create_symlink("config/qst.ini", dir / "relative.ini");
  fs::create_symlink(dir / "relative.ini", dir / "qst.ini");  // a chain: absolute, then relative

  ASSERT_TRUE(shell::WriteSong((dir / "qst.ini").string(), 9).ok());
  EXPECT_TRUE(fs::is_symlink(dir / "qst.ini"));
  EXPECT_TRUE(fs::is_symlink(dir / "relative.ini"));
  EXPECT_EQ(shell::ReadSettings((dir / "config/qst.ini").string()).Song, 9);
  EXPECT_EQ(fs::directory_iterator(dir / "config")->path().filename(), "qst.ini") << "a temporary file was left";
}

}  // namespace
}  // namespace qs
