// The width and height a BMP, JPEG or PNG file declares in its header.
#include "platform/picture_size.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace qs::platform {

namespace {

bool ReadBytes(SDL_RWops* source, uint8_t* out, size_t count) { return SDL_RWread(source, out, 1, count) == count; }

uint32_t Little(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

uint32_t Big(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

std::optional<PictureSize> BmpSize(SDL_RWops* source) {
  uint8_t h[26];
  if (!ReadBytes(source, h, sizeof h)) return std::nullopt;
  if (Little(h + 14, 4) == 12) {  // OS/2 header: 16-bit sizes
    return PictureSize{Little(h + 18, 2), Little(h + 20, 2)};
  }
  // The height is negative for pictures stored top row first.
  const auto height = static_cast<int32_t>(Little(h + 22, 4));
  return PictureSize{static_cast<int32_t>(Little(h + 18, 4)), std::llabs(static_cast<long long>(height))};
}

std::optional<PictureSize> PngSize(SDL_RWops* source) {
  uint8_t h[24];
  if (!ReadBytes(source, h, sizeof h)) return std::nullopt;
  return PictureSize{Big(h + 16, 4), Big(h + 20, 4)};
}

// Walks the markers up to the first start of frame, which holds the size.
std::optional<PictureSize> JpegSize(SDL_RWops* source) {
  uint8_t b[2];
  if (!ReadBytes(source, b, 2) || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  for (;;) {
    uint8_t marker = 0;
    do {  // a marker is one or more 0xFF, then its code
      if (!ReadBytes(source, &marker, 1)) return std::nullopt;
    } while (marker != 0xFF);
    do {
      if (!ReadBytes(source, &marker, 1)) return std::nullopt;
    } while (marker == 0xFF);
    if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan before any frame
    if (!ReadBytes(source, b, 2)) return std::nullopt;
    const uint32_t length = Big(b, 2);
    if (length < 2) return std::nullopt;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      uint8_t f[5];
      if (!ReadBytes(source, f, sizeof f)) return std::nullopt;
      return PictureSize{Big(f + 3, 2), Big(f + 1, 2)};
    }
    if (SDL_RWseek(source, length - 2, RW_SEEK_CUR) < 0) return std::nullopt;
  }
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(SDL_RWops* source, const char* format) {
  const Sint64 start = SDL_RWtell(source);
  if (start < 0) return std::nullopt;
  std::optional<PictureSize> size;
  if (std::strcmp(format, "BMP") == 0) size = BmpSize(source);
  if (std::strcmp(format, "PNG") == 0) size = PngSize(source);
  if (std::strcmp(format, "JPG") == 0) size = JpegSize(source);
  SDL_RWseek(source, start, RW_SEEK_SET);
  return size;
}

}  // namespace qs::platform
