// Replacing a file whole: its permissions stay, a read-only file is refused and left
// as it was, and a symbolic link is written through, staying a link.
#include "base/file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qs {
namespace {

namespace fs = std::filesystem;

class AtomicWriteTest : public ::testing::Test {
 protected:
  // The process id in the name keeps runs that happen at the same time from sharing a folder.
  AtomicWriteTest() : dir_(fs::temp_directory_path() / ("qs-file-io-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~AtomicWriteTest() override {
    std::error_code ec;
    // Owner rights are restored on the folder first so that removal can go through. The error_code
    // overloads keep the destructor from throwing.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // Binary mode keeps the bytes exactly as given, with no newline translation, on both write and
  // read.
  static void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Nothing but the expected files: no temporary left behind.
  int FileCount() const { return static_cast<int>(std::distance(fs::directory_iterator(dir_), {})); }

  fs::path dir_;
};

TEST_F(AtomicWriteTest, KeepsTheModeOfTheFileItReplaces) {
  // The same file is rewritten under each mode in turn. Masking keeps only the permission bits.
  for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                               fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                   fs::perms::group_write | fs::perms::others_read}) {
    const std::string path = Path("qst.ini");
    Put(path, "old");
    fs::permissions(path, mode);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, mode);
  }
  // A file that did not exist before gets owner read and write plus read for group and others.
  const std::string fresh = Path("fresh.ini");
  ASSERT_TRUE(WriteFileAtomically(fresh, "x"));
  EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(AtomicWriteTest, RefusesAFileTheUserMadeReadOnly) {
  const std::string path = Path("qst.ini");
  Put(path, "kept");
  // Write bits are cleared for everyone.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const FileResult result = WriteFileAtomically(path, "lost");
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.message, "Access denied");
  EXPECT_EQ(result.path, path);
  EXPECT_EQ(Read(path), "kept");
  // A count of one means the refused write left no temporary file behind.
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(AtomicWriteTest, WritesThroughASymbolicLinkToItsTarget) {
  fs::create_directories(dir_ / "real");
  const std::string target = Path("real/qst.ini");
  Put(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  const std::string link = Path("qst.ini");
  // A relative target is resolved from the link's own folder.
  fs::create_symlink("real/qst.ini", link);  // relative, as a user would make it
  ASSERT_TRUE(WriteFileAtomically(link, "new"));
  // The link is written through, not replaced by a plain file.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);

  // A link whose target is not there yet makes the target.
  const std::string dangling = Path("maps.dat");
  // This link's target is an absolute path that does not exist yet.
  fs::create_symlink(dir_ / "real" / "maps.dat", dangling);
  ASSERT_TRUE(WriteFileAtomically(dangling, "made"));
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(Read(Path("real/maps.dat")), "made");
}

TEST_F(AtomicWriteTest, AFolderInThePlaceOfTheFileIsAnErrorAndStaysAsItWas) {
  fs::create_directories(dir_ / "qst.ini");
  EXPECT_FALSE(WriteFileAtomically(Path("qst.ini"), "x").ok());
  EXPECT_TRUE(fs::is_directory(dir_ / "qst.ini"));
  // Only the folder is there, so the failed write left no temporary file behind.
  EXPECT_EQ(FileCount(), 1);
}

}  // namespace
}  // namespace qs
