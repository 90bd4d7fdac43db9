// Laying brush strokes with wrap-around, soft edges and a slight lightness streak.
#include "painterly.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "patterns.h"

namespace assetgen {

// All random values are drawn from one seeded generator in a fixed order, so a given seed always
// gives the same strokes; adding or reordering a draw changes every later stroke.
void PaintStrokes(Image& image, const std::function<Rgb(float, float)>& colour_at, const StrokeStyle& style) {
  Random rng(style.seed);
  const int w = image.width, h = image.height;
  for (int k = 0; k < style.count; ++k) {
    glm::vec2 centre(rng.Range(0.0f, float(w)), rng.Range(0.0f, float(h)));
    float length = rng.Range(style.min_length, style.max_length);
    float half_width = 0.5f * rng.Range(style.min_width, style.max_width);
    float angle = style.angle + rng.Range(-style.angle_jitter, style.angle_jitter);
    glm::vec2 dir(std::cos(angle), std::sin(angle));
    glm::vec2 a = centre - dir * (length * 0.5f), b = centre + dir * (length * 0.5f);
    // Colour is sampled once at the centre, so the whole stroke is one colour.
    Rgb colour = colour_at(centre.x, centre.y);
    float lift = rng.Range(-0.09f, 0.09f);
    // lift scales brightness by up to ±9% and each channel gets an offset of up to ±0.03 before
    // clamping to 0..1.
    colour = glm::clamp(colour * (1.0f + lift) + Rgb(rng.Range(-0.03f, 0.03f), rng.Range(-0.03f, 0.03f), rng.Range(-0.03f, 0.03f)), 0.0f, 1.0f);
    // The box is padded by half the width plus one pixel so the soft edge, reaching d = 1, fits
    // inside it.
    int x0 = int(std::floor(std::min(a.x, b.x) - half_width - 1)), x1 = int(std::ceil(std::max(a.x, b.x) + half_width + 1));
    int y0 = int(std::floor(std::min(a.y, b.y) - half_width - 1)), y1 = int(std::ceil(std::max(a.y, b.y) + half_width + 1));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
        float d = SdSegment(p, a, b, half_width);
        if (d > 1.0f) continue;
        // Coverage is full where d ≤ -0.5, falls linearly to zero at d = 0.5, and is then scaled
        // by opacity.
        float cover = Clamp01(0.5f - d) * style.opacity;
        // Bristle streaks along the stroke.
        float across = glm::dot(p - a, glm::vec2(-dir.y, dir.x));
        // across is the signed distance perpendicular to the stroke; the sine turns it into
        // stripes, and k shifts their phase per stroke.
        float bristle = 0.85f + 0.15f * std::sin(across * 3.1f + float(k));
        // Pixels past an edge land on the opposite side, so strokes wrap seamlessly.
        int wx = ((x % w) + w) % w, wy = ((y % h) + h) % h;
        image.Blend(wx, wy, colour * bristle, cover);
      }
  }
}

}  // namespace assetgen
