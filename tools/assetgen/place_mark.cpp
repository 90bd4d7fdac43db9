// place.png: the mark laid over a place's floor tile so that a place reads at a glance
// on any floor: a glowing red ring edged in dark red over a red wash, with alpha, so
// the tile's own colours still show through.
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "assetgen.h"
#include "png_writer.h"

namespace assetgen {
namespace {

constexpr int kMarkSize = 128;
constexpr float kRingRadius = 0.68f;  // of the half width
constexpr float kRingHalf = 0.15f;    // half the ring's thickness
constexpr float kSoft = 0.035f;       // antialiasing width

// Colour `top` with coverage `a` over (colour, alpha).
void Over(Rgb& colour, float& alpha, Rgb top, float a) {
  const float out = a + alpha * (1.0f - a);
  if (out <= 0.0f) return;
  colour = (top * a + colour * alpha * (1.0f - a)) / out;
  alpha = out;
}

}  // namespace

void GeneratePlaceMark(const Output& out) {
  const int n = kMarkSize;
  Image image(n, n);
  Map alpha(n, n);
  const float half = float(n) / 2.0f;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float off = std::fabs(r - kRingRadius);
      // A red wash: stronger inside the ring, fading toward the tile's edge outside it.
      const float edge = std::max(std::fabs(dx), std::fabs(dy));
      Rgb c = Hex(0xC81414);
      float a = r < kRingRadius ? 0.6f : 0.5f * (1.0f - SmoothStep(0.85f, 1.0f, edge));
      // A soft glow on both sides of the ring.
      Over(c, a, Hex(0xFF3A1E), 0.45f * std::exp(-(off / 0.2f) * (off / 0.2f)));
      // Dark red edging, then the ring with a hot core.
      Over(c, a, Hex(0x3C0404), 0.9f * (1.0f - SmoothStep(kRingHalf + 0.06f, kRingHalf + 0.06f + kSoft, off)));
      const float ring = 1.0f - SmoothStep(kRingHalf - kSoft, kRingHalf, off);
      const float core = 1.0f - SmoothStep(0.0f, kRingHalf, off);
      Over(c, a, Mix(Hex(0xFF2A14), Hex(0xFFC49A), core * core), ring);
      image.At(x, y) = c;
      alpha.At(x, y) = a;
    }
  }
  WritePng(image, alpha, out.Path("MDL/place.png"));
}

}  // namespace assetgen
