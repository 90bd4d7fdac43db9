// Writing pictures with an alpha channel as PNG through libpng (the desktop icons).
#pragma once

#include <string>

#include "image.h"

namespace assetgen {

// `alpha` has the picture's size (0..1). Throws std::runtime_error on failure.
void WritePng(const Image& image, const Map& alpha, const std::string& path);

}  // namespace assetgen
