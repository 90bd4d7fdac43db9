// The generated data files: every picture, font and model the game reads is present,
// has the size its window, control or font layout needs, and the models load with the
// animations and proportions the scene expects.
#include "scene/md2_model.h"
#include "tests/support/read_all.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace qs {
namespace {

// This is the root folder of the generated data files; every asset path below is joined to it with
// '/'.
const std::string kData = QS_DATA_DIR;

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

using testing::ReadAll;

// Reading through unsigned char keeps bytes 0x80 to 0xFF as 128 to 255 rather than negative
// values, which the marker comparisons and shifts rely on.
unsigned Byte(const std::string& b, size_t i) { return static_cast<unsigned char>(b[i]); }

// Size from the first start-of-frame marker of a JPEG file.
std::optional<Size> JpegSize(const std::string& b) {
  // A JPEG starts with FF D8. After that each segment is FF, a marker byte, and a big-endian
  // length that counts its own two bytes, so the next segment starts 2 + length bytes on.
  if (b.size() < 4 || Byte(b, 0) != 0xFF || Byte(b, 1) != 0xD8) return std::nullopt;
  size_t i = 2;
  // The bound keeps bytes up to i + 8 readable, which is the furthest the start-of-frame fields
  // reach.
  while (i + 9 < b.size()) {
    // A byte other than 0xFF where a segment should start ends the search with no size.
    if (Byte(b, i) != 0xFF) return std::nullopt;
    unsigned marker = Byte(b, i + 1);
    size_t length = Byte(b, i + 2) << 8 | Byte(b, i + 3);
    // Markers C0 to CF are the start-of-frame kinds, except C4 (Huffman tables), C8 (reserved) and
    // CC (arithmetic conditioning).
    bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    // After the length come the precision byte, then the height at i + 5 and i + 6, then the width
    // at i + 7 and i + 8. Size takes the width first.
    if (sof) return Size{int(Byte(b, i + 7) << 8 | Byte(b, i + 8)), int(Byte(b, i + 5) << 8 | Byte(b, i + 6))};
    i += 2 + length;
  }
  return std::nullopt;
}

uint32_t Le32(const std::string& b, size_t i) {
  // The top byte is widened to uint32_t before shifting, so a byte of 255 moved left by 24 does
  // not overflow int.
  return Byte(b, i) | Byte(b, i + 1) << 8 | Byte(b, i + 2) << 16 | uint32_t(Byte(b, i + 3)) << 24;
}

// Size of an uncompressed 24-bit BMP whose pixel data is all there.
std::optional<Size> Bmp24Size(const std::string& b) {
  // The 54 bytes are a 14-byte file header plus a 40-byte info header.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  // The width is read at offset 18 and the height at 22. A negative height marks rows stored top
  // row first, so its absolute value is the size.
  int w = int(Le32(b, 18)), h = int(Le32(b, 22));
  unsigned bits = Byte(b, 28) | Byte(b, 29) << 8;
  // Bits per pixel sit at offset 28, and the compression field at offset 30 must be 0, meaning
  // uncompressed.
  if (bits != 24 || Le32(b, 30) != 0 || w <= 0 || h == 0) return std::nullopt;
  // Each row is padded to a multiple of 4 bytes. For example, a width of 71 gives 213 bytes, which
  // pads to 216.
  size_t row = (size_t(w) * 3 + 3) & ~size_t(3);
  // The pixel data offset is stored at byte 10, and the file must hold a full row for every line
  // after it.
  if (b.size() < Le32(b, 10) + row * size_t(h < 0 ? -h : h)) return std::nullopt;
  return Size{w, h < 0 ? -h : h};
}

struct PictureCase {
  std::string file;
  Size size;
};

TEST(Assets, WindowAndFontPicturesHaveTheirLayoutSizes) {
  const PictureCase cases[] = {
      {"MDL/panel1.jpg", {559, 499}}, {"MDL/panel2.jpg", {306, 184}}, {"MDL/panel4.jpg", {306, 325}},
      {"MDL/panel5.jpg", {496, 452}},
      {"MDL/logo.jpg", {4 * 312, 2 * 302}},
  };
  for (const auto& c : cases) {
    auto size = JpegSize(ReadAll(kData + "/" + c.file));
    ASSERT_TRUE(size) << c.file << " is missing or not a JPEG";
    EXPECT_EQ(*size, c.size) << c.file;
  }
  // " " to "Z": 59 cells of 30 x 30 with 1-pixel gaps, 8 a row.
  auto font = Bmp24Size(ReadAll(kData + "/MDL/font.bmp"));
  ASSERT_TRUE(font) << "MDL/font.bmp is missing or not a 24-bit BMP";
  // Eight cells of 30 with 7 one-pixel gaps between them give 247 pixels each way. 59 cells at 8 a
  // row fill 7 full rows plus 3 cells, making 8 rows.
  EXPECT_EQ(*font, (Size{8 * 30 + 7, 8 * 30 + 7}));
}

TEST(Assets, TexturesAreSquarePowersOfTwoOfAtLeast256) {
  const char* files[] = {"box", "boxplace", "wall1", "wall2", "wall3", "wall4", "wall4top", "tile1", "tile2", "tile3",
                         "tile4", "ground", "glow", "skin", "waste", "wood", "lampglow"};
  for (const char* name : files) {
    std::string file = std::string("MDL/") + name + ".jpg";
    auto size = JpegSize(ReadAll(kData + "/" + file));
    ASSERT_TRUE(size) << file << " is missing or not a JPEG";
    EXPECT_EQ(size->width, size->height) << file;
    EXPECT_GE(size->width, 256) << file;
    // Subtracting 1 clears the lowest set bit, so w & (w - 1) is zero only for powers of two. For
    // example, 512 & 511 = 0, while 384 & 383 = 256.
    EXPECT_EQ(size->width & (size->width - 1), 0) << file;
  }
}

TEST(Assets, ControlPicturesExistInEveryLookAtTheirControlSizes) {
  const PictureCase buttons[] = {
      {"column", {71, 25}},   {"prev", {25, 25}},     {"next", {25, 25}},     {"wall", {20, 20}},
      {"box", {20, 20}},      {"worker", {20, 20}},   {"place", {20, 20}},    {"close", {86, 24}},
      {"ok", {71, 24}},       {"load", {71, 24}},     {"cancel", {71, 24}},   {"soundlow", {25, 25}},
      {"soundhigh", {25, 25}}, {"musiclow", {25, 25}}, {"musichigh", {25, 25}}, {"combo", {20, 20}},
  };
  for (const auto& b : buttons)
    for (const char* look : {"_main", "_over", "_press"}) {
      std::string file = "MDL/ui/" + b.file + look + ".bmp";
      auto size = Bmp24Size(ReadAll(kData + "/" + file));
      ASSERT_TRUE(size) << file << " is missing or not a 24-bit BMP";
      EXPECT_EQ(*size, b.size) << file;
    }
  const PictureCase singles[] = {
      {"check_on", {20, 20}}, {"check_off", {20, 20}}, {"check_grey", {24, 24}},
      {"soundbar", {160, 25}}, {"musicbar", {160, 25}},
  };
  for (const auto& s : singles) {
    std::string file = "MDL/ui/" + s.file + ".bmp";
    auto size = Bmp24Size(ReadAll(kData + "/" + file));
    ASSERT_TRUE(size) << file << " is missing or not a 24-bit BMP";
    EXPECT_EQ(*size, s.size) << file;
  }
}

struct Bounds {
  // The bounds start inverted so the first point sets both low and high. A frame with no positions
  // keeps low above high.
  glm::vec3 low{1e9f}, high{-1e9f};
};
Bounds FrameBounds(const scene::Md2Frame& f) {
  Bounds b;
  for (const glm::vec3& p : f.positions) b.low = glm::min(b.low, p), b.high = glm::max(b.high, p);
  return b;
}

TEST(Assets, WorkerModelsStandOnTheFloorWithTheirThreeAnimations) {
  for (const char* file : {"MDL/soldier.md2", "MDL/waste.md2"}) {
    auto read = scene::ReadMd2File(kData + "/" + file);
    ASSERT_TRUE(read.model) << read.error;
    for (const char* name : {"stand", "run", "jump"}) {
      const scene::Md2Animation* a = read.model->FindAnimation(name);
      ASSERT_NE(a, nullptr) << file << " has no \"" << name << "\"";
      EXPECT_GE(a->frame_count, 8) << file << " " << name;
    }
    // Drawn at scale 0.03 from height 0.8 over tiles at 0.1: feet near z = -23, about
    // 1.7 world units tall, facing +X (the nose is the part furthest forward at head height).
    Bounds stand = FrameBounds(read.model->frames[size_t(read.model->FindAnimation("stand")->first_frame)]);
    // The worker spans z from -23 to 32, which is 55 model units; at scale 0.03 that comes to
    // about 1.65 world units.
    EXPECT_NEAR(stand.low.z, -23.0f, 1.0f) << file;
    EXPECT_NEAR(stand.high.z, 32.0f, 1.5f) << file;
    // The body must be narrower along X than along Y.
    EXPECT_LT(stand.high.x - stand.low.x, stand.high.y - stand.low.y) << file << ": shoulders run along Y";
  }
}

// The room stands both on the ground with Up (0, -1, 0): "up" in these files is model -Y.
TEST(Assets, BenchAndLanternFitTheirPlacesInTheRoom) {
  auto bench = scene::ReadMd2File(kData + "/MDL/bench.md2");
  ASSERT_TRUE(bench.model) << bench.error;
  Bounds b = FrameBounds(bench.model->frames[0]);
  // Opposite extremes summing to about zero put the origin midway between the bench's top and
  // bottom.
  EXPECT_NEAR(b.low.y + b.high.y, 0.0f, 1.0f) << "origin at the vertical centre";
  EXPECT_NEAR(b.high.y - b.low.y, 34.0f, 3.0f) << "about 1.2 world units high";
  EXPECT_NEAR(b.high.x - b.low.x, 57.0f, 3.0f) << "about two world units long";

  auto lantern = scene::ReadMd2File(kData + "/MDL/lantern.md2");
  ASSERT_TRUE(lantern.model) << lantern.error;
  Bounds l = FrameBounds(lantern.model->frames[0]);
  // Since up is model -Y, the largest y (140) is the plinth's foot on the ground and the smallest
  // (-150) is the lamp's top.
  EXPECT_NEAR(l.high.y, 140.0f, 3.0f) << "plinth on the ground";
  EXPECT_NEAR(l.low.y, -150.0f, 3.0f) << "lamp top";
}

}  // namespace
}  // namespace qs
