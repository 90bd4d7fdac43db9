// Pictures that exist but can't be decoded are refused with the system's reason and the
// path, named once, however they are damaged; whole pictures load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/image_loader.h"
#include "tests/support/read_all.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using testing::ReadAll;

// Counts every place `part` occurs in `text`, overlapping ones included, because each search
// restarts one character past the previous hit; for example "aaa" holds "aa" twice. The test uses
// it to prove that an error names the path exactly once.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PictureFiles, DamagedPicturesAreRefusedWithReasonAndPathOnce) {
  const fs::path data = QS_DATA_DIR;
  const fs::path dir = fs::temp_directory_path() / "qs_picture_files_test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Each case names the copy to write, the data file it starts from, how its bytes are damaged,
  // and whether the loader must still produce an image from the result.
  struct Case {
    const char* name;
    const char* source;
    std::function<void(std::string&)> damage;
    bool loads;
  };
  const Case cases[] = {
      {"whole.jpg", "MDL/panel1.jpg", [](std::string&) {}, true},
      {"whole.bmp", "MDL/font.bmp", [](std::string&) {}, true},
      {"cut_in_picture_data.jpg", "MDL/panel1.jpg", [](std::string& b) { b.resize(b.size() / 2); }, false},
      {"cut_before_its_last_bytes.jpg", "MDL/panel1.jpg", [](std::string& b) { b.resize(b.size() - 2); }, false},
      {"cut_in_header.jpg", "MDL/panel1.jpg", [](std::string& b) { b.resize(100); }, false},
      {"cut_in_header.bmp", "MDL/font.bmp", [](std::string& b) { b.resize(20); }, false},
      {"empty.jpg", "MDL/panel1.jpg", [](std::string& b) { b.clear(); }, false},
      {"text.jpg", "MDL/panel1.jpg", [](std::string& b) { b = "not a picture at all"; }, false},
  };
  for (const Case& c : cases) {
    std::string bytes = ReadAll(data / c.source);
    // The source must be read before damaging it; if it came back empty, every damaged case would
    // be refused for that reason alone and prove nothing.
    ASSERT_FALSE(bytes.empty()) << c.source;
    c.damage(bytes);
    const fs::path path = dir / c.name;
    std::ofstream(path, std::ios::binary) << bytes;
    const platform::ImageLoadResult result = platform::LoadImageFile(path.string());
    EXPECT_EQ(result.image.has_value(), c.loads) << c.name << ": " << result.error;
    if (c.loads) continue;
    const std::string p = path.string();
    EXPECT_EQ(Count(result.error, p), 1u) << c.name << ": " << result.error;
    // A refusal must be a reason line, a newline, then the path alone. The text before the first
    // newline must be non-empty, and everything after it must equal the path, as in the "File not
    // found" message checked below.
    const size_t line_end = result.error.find('\n');
    ASSERT_NE(line_end, std::string::npos) << c.name << ": " << result.error;
    EXPECT_GT(line_end, 0u) << c.name << ": no reason in " << result.error;
    EXPECT_EQ(result.error.substr(line_end + 1), p) << c.name;
  }
  // A path that does not exist gets a fixed reason in the same two-line shape.
  const platform::ImageLoadResult missing = platform::LoadImageFile((dir / "missing.jpg").string());
  EXPECT_EQ(missing.error, "File not found\n" + (dir / "missing.jpg").string());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qs
