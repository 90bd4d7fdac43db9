// Drawing a field of glazed tiles.
#include "glazed_tiles.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace assetgen {

Image GlazedTiles(const GlazedTileStyle& style, const TileColour& colour) {
  const int n = style.size;
  // Cell is the tile pitch in pixels; for example, size 256 with 4 tiles gives 64.
  const float cell = float(n) / style.tiles;
  const uint32_t s = style.edge_seed;
  Image image(n, n);
  Map height(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      int i = int(float(x) / cell), j = int(float(y) / cell);
      float lx = float(x) + 0.5f - float(i) * cell, ly = float(y) + 0.5f - float(j) * cell;
      // Each side of a tile is inset by its own hashed amount, with seeds s to s + 3, so the grout
      // lines wobble from tile to tile.
      float l = style.inset + style.inset_jitter * HashUnit(i, j, s);
      float r = cell - style.inset - style.inset_jitter * HashUnit(i, j, s + 1);
      float t = style.inset + style.inset_jitter * HashUnit(i, j, s + 2);
      float b = cell - style.inset - style.inset_jitter * HashUnit(i, j, s + 3);
      // edge is the distance to the nearest side of this tile's rectangle; it is negative in the
      // grout gap.
      float edge = std::min({lx - l, r - lx, ly - t, b - ly});
      float u = float(x) / n, v = float(y) / n;
      if (edge < 0.0f) {
        image.At(x, y) = Mix(style.grout_dark, style.grout_light, Fbm(u, v, 64, 3, style.grout_seed));
        height.At(x, y) = 0.0f;
        continue;
      }
      Rgb c = colour(i, j, u, v);
      // q runs from -0.5 to 0.5 across the tile's own rectangle, so the highlight keeps its place
      // on each jittered tile.
      glm::vec2 q((lx - (l + r) * 0.5f) / (r - l), (ly - (t + b) * 0.5f) / (b - t));
      // The Gaussian highlight peaks at q = (-0.2, -gloss_y), and gloss_sharpness narrows it.
      float gloss = std::exp(-((q.x + 0.2f) * (q.x + 0.2f) + (q.y + style.gloss_y) * (q.y + style.gloss_y)) *
                             style.gloss_sharpness);
      c = Mix(c, Rgb(1.0f), gloss * style.gloss_strength);
      image.At(x, y) = c;
      // The glaze rises from dome_base at the grout edge to dome_base + dome_rise once it is
      // dome_width pixels inside.
      height.At(x, y) = style.dome_base + style.dome_rise * SmoothStep(0.0f, style.dome_width, edge);
    }
  ApplyRelief(image, height, 0.8f, true, 0.5f);
  return image;
}

}  // namespace assetgen
