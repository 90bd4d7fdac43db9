// The picture reader: the shipped BMP and JPEG files decode to RGBA; anything else, and
// any header declaring a huge picture, is refused with a message naming the file and
// the reason, before a decoder sees it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/image_loader.h"
#include "platform/picture_size.h"

namespace qs {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts a big-endian 16- or 32-bit value into bytes at `at`.
void PutBig(std::string& bytes, size_t at, uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xFF);
}

TEST(ImageLoader, ShippedPicturesDecodeToRgbaOfTheSizeTheirHeadersDeclare) {
  struct Case {
    const char* name;
    const char* format;
  };
  for (const Case& c : {Case{"MDL/font.bmp", "BMP"}, Case{"MDL/wall1.jpg", "JPG"}, Case{"MDL/ui/box_main.bmp", "BMP"},
                        Case{"MDL/panel1.jpg", "JPG"}, Case{"icons/hicolor/16x16/apps/quarrystep.png", "PNG"}}) {
    const std::string path = std::string(QS_DATA_DIR) + "/" + c.name;
    const platform::ImageLoadResult loaded = platform::LoadImageFile(path);
    ASSERT_TRUE(loaded.image) << c.name << ": " << loaded.error;
    EXPECT_EQ(loaded.image->pixels.size(), static_cast<size_t>(loaded.image->width) * loaded.image->height * 4)
        << c.name;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    ASSERT_NE(file, nullptr) << c.name;
    const auto size = platform::ReadPictureSize(file, c.format);
    EXPECT_EQ(SDL_RWtell(file), 0) << c.name << ": the header reader did not seek back";
    SDL_RWclose(file);
    ASSERT_TRUE(size) << c.name;
    EXPECT_EQ(size->width, loaded.image->width) << c.name;
    EXPECT_EQ(size->height, loaded.image->height) << c.name;
  }
}

TEST(ImageLoader, OtherContentIsRefusedWithFileAndReason) {
  const std::string jpeg = ReadBytes(std::string(QS_DATA_DIR) + "/MDL/wall1.jpg");
  ASSERT_GT(jpeg.size(), 100u);
  // The same JPEG declaring 65000 x 65000 in its start of frame.
  std::string huge_jpeg = jpeg;
  const size_t frame = huge_jpeg.find("\xFF\xC0");
  ASSERT_NE(frame, std::string::npos);
  PutBig(huge_jpeg, frame + 5, 65000, 2);
  PutBig(huge_jpeg, frame + 7, 65000, 2);
  std::string huge_png = ReadBytes(std::string(QS_DATA_DIR) + "/icons/hicolor/16x16/apps/quarrystep.png");
  ASSERT_GT(huge_png.size(), 24u);
  PutBig(huge_png, 16, 100000, 4);
  PutBig(huge_png, 20, 100000, 4);
  // A fuzzer's find: a 1-bit BMP of 8 x 16777224 pixels in 94 bytes.
  std::string tall_bmp("BM\x5e\0\0\0\0\0\0\0\x3e\0\0\0\x28\0\0\0\x08\0\0\0\x08\0\0\x01\0\0\x01\0", 30);
  tall_bmp.resize(94, '\0');
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const std::vector<Case> cases = {
      // SDL2_image would decode these if asked; the game never ships them.
      {"svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"></svg>",
       "Not a BMP, JPEG or PNG picture"},
      {"malformed svg (leaked inside SDL2_image)", std::string("\x02<svg\x00", 6), "Not a BMP, JPEG or PNG picture"},
      {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", "Not a BMP, JPEG or PNG picture"},
      {"empty", "", ""},
      {"jpeg of 65000 x 65000", huge_jpeg, "too large: 65000 x 65000 pixels"},
      {"png of 100000 x 100000", huge_png, "too large: 100000 x 100000 pixels"},
      {"bmp of 8 x 16777224", tall_bmp, "too large: 8 x 16777224 pixels"},
      // A known format cut short is refused by its decoder.
      {"truncated jpeg", jpeg.substr(0, 64), ""},
  };
  for (const Case& c : cases) {
    const platform::ImageLoadResult loaded = platform::LoadImageBytes(c.bytes.data(), c.bytes.size(), "Skins/x.jpg");
    EXPECT_FALSE(loaded.image) << c.what;
    EXPECT_NE(loaded.error.find("Skins/x.jpg"), std::string::npos) << c.what << ": " << loaded.error;
    EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << c.what << ": " << loaded.error;
  }
}

}  // namespace
}  // namespace qs
