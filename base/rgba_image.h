// Decoded pictures as plain RGBA pixels, and the loader through which a layer that
// must not know how pictures are decoded (the 3D renderer) is handed them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qs {

// Rows run from the top of the picture; four bytes per pixel, R G B A.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

struct ImageLoadResult {
  std::optional<RgbaImage> image;
  std::string error;  // names the file and the reason; empty when image is set
};

// Reads the picture file at a path.
using ImageLoader = std::function<ImageLoadResult(const std::string& path)>;

}  // namespace qs
