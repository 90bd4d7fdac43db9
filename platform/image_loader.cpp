// Picture decoding through SDL2_image.
#include "platform/image_loader.h"

#include "platform/picture_size.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/jpeg_whole.h"

namespace qs::platform {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The system's reason, then the path on a line of its own; the path is not named in
// the reason again.
std::string Describe(std::string reason, const std::string& path) {
  for (size_t at = reason.find(path); !path.empty() && at != std::string::npos; at = reason.find(path)) {
    reason.erase(at, path.size());
  }
  while (!reason.empty() && (reason.back() == ' ' || reason.back() == ':')) reason.pop_back();
  if (reason.empty()) reason = "The picture cannot be read";
  return reason + "\n" + path;
}

struct RWopsCloser {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RWopsPtr = std::unique_ptr<SDL_RWops, RWopsCloser>;

// The game's pictures are BMP and JPEG; PNG is read too. Other formats SDL2_image
// knows are refused by their content before any decoder sees them: its SVG reader,
// for one, leaks memory on every malformed file.
const char* KnownFormat(SDL_RWops* source) {
  if (IMG_isJPG(source)) return "JPG";
  if (IMG_isBMP(source)) return "BMP";
  if (IMG_isPNG(source)) return "PNG";
  return nullptr;
}

// A damaged header may declare millions of rows that the decoder would allocate and
// clear before finding the file too short.
bool TooLarge(const PictureSize& size) {
  return size.width > kMaxPicturePixels || size.height > kMaxPicturePixels ||
         size.width * size.height > kMaxPicturePixels;
}

// Decodes from `opened` (closed here) and converts to RGBA.
ImageLoadResult Decode(SDL_RWops* opened, const std::string& path) {
  ImageLoadResult result;
  RWopsPtr source(opened);
  if (!source) {
    result.error = Describe(SDL_GetError(), path);
    return result;
  }
  const char* format = KnownFormat(source.get());
  if (!format) {
    result.error = Describe("Not a BMP, JPEG or PNG picture", path);
    return result;
  }
  if (const auto size = ReadPictureSize(source.get(), format); size && TooLarge(*size)) {
    result.error = Describe("The picture is too large: " + std::to_string(size->width) + " x " +
                                std::to_string(size->height) + " pixels",
                            path);
    return result;
  }
  SurfacePtr loaded(IMG_LoadTyped_RW(source.release(), 1, format));
  if (!loaded) {
    result.error = Describe(IMG_GetError(), path);
    return result;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    result.error = Describe(SDL_GetError(), path);
    return result;
  }
  RgbaImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
  const size_t row_bytes = static_cast<size_t>(image.width) * 4;
  if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.pixels.data() + y * row_bytes, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                row_bytes);
  }
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  result.image = std::move(image);
  return result;
}

}  // namespace

ImageLoadResult LoadImageFile(const std::string& path) {
  ImageLoadResult result;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    const int error = errno;
    result.error = Describe(error == ENOENT ? "File not found" : std::strerror(error), path);
    return result;
  }
  std::vector<char> bytes;
  char chunk[1 << 16];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  const int error = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (error != 0) {
    result.error = Describe(std::strerror(error), path);
    return result;
  }
  return LoadImageBytes(bytes.data(), bytes.size(), path);
}

ImageLoadResult LoadImageBytes(const void* bytes, size_t size, const std::string& name) {
  if (!JpegIsWhole(static_cast<const uint8_t*>(bytes), size)) {
    ImageLoadResult result;
    result.error = Describe("Premature end of JPEG file", name);
    return result;
  }
  return Decode(SDL_RWFromConstMem(bytes, static_cast<int>(size)), name);
}

}  // namespace qs::platform
