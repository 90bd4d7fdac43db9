// Writing finished pictures: JPEG through libjpeg at a fixed quality, and 24-bit
// uncompressed BMP by our own code. Both throw std::runtime_error on failure.
#pragma once

#include <string>

#include "image.h"

namespace assetgen {

inline constexpr int kJpegQuality = 92;

void WriteJpeg(const Image& image, const std::string& path, int quality = kJpegQuality);
void WriteBmp(const Image& image, const std::string& path);

}  // namespace assetgen
