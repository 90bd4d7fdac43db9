// A field of small hand-set glazed tiles: each tile's edges moved by a pixel or two,
// grout between them, a domed glaze with a glossy highlight toward the upper left,
// and relief lighting. The mosaic wall and the mosaic floor plane differ only in the
// numbers below and in how they colour each tile.
#pragma once

#include <cstdint>
#include <functional>

#include "image.h"

namespace assetgen {

struct GlazedTileStyle {
  int size = 512;          // picture width and height
  int tiles = 16;          // tiles across and down
  float inset = 2.0f;      // grout margin of a tile ...
  float inset_jitter = 2.0f;  // ... plus up to this much, per edge
  uint32_t edge_seed = 1;  // seeds of the left, right, top, bottom edges: edge_seed .. +3
  Rgb grout_dark, grout_light;
  uint32_t grout_seed = 4;
  float gloss_y = 0.2f;    // highlight offset toward the top
  float gloss_sharpness = 30.0f;
  float gloss_strength = 0.45f;
  float dome_base = 3.0f;  // height of a tile's rim above the grout ...
  float dome_rise = 3.0f;  // ... rising by this much toward its middle
  float dome_width = 5.0f; // over this many pixels from its edge
};

// Colour of tile (i, j) at picture point (u, v) in 0..1, before the glaze highlight.
using TileColour = std::function<Rgb(int i, int j, float u, float v)>;

Image GlazedTiles(const GlazedTileStyle& style, const TileColour& colour);

}  // namespace assetgen
