// Light pictures: glow.jpg, the soft warm halo drawn additively above each lantern
// (black outside, so it adds nothing there), and lampglow.jpg, the lantern's skin: four
// quarters holding the lit glass, dark iron, the sandstone plinth and the bronze roof.
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "assetgen.h"
#include "image_io.h"
#include "noise.h"
#include "patterns.h"

namespace assetgen {
namespace {

Image Glow() {
  const int n = 256;
  Image image(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
      float r = std::sqrt(dx * dx + dy * dy) * 2.0f;  // 0 centre, 1 at the edge midpoints
      float core = std::exp(-r * r * 18.0f);
      float halo = std::exp(-r * r * 4.5f) * 0.55f;
      float fade = 1.0f - SmoothStep(0.7f, 0.98f, r);
      Rgb c = Hex(0xFFF2C8) * core + Hex(0xFF9A38) * halo;
      image.At(x, y) = glm::clamp(c * fade, 0.0f, 1.0f);
    }
  return image;
}

Image LanternSkin() {
  const int n = 256, q = 128;
  Image image(n, n);
  Map height(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
      int lx = x % q, ly = y % q;
      Rgb c;
      float h = 0.0f;
      if (x < q && y < q) {
        // Lit glass: bright flame glow in the middle of the pane, a thin iron cross.
        float dx = (lx - 64.0f) / 64.0f, dy = (ly - 70.0f) / 64.0f;
        float glow = std::exp(-(dx * dx * 2.5f + dy * dy * 1.6f) * 1.8f);
        c = Mix(Hex(0xE07820), Hex(0xFFF0B0), glow);
        c *= 0.92f + 0.08f * Fbm(u, v, 16, 3, 1u);
        bool bar = std::abs(lx - 64) < 3 || lx < 5 || lx > 122 || ly < 5 || ly > 122;
        if (bar) c = Hex(0x2A2420);
        h = bar ? 3.0f : 0.0f;
      } else if (y < q) {
        float rust = SmoothStep(0.55f, 0.8f, Fbm(u, v, 8, 4, 2u));
        c = Mix(Hex(0x2C2D31), Hex(0x45464C), Fbm(u, v, 16, 5, 3u));
        c = Mix(c, Hex(0x6A3C22), rust * 0.6f);
        h = 2.0f * Fbm(u, v, 32, 3, 4u);
      } else if (x < q) {
        BrickSample b = Bricks(u, v, 8, 2);
        float strata = Fbm(u * 0.5f, v * 3.0f, 2, 5, 5u);
        c = Mix(Hex(0xD2B27E), Hex(0x9C7A4C), strata);
        if (b.edge * n < 2.0f) c *= 0.55f;
        h = 4.0f * SmoothStep(0.0f, 6.0f, b.edge * n);
      } else {
        float patina = SmoothStep(0.45f, 0.75f, Fbm(u, v, 8, 5, 6u));
        c = Mix(Hex(0x8A5A2E), Hex(0x4F8C78), patina * 0.8f);
        c *= 0.8f + 0.3f * Fbm(u, v, 32, 3, 7u);
        h = 2.0f * patina;
      }
      image.At(x, y) = c;
      height.At(x, y) = h;
    }
  ApplyRelief(image, height, 0.8f, false, 0.55f);
  return image;
}

}  // namespace

void GenerateLightTextures(const Output& out) {
  WriteJpeg(Glow(), out.Path("MDL/glow.jpg"));
  WriteJpeg(LanternSkin(), out.Path("MDL/lampglow.jpg"));
}

}  // namespace assetgen
