// The picture reader: the shipped BMP and JPEG files decode to RGBA; anything else is
// refused with a message naming the file and the reason, before a decoder sees it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image_loader.h"

namespace qs {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImageLoader, ShippedPicturesDecodeToRgba) {
  for (const char* name : {"MDL/font.bmp", "MDL/wall1.jpg", "icons/hicolor/16x16/apps/quarrystep.png"}) {
    const platform::ImageLoadResult loaded = platform::LoadImageFile(std::string(QS_DATA_DIR) + "/" + name);
    ASSERT_TRUE(loaded.image) << name << ": " << loaded.error;
    EXPECT_GT(loaded.image->width, 0) << name;
    EXPECT_EQ(loaded.image->pixels.size(), static_cast<size_t>(loaded.image->width) * loaded.image->height * 4)
        << name;
  }
}

TEST(ImageLoader, OtherContentIsRefusedWithFileAndReason) {
  const std::string jpeg = ReadBytes(std::string(QS_DATA_DIR) + "/MDL/wall1.jpg");
  ASSERT_GT(jpeg.size(), 100u);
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
