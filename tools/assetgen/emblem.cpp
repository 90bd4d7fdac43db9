// The emblem as distance functions: ring, sun, blocks, worker, crate.
#include "emblem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "patterns.h"

namespace assetgen {

EmblemSample SampleEmblem(glm::vec2 p, float pixel) {
  // The ring is a band 12 units wide centred on radius 86, so it covers radii 80 to 92.
  float ring = std::fabs(glm::length(p) - 86.0f) - 6.0f;
  float steps = 1e9f;
  for (int k = 0; k < 3; ++k) {  // three quarry blocks rising to the right
    // For k = 0, 1, 2 the tops are at 56, 28 and 0, all with their bottoms at 72. They are 36
    // units wide, centred at x = -40, 2 and 44.
    float top = 56.0f - float(k) * 28.0f;
    steps = std::min(steps, SdBox(p, glm::vec2(-40.0f + 42.0f * float(k), (top + 72.0f) * 0.5f),
                                  glm::vec2(18.0f, (72.0f - top) * 0.5f), 2.5f));
  }
  // The blocks are clipped to radius 79, just inside the ring's inner edge at 80.
  steps = std::max(steps, glm::length(p) - 79.0f);
  const glm::vec2 crate_centre(44.0f, -22.5f);
  float crate = SdBox(p, crate_centre, glm::vec2(17.0f), 2.0f);
  float crate_lines = std::min({std::fabs(SdBox(p, crate_centre, glm::vec2(12.0f))) - 1.6f,
                                std::fabs((p.x - crate_centre.x) + (p.y - crate_centre.y)) / 1.414f - 1.8f});
  float worker = std::min({SdCircle(p, glm::vec2(-40.0f, 18.0f), 6.5f),
                           SdBox(p, glm::vec2(-40.0f, 40.0f), glm::vec2(6.0f, 12.0f), 3.0f),
                           SdSegment(p, glm::vec2(-35.0f, 33.0f), glm::vec2(-22.0f, 26.0f), 2.5f)});
  float sun = SdCircle(p, glm::vec2(-36.0f, -36.0f), 17.0f);
  EmblemSample s{0.0f, 0.0f};
  auto shape = [&](float d, float r) {
    // Coverage is 1 at half a pixel inside an edge, 0 at half a pixel outside it, and 0.5 on the
    // edge itself.
    float a = Clamp01(0.5f - d / pixel);
    if (a > 0.0f) {
      s.cover = std::max(s.cover, a);
      // Overlapping shapes keep the largest values. Each shape's height is its base r, scaled by
      // coverage, plus up to 3 more over its first 3 units inside.
      s.raise = std::max(s.raise, r * a + 3.0f * SmoothStep(0.0f, 3.0f, -d));
    }
  };
  shape(ring, 6.0f);
  shape(sun, 2.0f);
  shape(steps, 4.0f);
  shape(worker, 7.0f);
  shape(crate, 8.0f);
  if (crate < 0.0f && crate_lines < 0.0f) {  // the crate's boards show as grooves
    s.raise -= 3.0f;
    s.cover *= 0.45f;
  }
  return s;
}

Map EmblemMask(int diameter) {
  Map mask(diameter, diameter);
  // 184 units is the ring's outer diameter (2 × 92), so the ring touches the mask's edges.
  const float units_per_pixel = 184.0f / float(diameter);
  for (int y = 0; y < diameter; ++y)
    for (int x = 0; x < diameter; ++x) {
      glm::vec2 p((x + 0.5f - diameter * 0.5f) * units_per_pixel, (y + 0.5f - diameter * 0.5f) * units_per_pixel);
      mask.At(x, y) = SampleEmblem(p, units_per_pixel).cover;
    }
  return mask;
}

}  // namespace assetgen
