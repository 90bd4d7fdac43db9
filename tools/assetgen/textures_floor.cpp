// Ground and frame-plane textures, all seamless and 512 x 512. ground.jpg is the quarry
// floor (worn stone slabs under gravel and dust, repeated every two units). tile1..4 are
// the skins of the four planes around the board: Classic granite flagstones, Impression
// painterly cobbles, Artistic marble inlay with a compass star, Mosaic floor tiles.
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

// Speckled granite colour at a point.
Rgb Granite(float u, float v, int x, int y, Rgb base, uint32_t seed) {
  float cloud = Fbm(u, v, 8, 5, seed);
  Rgb c = base * (0.82f + 0.36f * cloud);
  float speck = HashUnit(x, y, seed + 1u);
  if (speck > 0.93f) c *= 0.45f;
  else if (speck < 0.05f) c = Mix(c, Rgb(0.95f, 0.93f, 0.9f), 0.6f);
  else if (speck < 0.10f) c = Mix(c, Hex(0xC08878), 0.35f);
  return c;
}

// Evens out the broad light and dark patches of a seamless texture (keeping `keep` of
// them), so that a texture repeated many times shows no grid of blotches.
void FlattenLowFrequencies(Image& image, int radius, float keep) {
  Map channel[3];
  Rgb mean(0.0f);
  for (const Rgb& p : image.pixels) mean += p / float(image.pixels.size());
  for (int k = 0; k < 3; ++k) {
    Map m(image.width, image.height);
    for (size_t i = 0; i < image.pixels.size(); ++i) m.values[i] = image.pixels[i][k];
    channel[k] = BoxBlur(m, radius, true);
  }
  for (size_t i = 0; i < image.pixels.size(); ++i)
    for (int k = 0; k < 3; ++k)
      image.pixels[i][k] = Clamp01(image.pixels[i][k] - (1.0f - keep) * (channel[k].values[i] - mean[k]));
}

Image Ground() {
  const int n = kSize;
  Image image(n, n);
  Map height(n, n);
  const Rgb pebble_colours[] = {Hex(0x8C8478), Hex(0x7A7066), Hex(0xA39683), Hex(0x6B6158), Hex(0xB0A28A), Hex(0x8E7A62)};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
      float dust = Fbm(u, v, 4, 6, 501u);
      Rgb c = Mix(Hex(0x6E6152), Hex(0x9C8C74), dust);
      float h = 2.0f * Fbm(u, v, 32, 3, 502u);
      // Worn slabs of bedrock showing through where the gravel is thin.
      CellSample slab = CellNoise(u, v, 7, 503u, 0.7f);
      float crack = slab.f2 - slab.f1;
      float bare = SmoothStep(0.54f, 0.64f, Fbm(u, v, 4, 4, 504u));
      if (bare > 0.0f) {
        Rgb stone = Granite(u, v, x, y, Hex(0x948A7E), 505u + slab.id % 5);
        float groove = SmoothStep(0.02f, 0.08f, crack);
        stone *= 0.55f + 0.45f * groove;
        c = Mix(c, stone, bare);
        h = Mix(Rgb(h), Rgb(6.0f * groove + 1.5f * Fbm(u, v, 16, 3, 506u)), bare).x;
      }
      // Gravel: pebbles scattered thickly where the ground is not bare.
      for (int layer = 0; layer < 2; ++layer) {
        CellSample g = CellNoise(u, v, layer ? 28 : 48, 510u + layer, 0.9f);
        float radius = 0.28f + 0.2f * float(g.id % 97) / 96.0f;
        float keep = (1.0f - bare * 0.85f) * (0.45f + 0.55f * dust);
        if (float(g.id % 1000) / 1000.0f > keep) continue;
        if (g.f1 < radius) {
          float dome = std::sqrt(1.0f - (g.f1 / radius) * (g.f1 / radius));
          Rgb p = pebble_colours[(g.id >> 8) % 6] * (0.85f + 0.3f * HashUnit(int(g.id), 0, 7u));
          p *= 0.9f + 0.2f * HashUnit(x, y, 8u);
          c = Mix(c, p, SmoothStep(0.0f, 0.25f, dome));
          h = std::max(h, 3.0f + 5.0f * dome * (layer ? 1.3f : 1.0f));
        } else if (g.f1 < radius + 0.12f) {
          c *= 0.8f;  // contact shadow around each pebble
        }
      }
      image.At(x, y) = c;
      height.At(x, y) = h;
    }
  ApplyRelief(image, height, 0.7f, true, 0.45f);
  FlattenLowFrequencies(image, 40, 0.25f);
  // A faint warm dusk cast.
  for (Rgb& p : image.pixels) p = glm::clamp(p * Rgb(1.04f, 0.98f, 0.92f), 0.0f, 1.0f);
  return image;
}

Image ClassicTile() {
  const int n = kSize;
  Image image(n, n);
  Map height(n, n);
  const Rgb slabs[] = {Hex(0x9A958E), Hex(0xA89C8C), Hex(0x8C8C8A), Hex(0xB0A692)};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
      // Edge wobble makes the joints look hand-cut and worn.
      float wob = (Fbm(u, v, 16, 3, 61u) - 0.5f) * 0.012f;
      BrickSample b = Bricks(u + wob, v - wob, 4, 2);
      float edge_px = b.edge * n;
      Rgb c;
      float h;
      if (edge_px < 3.5f) {
        c = Mix(Hex(0x4A4238), Hex(0x6E6454), Fbm(u, v, 64, 3, 62u));
        h = 0.0f;
      } else {
        c = Granite(u, v, x, y, slabs[b.id % 4], 63u + b.id % 7);
        float wear = Fbm(u, v, 8, 4, 64u + b.id % 5);
        c *= 0.9f + 0.15f * wear;
        h = 4.0f + 6.0f * SmoothStep(3.5f, 14.0f, edge_px) + 2.0f * wear;
      }
      image.At(x, y) = c;
      height.At(x, y) = h;
    }
  ApplyRelief(image, height, 0.9f, true, 0.4f);
  return image;
}

Image ImpressionTile() {
  const int n = kSize;
  const Rgb palette[] = {Hex(0xD8A470), Hex(0x8E80C0), Hex(0xC8B060), Hex(0x80A888), Hex(0xC87E88), Hex(0x7096C8)};
  auto base = [&](float x, float y) {
    float u = x / n, v = y / n;
    CellSample s = CellNoise(u, v, 7, 71u, 0.75f);
    Rgb c = palette[s.id % 6];
    float dab = Fbm(u, v, 16, 2, 72u);
    c = Mix(c, palette[(s.id >> 5) % 6], SmoothStep(0.3f, 0.8f, std::fabs(dab - 0.5f) * 2.0f) * 0.55f);
    c *= 0.85f + 0.3f * Fbm(u, v, 4, 3, 73u);
    float joint = 1.0f - SmoothStep(0.03f, 0.12f, s.f2 - s.f1);
    return Mix(c, Hex(0x3E3270), joint * 0.85f);
  };
  Image image(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) image.At(x, y) = base(float(x), float(y));
  PaintStrokes(image, base, StrokeStyle{5200, 12.0f, 28.0f, 6.0f, 11.0f, 0.7f, -0.5f, 0.7f, 0xB2u});
  Map height(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      CellSample s = CellNoise((x + 0.5f) / n, (y + 0.5f) / n, 7, 71u, 0.75f);
      height.At(x, y) = 6.0f * SmoothStep(0.02f, 0.2f, s.f2 - s.f1);
    }
  ApplyRelief(image, BoxBlur(height, 2, true), 0.6f, true, 0.6f);
  return image;
}

Image ArtisticTile() {
  const int n = kSize;
  const Rgb ivory = Hex(0xC9B692), black = Hex(0x1E1A1A), crimson = Hex(0x9E1C28), gold = Hex(0xD8A038), teal = Hex(0x1C5C64);
  Image image(n, n);
  Map height(n, n);
  const glm::vec2 c(n * 0.5f);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      glm::vec2 p(x + 0.5f, y + 0.5f);
      float u = p.x / n, v = p.y / n;
      // Veined marble ground.
      float vein = std::fabs(std::sin((u * 3.0f + v * 2.0f + Fbm(u, v, 4, 5, 81u) * 2.5f) * 6.2831853f));
      Rgb col = Mix(ivory * 0.78f, ivory, SmoothStep(0.0f, 0.7f, vein)) * (0.92f + 0.12f * Fbm(u, v, 8, 4, 83u));
      float h = 0.0f;
      auto inlay = [&](float d, Rgb colour, float raise) {
        if (d < 0.0f) {
          col = colour * (0.9f + 0.2f * Fbm(u, v, 16, 3, 82u));
          h = raise + 3.0f * SmoothStep(0.0f, 3.0f, -d);
        }
      };
      // Black border with a gold line, all round (joins with the next repeat).
      float e = std::min({p.x, p.y, n - p.x, n - p.y});
      inlay(e - 26.0f, black, 2.0f);
      inlay(std::fabs(e - 13.0f) - 3.0f, gold, 3.0f);
      // Compass star: eight points, alternately long crimson and short black, on a teal disc.
      glm::vec2 d = p - c;
      float r = glm::length(d), a = std::atan2(d.y, d.x);
      inlay(r - 190.0f, teal, 1.0f);
      inlay(std::fabs(r - 190.0f) - 6.0f, gold, 3.0f);
      int k = int(std::lround(a / 0.78539816f));
      float t = a - float(k) * 0.78539816f;  // angle from this point's axis
      bool which = ((k % 2) + 2) % 2 == 1;
      float reach = which ? 122.0f : 180.0f;
      float along = r * std::cos(t);
      float point = r * std::fabs(std::sin(t)) - reach * 0.3f * (1.0f - along / reach);
      inlay(point, which ? black : crimson, 5.0f);
      inlay(point + 5.0f, which ? Hex(0x3A3434) : Hex(0xC0303A), 6.0f);
      inlay(r - 34.0f, gold, 7.0f);
      inlay(r - 14.0f, ivory, 8.0f);
      image.At(x, y) = col;
      height.At(x, y) = h;
    }
  ApplyRelief(image, BoxBlur(height, 1, true), 1.0f, true, 0.45f);
  return image;
}

Image MosaicTile() {
  const Rgb cream = Hex(0xEDE2C8), terracotta = Hex(0xB5532E), green = Hex(0x3E7A4A), cobalt = Hex(0x24508E), honey = Hex(0xD9A441);
  GlazedTileStyle style;
  style.size = kSize;
  style.tiles = 24;
  style.inset = 1.5f;
  style.inset_jitter = 1.5f;
  style.edge_seed = 11u;
  style.grout_dark = Hex(0x5C544A);
  style.grout_light = Hex(0x7A7062);
  style.grout_seed = 15u;
  style.gloss_y = 0.2f;
  style.gloss_sharpness = 28.0f;
  style.gloss_strength = 0.4f;
  style.dome_rise = 2.5f;
  style.dome_width = 4.0f;
  return GlazedTiles(style, [&](int i, int j, float, float) {
    // 12 x 12 motif, twice each way: a four-petal flower in a cobalt diamond, on cream,
    // with a terracotta band at the motif's edge.
    int mi = i % 12, mj = j % 12;
    float dx = std::fabs(mi - 5.5f), dy = std::fabs(mj - 5.5f);
    Rgb c = cream;
    if (dx + dy < 2.0f) c = honey;
    else if ((dx < 1.0f && dy < 4.0f) || (dy < 1.0f && dx < 4.0f)) c = green;
    else if (dx + dy < 6.0f && dx + dy >= 5.0f) c = cobalt;
    if (mi == 0 || mj == 0) c = terracotta;
    if ((mi == 0) != (mj == 0) && (mi + mj) % 2 == 0) c = cobalt;
    return c * (0.86f + 0.26f * HashUnit(i, j, 16u));
  });
}

}  // namespace

void GenerateFloorTextures(const Output& out) {
  WriteJpeg(ClassicTile(), out.Path("MDL/tile1.jpg"));
  WriteJpeg(ImpressionTile(), out.Path("MDL/tile2.jpg"));
  WriteJpeg(ArtisticTile(), out.Path("MDL/tile3.jpg"));
  WriteJpeg(MosaicTile(), out.Path("MDL/tile4.jpg"));
  WriteJpeg(Ground(), out.Path("MDL/ground.jpg"));
}

}  // namespace assetgen
