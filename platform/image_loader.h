// Reads picture files (JPEG, BMP, PNG) with SDL2_image into plain RGBA pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qs::platform {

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

ImageLoadResult LoadImageFile(const std::string& path);

// The same decoding of a file's bytes already in memory; `name` stands for the file
// in the error text.
ImageLoadResult LoadImageBytes(const void* bytes, size_t size, const std::string& name);

}  // namespace qs::platform
