// Reads picture files (JPEG, BMP, PNG) with SDL2_image into plain RGBA pixels.
#pragma once

#include <string>

#include "base/rgba_image.h"

namespace qs::platform {

using RgbaImage = qs::RgbaImage;
using ImageLoadResult = qs::ImageLoadResult;

// Fits ImageLoader.
ImageLoadResult LoadImageFile(const std::string& path);

}  // namespace qs::platform
