// Wall skins, one per style, each seamless and 512 x 512 (one face of a wall cube):
// wall1 Classic (red brick between sandstone courses), wall2 Impression (sandstone
// blocks in soft painterly strokes), wall3 Artistic (carved ornament in teal, crimson
// and gold), wall4 Mosaic (small glazed tiles in concentric bands). The Mosaic wall's
// top has a picture of its own, wall4top (large pale capstone tiles inside a terracotta
// border), so that its height reads against the busy sides.
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "assetgen.h"
#include "glazed_tiles.h"
#include "image_io.h"
#include "noise.h"
#include "painterly.h"
#include "patterns.h"

namespace assetgen {
namespace {

constexpr int kSize = 512;

Image ClassicWall() {
  const int n = kSize;
  Image image(n, n);
  Map height(n, n);
  const Rgb bricks[] = {Hex(0x9C4A32), Hex(0x8A3E2A), Hex(0xA85A3A), Hex(0x7A3B2C), Hex(0x94503A), Hex(0x6C3226)};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float u = (float(x) + 0.5f) / n, v = (float(y) + 0.5f) / n;
      BrickSample b = Bricks(u, v, 8, 4);
      bool stone = b.row == 0 || b.row == 7;
      if (stone) b = Bricks(u + (b.row == 0 ? 0.25f : 0.0f), v, 8, 2, 0.0f);
      float edge_px = b.edge * n;
      float grit = Fbm(u, v, 32, 4, 7u);
      Rgb c;
      float h;
      if (edge_px < 3.0f) {  // mortar
        c = Mix(Hex(0x8E877A), Hex(0xB5AD9C), grit);
        h = 1.5f * grit;
      } else if (stone) {
        float strata = Fbm(u * 0.5f, v * 4.0f, 2, 5, 300u + b.id % 17);
        c = Mix(Hex(0xD8BC8A), Hex(0xA88558), strata);
        c *= 0.9f + 0.2f * HashUnit(int(b.id), 0, 3u);
        h = 4.0f + 7.0f * SmoothStep(3.0f, 12.0f, edge_px) + 3.0f * Fbm(u, v, 16, 4, 41u);
      } else {
        Rgb base = bricks[b.id % 6];
        float mottle = Fbm(u, v, 16, 5, 11u + b.id % 9);
        c = base * (0.8f + 0.4f * mottle);
        c = Mix(c, Hex(0x3A2420), SmoothStep(0.72f, 0.9f, Fbm(u, v, 8, 3, 19u)) * 0.5f);  // soot
        c *= 0.92f + 0.16f * HashUnit(x, y, 2u);
        h = 3.0f + 6.0f * SmoothStep(3.0f, 9.0f, edge_px) + 2.0f * mottle;
      }
      image.At(x, y) = c;
      height.At(x, y) = h;
    }
  ApplyRelief(image, height, 0.9f, true, 0.4f);
  return image;
}

Image ImpressionWall() {
  const int n = kSize;
  // Dusk colours laid side by side as broken colour: each block has a main hue, and the
  // strokes pick up neighbouring hues from a fine noise, as a painter's dabs would.
  const Rgb palette[] = {Hex(0xD99A52), Hex(0xC86E78), Hex(0x9480C4), Hex(0x6A98CC), Hex(0x8CAE84), Hex(0xE59A68)};
  auto base = [&](float x, float y) {
    float u = x / n, v = y / n;
    BrickSample b = Bricks(u, v, 4, 2);
    Rgb c = palette[b.id % 6];
    float dab = Fbm(u, v, 16, 2, 5u + b.id % 11);
    c = Mix(c, palette[(b.id / 7 + (dab > 0.5f ? 1 : 3)) % 6], SmoothStep(0.35f, 0.75f, std::fabs(dab - 0.5f) * 2.0f) * 0.6f);
    c *= 0.85f + 0.3f * Fbm(u, v, 4, 3, 6u);  // light falling across the wall
    float mortar = 1.0f - SmoothStep(2.0f, 10.0f, b.edge * n);
    return Mix(c, Hex(0x3E3270), mortar * 0.8f);  // violet shadow in the joints
  };
  Image image(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) image.At(x, y) = base(float(x), float(y));
  PaintStrokes(image, base, StrokeStyle{4200, 14.0f, 34.0f, 7.0f, 13.0f, 0.75f, 0.6f, 0.5f, 0xA1u});
  Map height(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      BrickSample b = Bricks((x + 0.5f) / n, (y + 0.5f) / n, 4, 2);
      height.At(x, y) = 6.0f * SmoothStep(1.0f, 10.0f, b.edge * n);
    }
  ApplyRelief(image, BoxBlur(height, 2, true), 0.6f, true, 0.6f);
  return image;
}

// Distance to the nearest of the four corners, so corner ornaments join across tiles.
float CornerDistance(glm::vec2 p, float n) {
  glm::vec2 q = glm::min(p, glm::vec2(n) - p);
  return glm::length(q);
}

Image ArtisticWall() {
  const int n = kSize;
  const Rgb field = Hex(0x1C4A58), crimson = Hex(0xA61E2C), gold = Hex(0xE0A93A), ivory = Hex(0xEFE3C4);
  Image image(n, n);
  Map height(n, n);
  const glm::vec2 c(n * 0.5f);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      glm::vec2 p(x + 0.5f, y + 0.5f);
      float u = p.x / n, v = p.y / n;
      float speck = HashUnit(x, y, 9u);
      Rgb col = field * (0.85f + 0.3f * Fbm(u, v, 8, 5, 21u)) + Rgb(0.05f) * (speck > 0.97f ? 1.0f : 0.0f);
      float h = 0.0f;
      auto layer = [&](float d, Rgb colour, float raise) {
        if (d < 0.0f) {
          col = colour * (0.9f + 0.2f * Fbm(u, v, 16, 3, 33u));
          h = raise + 4.0f * SmoothStep(0.0f, 4.0f, -d);
        }
      };
      // Border band with crimson chevrons.
      float e = std::min({p.x, p.y, n - p.x, n - p.y});
      float along = (e == p.x || e == n - p.x) ? p.y : p.x;
      float band = std::fabs(e - 30.0f) - 14.0f;
      layer(band, gold, 3.0f);
      float zig = std::fabs(std::fmod(along, 32.0f) - 16.0f);  // 0..16
      layer(std::max(band + 4.0f, std::fabs(e - 30.0f - (zig - 8.0f) * 0.9f) - 4.0f), crimson, 5.0f);
      // Corner rosettes (quarters that meet their neighbours').
      float rc = CornerDistance(p, float(n));
      layer(std::fabs(rc - 62.0f) - 7.0f, gold, 6.0f);
      glm::vec2 q = glm::min(p, glm::vec2(float(n)) - p);
      float ang = std::atan2(q.y, q.x);
      layer(rc - 48.0f * (0.55f + 0.45f * std::fabs(std::cos(4.0f * ang))), crimson, 7.0f);
      layer(rc - 14.0f, ivory, 9.0f);
      // Central medallion: ring, eight-pointed star, ivory boss.
      float r = glm::length(p - c);
      layer(std::fabs(r - 150.0f) - 9.0f, gold, 6.0f);
      glm::vec2 d = p - c;
      glm::vec2 d45((d.x + d.y) * 0.70710678f, (d.y - d.x) * 0.70710678f);
      float star = std::min(SdBox(d, glm::vec2(0), glm::vec2(98.0f)), SdBox(d45, glm::vec2(0), glm::vec2(98.0f)));
      layer(star, gold, 7.0f);
      layer(star + 12.0f, crimson, 9.0f);
      float petals = r - 58.0f * (0.6f + 0.4f * std::fabs(std::cos(4.0f * std::atan2(d.y, d.x) + 0.785f)));
      layer(petals, gold, 11.0f);
      layer(r - 24.0f, ivory, 13.0f);
      layer(r - 9.0f, field * 0.6f, 12.0f);
      // Small gold studs between band and medallion.
      for (int k = 0; k < 4; ++k) {
        glm::vec2 s = c + glm::vec2(k == 0 ? 175.0f : k == 1 ? -175.0f : 0.0f, k == 2 ? 175.0f : k == 3 ? -175.0f : 0.0f);
        layer(SdCircle(p, s, 10.0f), gold, 6.0f);
      }
      image.At(x, y) = col;
      height.At(x, y) = h;
    }
  ApplyRelief(image, BoxBlur(height, 1, true), 1.1f, true, 0.4f);
  return image;
}

Image MosaicWall() {
  // Colour of each diamond ring, from the centre out.
  const Rgb white = Hex(0xEDEBE4), cobalt = Hex(0x1F4E9C), teal = Hex(0x2FA4A8), ochre = Hex(0xD89A3A),
            navy = Hex(0x16306A), terracotta = Hex(0xB8402A);
  const Rgb palette[16] = {ochre, terracotta, white, cobalt, cobalt, teal, white, navy,
                           ochre, white, teal, teal, cobalt, white, terracotta, navy};
  GlazedTileStyle style;
  style.size = kSize;
  style.tiles = 16;
  style.inset = 2.0f;
  style.inset_jitter = 2.0f;
  style.edge_seed = 1u;
  style.grout_dark = Hex(0x9C948A);
  style.grout_light = Hex(0xC2BAAC);
  style.grout_seed = 4u;
  style.gloss_y = 0.22f;
  style.gloss_sharpness = 30.0f;
  style.gloss_strength = 0.45f;
  style.dome_rise = 3.0f;
  style.dome_width = 5.0f;
  return GlazedTiles(style, [&](int i, int j, float u, float v) {
    int ring = int(std::fabs(i - 7.5f) + std::fabs(j - 7.5f));
    Rgb c = palette[ring % 16];
    if (HashUnit(i, j, 6u) > 0.93f) c = palette[(ring + 3) % 16];  // a few odd tiles
    c *= 0.88f + 0.24f * HashUnit(i, j, 5u);
    return Mix(c, c * 0.8f, Fbm(u, v, 32, 3, 8u) * 0.5f);  // glaze pooling
  });
}

Image MosaicWallTop() {
  const Rgb cream = Hex(0xF1E6CC), sand = Hex(0xE2D2AE), terracotta = Hex(0x9E3A24);
  GlazedTileStyle style;
  style.size = kSize;
  style.tiles = 8;
  style.inset = 3.0f;
  style.inset_jitter = 2.0f;
  style.edge_seed = 21u;
  style.grout_dark = Hex(0x6E665C);
  style.grout_light = Hex(0x8A8276);
  style.grout_seed = 24u;
  style.gloss_y = 0.22f;
  style.gloss_sharpness = 20.0f;
  style.gloss_strength = 0.3f;
  style.dome_rise = 2.0f;
  style.dome_width = 8.0f;
  return GlazedTiles(style, [&](int i, int j, float u, float v) {
    const bool border = i == 0 || j == 0 || i == 7 || j == 7;
    Rgb c = border ? terracotta : Mix(cream, sand, HashUnit(i, j, 25u));
    c *= 0.94f + 0.12f * HashUnit(i, j, 26u);
    return Mix(c, c * 0.85f, Fbm(u, v, 16, 3, 27u) * 0.5f);
  });
}

}  // namespace

void GenerateWallTextures(const Output& out) {
  WriteJpeg(ClassicWall(), out.Path("MDL/wall1.jpg"));
  WriteJpeg(ImpressionWall(), out.Path("MDL/wall2.jpg"));
  WriteJpeg(ArtisticWall(), out.Path("MDL/wall3.jpg"));
  WriteJpeg(MosaicWall(), out.Path("MDL/wall4.jpg"));
  WriteJpeg(MosaicWallTop(), out.Path("MDL/wall4top.jpg"));
}

}  // namespace assetgen
