// The width and height a BMP, JPEG or PNG file declares in its header, read before
// decoding so that a damaged header cannot make the decoder allocate gigabytes.
#pragma once

#include <SDL.h>

#include <optional>

namespace qs::platform {

struct PictureSize {
  long long width = 0;
  long long height = 0;
};

// Reads the header of `source` (format "BMP", "JPG" or "PNG") and seeks back to where
// it started. Nothing when the header is cut short or not understood: the decoder then
// gives its own reason.
std::optional<PictureSize> ReadPictureSize(SDL_RWops* source, const char* format);

// The largest picture the game decodes: 4 megapixels (16 MB as RGBA). Its own
// pictures are at most 559 × 499.
constexpr long long kMaxPicturePixels = 2048LL * 2048LL;

}  // namespace qs::platform
