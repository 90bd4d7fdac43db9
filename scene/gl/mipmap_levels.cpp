// Box-filtered halving of RGBA pictures.
#include "scene/gl/mipmap_levels.h"

#include <algorithm>
#include <cstddef>

namespace qs::scene::gl {

RgbaImage HalvedImage(const RgbaImage& image) {
  RgbaImage half;
  // Sizes halve with rounding down but never reach 0: 5 x 3 gives 2 x 1, and 1 x 7 gives 1 x 3.
  half.width = std::max(1, image.width / 2);
  half.height = std::max(1, image.height / 2);
  half.pixels.resize(static_cast<size_t>(half.width) * half.height * 4);
  auto at = [&](int x, int y, int channel) -> unsigned {
    // Clamping repeats the last column or row where the 2 x 2 block runs past the edge. In a
    // picture 1 pixel wide, x = 1 reads column 0.
    x = std::min(x, image.width - 1);
    y = std::min(y, image.height - 1);
    return image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + channel];
  };
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      uint8_t* out = &half.pixels[(static_cast<size_t>(y) * half.width + x) * 4];
      for (int c = 0; c < 4; ++c) {
        const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                             at(2 * x + 1, 2 * y + 1, c);
        // Adding 2 rounds the mean to nearest: a sum of 6 gives 2, and a sum of 5 gives 1.
        out[c] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

std::vector<RgbaImage> MipmapLevels(const RgbaImage& image) {
  std::vector<RgbaImage> levels;
  const RgbaImage* previous = &image;
  // An 8 x 2 picture gives 4 x 1, 2 x 1 and 1 x 1, then the loop stops.
  while (previous->width > 1 || previous->height > 1) {
    levels.push_back(HalvedImage(*previous));
    // Re-pointed after each push_back because the vector may move its elements when it grows.
    previous = &levels.back();
  }
  return levels;
}

}  // namespace qs::scene::gl
