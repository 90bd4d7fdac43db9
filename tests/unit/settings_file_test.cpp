// The settings file: the values read for every key, the rules for odd values, and
// writes that keep the rest of the file and never leave it half written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <iterator>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/settings_file.h"

namespace qs::shell {
namespace {

namespace fs = std::filesystem;

// Each test gets its own directory, named from the process id and the test's name, so runs and
// tests don't share a file.
class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() {
    dir_ = fs::temp_directory_path() / ("qs-settings-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    path_ = (dir_ / "qst.ini").string();
  }
  ~SettingsFileTest() override {
    std::error_code ec;
    // Read permission is given back first, because a test removes it. The `error_code` forms keep
    // the destructor from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  // Both helpers use binary mode so the exact bytes written and read are compared.
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
  std::string path_;
};

TEST(ParseIniInteger, WholeNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // Padding, a sign and 0x/0X hexadecimal are accepted. Trailing text, a bare "0x", a double sign
  // and a value beyond `int` give no value. The lowest `int` is written as -2147483647 - 1 because
  // 2147483648 is not an `int` literal.
  const Case cases[] = {
      {"0", 0},           {"1", 1},          {"-1", -1},           {" 12 ", 12},  {"+3", 3},
      {"0x1F", 31},       {"0X10", 16},      {"-0x10", -16},       {"", {}},      {"  ", {}},
      {"abc", {}},        {"1.5", {}},       {"12abc", {}},        {"0x", {}},    {"0xZZ", {}},
      {"--1", {}},        {"99999999999", {}}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(SettingsFileTest, MissingFileGivesTheDefaults) {
  const GameSettings s = ReadSettings(path_);
  EXPECT_FALSE(s.CalcMoves);
  EXPECT_FALSE(s.EnableSound);
  EXPECT_FALSE(s.EnableMusic);
  EXPECT_EQ(s.Performance, 0);
  EXPECT_EQ(s.Speed, 0);
  EXPECT_EQ(s.Skin, 1);
  EXPECT_EQ(s.Song, 0);
}

TEST_F(SettingsFileTest, ReadsEveryKeyAndHandlesOddValues) {
  // The [Other] section's Skin=0 is not read: Skin comes out -1, from the Options section's 9.
  Write("[Other]\nSkin=0\n[Options]\nCalcMoves=7\nEnableSound=0x0\nEnableMusic=yes\nPerformance=1\n"
        "Speed=0x3\nSkin=9\nSong=4\n");
  const GameSettings s = ReadSettings(path_);
  EXPECT_TRUE(s.CalcMoves) << "any number but 0 switches on";
  EXPECT_FALSE(s.EnableSound) << "hexadecimal zero is off";
  EXPECT_FALSE(s.EnableMusic) << "a value that is no number counts as missing";
  EXPECT_EQ(s.Performance, 1);
  EXPECT_EQ(s.Speed, 3);
  EXPECT_EQ(s.Skin, -1) << "a position outside the list selects no item";
  EXPECT_EQ(s.Song, 4);

  // Performance=2 also becomes -1, like an out-of-list Skin, while Speed keeps -1 as written.
  Write("[Options]\nSkin=oops\nSpeed=-1\nPerformance=2\n");
  const GameSettings t = ReadSettings(path_);
  EXPECT_EQ(t.Skin, 1) << "no number: the default";
  EXPECT_EQ(t.Speed, -1);
  EXPECT_EQ(t.Performance, -1);
}

TEST_F(SettingsFileTest, SongIsWrittenAndTheRestOfTheFileKept) {
  // The comment line, the blank line and the other section must all still be in the file after the
  // write.
  Write("; player settings\n[Options]\nCalcMoves=1\nSkin=3\nSong=2\n\n[Other]\nKey=value\n");
  ASSERT_TRUE(WriteSong(path_, 5));
  const GameSettings s = ReadSettings(path_);
  EXPECT_EQ(s.Song, 5);
  EXPECT_TRUE(s.CalcMoves);
  EXPECT_EQ(s.Skin, 3);
  // Every key line as "Key=value", the game's own and the others alike.
  for (const char* line : {"; player settings\n", "\nCalcMoves=1\n", "\nSkin=3\n", "\nSong=5\n", "\nKey=value\n"}) {
    EXPECT_NE(Read().find(line), std::string::npos) << line << " in\n" << Read();
  }
  // No space may come before '='.
  EXPECT_EQ(Read().find(" ="), std::string::npos) << Read();
}

TEST_F(SettingsFileTest, FirstWriteCreatesTheFile) {
  ASSERT_TRUE(WriteSong(path_, 1));
  EXPECT_EQ(ReadSettings(path_).Song, 1);
  EXPECT_NE(Read().find("[Options]"), std::string::npos);
}

TEST_F(SettingsFileTest, OptionsAreWrittenInTheirOrder) {
  GameSettings s;
  s.CalcMoves = true;
  s.EnableMusic = true;
  s.Performance = 1;
  s.Speed = -1;
  s.Skin = 2;
  ASSERT_TRUE(WriteOptions(path_, s));
  // Every option is written in a fixed order, including EnableSound, which was left at its
  // default.
  EXPECT_EQ(Read(), "[Options]\nCalcMoves=1\nEnableSound=0\nEnableMusic=1\nPerformance=1\nSpeed=-1\nSkin=2\n");
}

// The file system refuses the new file part way (a file size limit, which holds for
// every user): the old file stays whole and no temporary file is left behind.
TEST_F(SettingsFileTest, AFailedWriteReportsAndLosesNothing) {
  const std::string before = "[Options]\nSong=3\n";
  Write(before);
  struct rlimit old_limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // With SIGXFSZ ignored, going past the size limit fails the write instead of killing the test
  // process.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // An 8-byte limit is smaller than the 17 bytes the old file already holds, so writing the new
  // file fails part way.
  small.rlim_cur = 8;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileResult result = WriteSong(path_, 9);
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.path, path_);
  EXPECT_EQ(Read(), before);
  // Only qst.ini itself may remain in the directory.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1) << "no temporary file left";
}

TEST_F(SettingsFileTest, AnUnreadableFileIsNotOverwritten) {
  // A process running as root reads the file despite the removed permission, so the failure could
  // not happen.
  if (::geteuid() == 0) GTEST_SKIP() << "root may read anything";
  Write("[Options]\nSkin=2\n");
  // Without read permission the rest of the file can't be kept, and the write must fail instead of
  // replacing it.
  fs::permissions(path_, fs::perms::owner_read, fs::perm_options::remove);
  EXPECT_FALSE(WriteSong(path_, 4).ok());
  // Read permission is added back so `Read()` can show the content is unchanged.
  fs::permissions(path_, fs::perms::owner_read, fs::perm_options::add);
  EXPECT_EQ(Read(), "[Options]\nSkin=2\n");
}

// When the player's folders could not be made, the shipped qst.ini is read, never written,
// even where the system would allow it.
TEST_F(SettingsFileTest, AStoreThatRefusesWritesLeavesTheFileAndSaysWhy) {
  Write("[Options]\nSkin=2\n");
  IniSettingsStore store(path_);
  // Once writes are refused, both kinds of write return this message with the store's path, and
  // reading still works.
  store.RefuseWrites("only read");
  for (const FileResult& result : {store.WriteSong(4), store.WriteOptions(GameSettings{})}) {
    EXPECT_EQ(result.message, "only read");
    EXPECT_EQ(result.path, path_);
  }
  EXPECT_EQ(Read(), "[Options]\nSkin=2\n");
  EXPECT_EQ(store.Read().Skin, 2);
}

}  // namespace
}  // namespace qs::shell
