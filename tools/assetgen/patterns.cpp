// Brick layout, wood grain, mask blur, supersampled drawing and distance functions.
#include "patterns.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace assetgen {

// Row comes from v, odd rows shift x by shift bricks before flooring, and edge divides distances
// inside the brick by cols or rows to get texture widths. Example: u 0.1, v 0.3, 4 rows, 8 cols: y
// 1.2, row 1 is odd, so x = 0.8 + 0.5 = 1.3, col 1, local (0.3, 0.2), edge min(0.0375, 0.05) =
// 0.0375.
BrickSample Bricks(float u, float v, int rows, int cols, float shift) {
  BrickSample s;
  float y = v * float(rows);
  s.row = int(std::floor(y));
  float x = u * float(cols) + ((s.row & 1) ? shift : 0.0f);
  int col = int(std::floor(x));
  s.local = glm::vec2(x - float(col), y - float(s.row));
  s.col = ((col % cols) + cols) % cols;
  int row = ((s.row % rows) + rows) % rows;
  s.row = row;
  float ex = std::min(s.local.x, 1.0f - s.local.x) / float(cols);
  float ey = std::min(s.local.y, 1.0f - s.local.y) / float(rows);
  s.edge = std::min(ex, ey);
  // Hashing the wrapped column and row gives a brick cut by the seam the same id on both sides.
  s.id = Hash(s.col, row, 0xB41Cu);
  return s;
}

float WoodGrain(float along, float across, uint32_t seed) {
  // Growth rings seen from the side: stretched bands, bent by low-frequency noise.
  float warp = GradientNoise(along * 1.2f, across * 0.8f, 1 << 20, seed) * 1.1f +
               GradientNoise(along * 5.0f, across * 3.0f, 1 << 20, seed + 3u) * 0.18f;
  // Twenty bands per unit across, shifted by the warp so rings bend.
  float rings = across * 20.0f + warp;
  float band = 0.5f + 0.5f * std::sin(rings * 6.2831853f);
  // Raising to 2.2 narrows the bright bands: 0.5 becomes about 0.22.
  band = std::pow(band, 2.2f);
  // Fine fibres running along the board.
  float fibre = GradientNoise(along * 3.0f, across * 90.0f, 1 << 20, seed + 5u);
  float pores = GradientNoise(along * 40.0f, across * 160.0f, 1 << 20, seed + 9u);
  // Weights sum to 0.92, and noise terms are mapped from -1..1 to 0..1 before weighting.
  return Clamp01(0.55f * band + 0.25f * (0.5f + 0.5f * fibre) + 0.12f * (0.5f + 0.5f * pores));
}

// Separable box blur, horizontal into b then vertical back into a, done twice; edges either wrap
// or clamp. Radius 0 returns a copy. Each pixel reads 4 * (2 * radius + 1) samples.
Map BoxBlur(const Map& map, int radius, bool wrap) {
  Map a = map, b(map.width, map.height);
  const float inv = 1.0f / float(2 * radius + 1);
  auto get = [&](const Map& m, int x, int y) { return wrap ? m.AtWrap(x, y) : m.AtClamp(x, y); };
  for (int pass = 0; pass < 2; ++pass) {  // two box passes approximate a smooth blur
    for (int y = 0; y < map.height; ++y)
      for (int x = 0; x < map.width; ++x) {
        float s = 0.0f;
        for (int k = -radius; k <= radius; ++k) s += get(a, x + k, y);
        b.At(x, y) = s * inv;
      }
    for (int y = 0; y < map.height; ++y)
      for (int x = 0; x < map.width; ++x) {
        float s = 0.0f;
        for (int k = -radius; k <= radius; ++k) s += get(b, x, y + k);
        a.At(x, y) = s * inv;
      }
  }
  return a;
}

// Samples the ss x ss subpixel centres; colour is averaged over hits only and the hit fraction is
// the blend weight, so edges are not darkened by misses. ss = 4 with 12 hits blends the average at
// 0.75.
void DrawSupersampled(Image& image, int ss, const Shader& shader) {
  const float inv = 1.0f / float(ss * ss);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      Rgb sum(0.0f);
      float coverage = 0.0f;
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i) {
          Rgb c;
          if (shader(float(x) + (float(i) + 0.5f) / float(ss), float(y) + (float(j) + 0.5f) / float(ss), c)) {
            sum += c;
            coverage += 1.0f;
          }
        }
      if (coverage > 0.0f) image.Blend(x, y, sum / coverage, coverage * inv);
    }
}

// Half is shrunk by radius before the distance and radius is subtracted after, so corners round
// while straight sides stay at half; negative inside.
float SdBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  glm::vec2 d = glm::abs(p - centre) - half + glm::vec2(radius);
  return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - radius;
}

float SdCircle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float SdSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float half_width) {
  glm::vec2 pa = p - a, ba = b - a;
  // Projection onto the segment is clamped to its ends, giving a capsule with round caps.
  float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - half_width;
}

// Unsigned distance is the minimum over all edges of the squared distance; the sign flips on each
// edge a horizontal ray from p crosses, so an odd count leaves it negative inside, concave shapes
// included.
float SdPolygon(glm::vec2 p, const glm::vec2* v, int n) {
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (int i = 0, j = n - 1; i < n; j = i, i++) {
    glm::vec2 e = v[j] - v[i], w = p - v[i];
    glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // c1 and c2 test that the edge straddles p.y, c3 which side of the edge p lies on; both
    // all-true and all-false count as one crossing.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

}  // namespace assetgen
