// The desktop icon at the hicolor sizes: the game's emblem in gold relief on a rounded
// tile of dusk-blue stone, drawn four times larger and scaled down for smooth edges.
#include <glm/geometric.hpp>

#include <algorithm>
#include <filesystem>
#include <string>

#include "assetgen.h"
#include "emblem.h"
#include "png_writer.h"

namespace assetgen {

namespace {

constexpr int kOversample = 4;

// Signed distance to a square of half-size `half` with corners rounded by `radius`.
float SdRoundedSquare(glm::vec2 p, float half, float radius) {
  glm::vec2 q = glm::abs(p) - glm::vec2(half - radius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

void DrawIcon(int size, Image& image, Map& alpha) {
  const int big = size * kOversample;
  Image picture(big, big);
  Map cover(big, big), height(big, big);
  const float centre = big / 2.0f;
  const float half = big * 0.47f;
  // Emblem units: outer ring radius 92, drawn to 80 % of the tile.
  const float units_per_pixel = 92.0f / (half * 0.84f);
  for (int y = 0; y < big; ++y)
    for (int x = 0; x < big; ++x) {
      const glm::vec2 p(x + 0.5f - centre, y + 0.5f - centre);
      const float tile = Clamp01(0.5f - SdRoundedSquare(p, half, big * 0.12f));
      const EmblemSample e = SampleEmblem(p * units_per_pixel, units_per_pixel);
      const float t = float(y) / float(big);
      const Rgb stone = Mix(Hex(0x3A4A6E), Hex(0x1C2236), t);
      const Rgb gold = Mix(Hex(0xFFF0B8), Hex(0xF0A830), t);
      picture.At(x, y) = Mix(stone, gold, e.cover);
      height.At(x, y) = e.raise * e.cover;
      cover.At(x, y) = tile;
    }
  ApplyRelief(picture, height, 0.6f, false, 0.7f);
  image = Downsample(picture, kOversample);
  alpha = Map(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float sum = 0.0f;
      for (int j = 0; j < kOversample; ++j)
        for (int i = 0; i < kOversample; ++i) sum += cover.At(x * kOversample + i, y * kOversample + j);
      alpha.At(x, y) = sum / float(kOversample * kOversample);
    }
}

}  // namespace

void GenerateIcons(const Output& out) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string dir = "icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::filesystem::create_directories(out.Path(dir));
    Image image;
    Map alpha;
    DrawIcon(size, image, alpha);
    WritePng(image, alpha, out.Path(dir + "/quarrystep.png"));
  }
}

}  // namespace assetgen
