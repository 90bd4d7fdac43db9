// Fuzzes the pictures the game reads (JPEG textures and window pictures, the BMP font)
// through its own loader and on into the mipmap chain made for every texture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "platform/image_loader.h"
#include "scene/gl/mipmap_levels.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const qs::platform::ImageLoadResult loaded = qs::platform::LoadImageBytes(data, size, "fuzz.jpg");
  if (!loaded.image) {
    qs::fuzz::Expect(!loaded.error.empty(), "a refused picture without a reason");
    return 0;
  }
  const qs::platform::RgbaImage& image = *loaded.image;
  qs::fuzz::Expect(image.width > 0 && image.height > 0, "a picture without pixels");
  qs::fuzz::Expect(image.pixels.size() == static_cast<size_t>(image.width) * image.height * 4, "pixels missing");
  // The chain's code is the same for every size; large pictures (the loader takes up to
  // 2048 x 2048) would only spend the run halving pixels, so they stop at the loader.
  constexpr size_t kMostChainPixels = 256 * 256;
  if (static_cast<size_t>(image.width) * image.height > kMostChainPixels) return 0;
  const auto levels = qs::scene::gl::MipmapLevels(image);
  if (!levels.empty()) {
    qs::fuzz::Expect(levels.back().width == 1 && levels.back().height == 1, "the mipmap chain stops early");
  }
  return 0;
}
