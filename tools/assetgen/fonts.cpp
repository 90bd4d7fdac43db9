// Font pictures. font.bmp: the move counter's glyphs " " to "Z" in 30 x 30 cells with
// 1-pixel gaps, 8 cells a row, bright amber glyphs with a dark red rim on pure black
// (the game takes a pixel's transparency from its brightest channel). logo.jpg: 312 x 302 cells "A" to "H", 4 a
// row; cell "A" is the title emblem, the others stay black.
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "assetgen.h"
#include "emblem.h"
#include "image_io.h"
#include "noise.h"
#include "patterns.h"
#include "text_render.h"

namespace assetgen {
namespace {

constexpr int kCell = 30, kGap = 1, kPerRow = 8, kFirst = 32, kLast = 90;

// Bounding box of the non-empty part of a mask.
struct Bounds {
  int x0, y0, x1, y1;
};
Bounds Extent(const Map& m) {
  Bounds b{m.width, m.height, -1, -1};
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.At(x, y) > 0.02f) b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
  return b;
}

// Grows a mask by `radius` pixels (maximum over a disc).
Map Dilate(const Map& m, int radius) {
  Map out(m.width, m.height);
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) {
      float best = 0.0f;
      for (int j = -radius; j <= radius; ++j)
        for (int i = -radius; i <= radius; ++i)
          if (i * i + j * j <= radius * radius + 1 && x + i >= 0 && y + j >= 0 && x + i < m.width && y + j < m.height)
            best = std::max(best, m.At(x + i, y + j));
      out.At(x, y) = best;
    }
  return out;
}

// Glyphs fill their cells: amber letters with a deep red-brown rim. The rim is dark
// but saturated, so it still counts as fairly opaque and darkens light sky behind it.
Image HudFont(TextRenderer& text) {
  const int count = kLast - kFirst + 1, rows = (count + kPerRow - 1) / kPerRow;
  const int w = kPerRow * kCell + (kPerRow - 1) * kGap, h = rows * kCell + (rows - 1) * kGap;
  const int size = 27, rim = 2;
  Image image(w, h);
  // Capital height decides the vertical placement: every glyph shares one baseline.
  const Bounds cap = Extent(text.Render(kSansCondensedBold, size, "H"));
  const int baseline_shift = (kCell - (cap.y1 - cap.y0 + 1)) / 2 - cap.y0;
  for (int code = kFirst; code <= kLast; ++code) {
    const int index = code - kFirst;
    const int cx = (index % kPerRow) * (kCell + kGap), cy = (index / kPerRow) * (kCell + kGap);
    if (code == ' ') continue;
    Map glyph = text.Render(kSansCondensedBold, size, std::string(1, char(code)));
    Bounds b = Extent(glyph);
    if (b.x1 < 0) continue;
    // Pad so the rim has room, then centre the glyph in its cell.
    Map padded(glyph.width + 2 * rim, glyph.height + 2 * rim);
    StampMask(padded, glyph, rim, rim);
    Map outline = Dilate(padded, rim);
    int gw = b.x1 - b.x0 + 1;
    int ox = cx + (kCell - gw) / 2 - b.x0 - rim, oy = cy + baseline_shift - rim;
    for (int y = 0; y < padded.height; ++y)
      for (int x = 0; x < padded.width; ++x) {
        int px = ox + x, py = oy + y;
        if (px < cx || py < cy || px >= cx + kCell || py >= cy + kCell) continue;
        float fill = padded.At(x, y), edge = outline.At(x, y);
        if (edge <= 0.0f) continue;
        float t = SmoothStep(float(cap.y0), float(cap.y1), float(y - rim));
        Rgb letter = Mix(Rgb(1.0f, 0.97f, 0.78f), Rgb(1.0f, 0.66f, 0.18f), t);
        Rgb border = Rgb(0.62f, 0.16f, 0.03f);
        image.At(px, py) = Mix(border * edge, letter, fill);
      }
  }
  return image;
}

// The title emblem, drawn into a 312 x 302 cell: stepped quarry blocks with a crate on
// the top step inside a ring, over the name in bevelled gold.
Image TitleEmblem(TextRenderer& text) {
  const int w = 312, h = 302;
  Image image(w, h);
  Map height(w, h);
  Map mask(w, h);
  const glm::vec2 c(156.0f, 104.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      EmblemSample e = SampleEmblem(glm::vec2(x + 0.5f, y + 0.5f) - c, 1.0f);
      mask.At(x, y) = e.cover;
      height.At(x, y) = e.raise;
    }
  // Title below the emblem.
  Map title = text.Render(kSerifCondensedBold, 46, "Quarrystep");
  Bounds tb = Extent(title);
  int tx = (w - (tb.x1 - tb.x0 + 1)) / 2 - tb.x0, ty = 206 - tb.y0;
  StampMask(mask, title, tx, ty);
  Map title_height(w, h);
  StampMask(title_height, BoxBlur(title, 2, false), tx, ty, 8.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) height.At(x, y) += title_height.At(x, y);
  // Gold, brighter at the top; shaded by its relief; black where nothing is drawn.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float t = y < 196 ? float(y - 14) / 180.0f : float(y - 206) / 60.0f;  // emblem, then title
      Rgb gold = Mix(Hex(0xFFF0B8), Hex(0xF0A830), SmoothStep(0.0f, 1.0f, t));
      image.At(x, y) = gold * (0.92f + 0.08f * HashUnit(x, y, 3u));
    }
  ApplyRelief(image, height, 0.6f, false, 0.65f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.At(x, y) *= mask.At(x, y);
  return image;
}

}  // namespace

void GenerateFonts(const Output& out) {
  TextRenderer text;
  WriteBmp(HudFont(text), out.Path("MDL/font.bmp"));
  Image logo(4 * 312, 2 * 302);
  logo.Paste(TitleEmblem(text), 0, 0);
  WriteJpeg(logo, out.Path("MDL/logo.jpg"));
}

}  // namespace assetgen
