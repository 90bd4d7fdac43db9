// Reads picture files (JPEG, BMP, PNG) with SDL2_image into plain RGBA pixels.
#pragma once

#include <cstddef>
#include <string>

#include "base/rgba_image.h"

namespace qs::platform {

using RgbaImage = qs::RgbaImage;
using ImageLoadResult = qs::ImageLoadResult;

// Fits ImageLoader.
ImageLoadResult LoadImageFile(const std::string& path);

// The same decoding of a file's bytes already in memory; `name` stands for the file
// in the error text.
ImageLoadResult LoadImageBytes(const void* bytes, size_t size, const std::string& name);

}  // namespace qs::platform
