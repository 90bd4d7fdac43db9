// The smaller pictures of a texture's mipmap chain, made on the CPU: each level is
// half the previous one (rounded down, at least 1 pixel) and each of its pixels the
// mean of the 2 x 2 pixels under it. Uploading them beside the picture spares the
// software rasteriser the shaders it would otherwise build to shrink the picture.
#pragma once

#include <vector>

#include "base/rgba_image.h"

namespace qs::scene::gl {

// The picture halved once.
RgbaImage HalvedImage(const RgbaImage& image);

// Levels 1, 2, ... down to 1 x 1 (empty for a 1 x 1 picture).
std::vector<RgbaImage> MipmapLevels(const RgbaImage& image);

}  // namespace qs::scene::gl
