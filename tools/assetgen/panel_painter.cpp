// Bronze plate painting: base metal with patina, rim following the outline, bevels,
// engraving and a final relief lighting pass.
#include "panel_painter.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "patterns.h"

namespace assetgen {

// Fills the whole picture with base metal and rim before any other call. Noise coordinates divide
// by a fixed 512 rather than the size, so the patina scale is the same on every panel.
PanelPainter::PanelPainter(int width, int height, std::vector<glm::vec2> outline)
    : w_(width), h_(height), outline_(std::move(outline)), albedo_(width, height), height_(width, height), flat_(width, height) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float u = float(x) / 512.0f, v = float(y) / 512.0f;
      float n = Fbm(u, v, 4, 6, 901u);
      float patina = SmoothStep(0.6f, 0.8f, Fbm(u, v, 6, 4, 902u));
      Rgb c = Mix(Hex(0x2E241A), Hex(0x5A4430), n);
      c = Mix(c, Hex(0x2F4A40), patina * 0.5f);
      c *= 0.94f + 0.06f * HashUnit(x, y, 903u);
      albedo_.At(x, y) = c;
      // Rim: raised band along the outline, with a fine groove inside it.
      glm::vec2 p(x + 0.5f, y + 0.5f);
      // SdPolygon is negative inside, so inside is the depth in pixels inward from the outline.
      float inside = -SdPolygon(p, outline_.data(), int(outline_.size()));
      // Rises from 0 to 5 over the first 3 pixels inward, stays at 5, and falls back to 0 between
      // 7 and 9; e.g. inside = 5 gives 5 - 0 = 5.
      float rim = 5.0f * SmoothStep(0.0f, 3.0f, inside) - 5.0f * SmoothStep(7.0f, 9.0f, inside);
      // Cuts 1.5 deep where inside lies within 3.7..5.3, in the middle of the raised band.
      float groove = std::fabs(inside - 4.5f) < 0.8f ? -1.5f : 0.0f;
      height_.At(x, y) = rim + groove + 1.2f * n;
      if (inside > 0.5f && inside < 8.0f) albedo_.At(x, y) = Mix(albedo_.At(x, y), Hex(0x8A6A3A), 0.55f);
    }
}

// Scans the box padded by a pixel, but only pixels inside (d < 0) change: depth ramps from 0 at
// the edge to full bevel pixels inward. It subtracts, so overlapping calls add up, and negative
// depth raises.
void PanelPainter::Recess(Rect r, float depth, float bevel, float corner) {
  glm::vec2 c(r.x + r.w * 0.5f, r.y + r.h * 0.5f), half(r.w * 0.5f, r.h * 0.5f);
  for (int y = std::max(0, int(r.y) - 1); y < std::min(h_, int(r.y + r.h) + 2); ++y)
    for (int x = std::max(0, int(r.x) - 1); x < std::min(w_, int(r.x + r.w) + 2); ++x) {
      float d = SdBox(glm::vec2(x + 0.5f, y + 0.5f), c, half, corner);
      if (d < 0.0f) height_.At(x, y) -= depth * SmoothStep(0.0f, bevel, -d);
    }
}

// Touches only pixels outside the box within width; the sine profile is 0 at both edges and peaks
// at raise mid-band, e.g. t = 0.5 gives the full raise.
void PanelPainter::Moulding(Rect r, float width, float raise) {
  glm::vec2 c(r.x + r.w * 0.5f, r.y + r.h * 0.5f), half(r.w * 0.5f, r.h * 0.5f);
  for (int y = std::max(0, int(r.y - width) - 1); y < std::min(h_, int(r.y + r.h + width) + 2); ++y)
    for (int x = std::max(0, int(r.x - width) - 1); x < std::min(w_, int(r.x + r.w + width) + 2); ++x) {
      float d = SdBox(glm::vec2(x + 0.5f, y + 0.5f), c, half);
      if (d > 0.0f && d < width) {
        float t = d / width;  // 0 at the inner edge, 1 at the outer
        height_.At(x, y) += raise * std::sin(t * 3.14159265f);
        albedo_.At(x, y) = Mix(albedo_.At(x, y), Hex(0x9A7840), 0.5f);
      }
    }
}

// Coverage is 1 inside, 0.5 on the edge and 0 half a pixel beyond; a hashed 0.95..1.0 factor adds
// grain. Height is left alone, so recesses and mouldings still show after lighting.
void PanelPainter::Fill(Rect r, Rgb colour, float corner) {
  glm::vec2 c(r.x + r.w * 0.5f, r.y + r.h * 0.5f), half(r.w * 0.5f, r.h * 0.5f);
  for (int y = std::max(0, int(r.y)); y < std::min(h_, int(r.y + r.h) + 1); ++y)
    for (int x = std::max(0, int(r.x)); x < std::min(w_, int(r.x + r.w) + 1); ++x) {
      float d = SdBox(glm::vec2(x + 0.5f, y + 0.5f), c, half, corner);
      float a = Clamp01(0.5f - d);
      if (a > 0.0f) albedo_.At(x, y) = Mix(albedo_.At(x, y), colour * (0.95f + 0.05f * HashUnit(x, y, 77u)), a);
    }
}

// No clipping to the picture, so r must lie inside it; flat_ marks these pixels for Finish to
// restore unlit.
void PanelPainter::FlatField(Rect r, Rgb colour) {
  for (int y = int(r.y); y < int(r.y + r.h); ++y)
    for (int x = int(r.x); x < int(r.x + r.w); ++x) {
      albedo_.At(x, y) = colour;
      flat_.At(x, y) = 1.0f;
    }
}

void PanelPainter::Engrave(TextRenderer& text, const std::string& font, int size, const std::string& caption,
                           float cx, float cy, Rgb fill) {
  Map mask = text.Render(font, size, caption);
  // Offsets by half the mask size, rounded, to centre the text on (cx, cy).
  EngraveMask(mask, int(std::lround(cx - mask.width * 0.5f)), int(std::lround(cy - mask.height * 0.5f)), fill);
}

void PanelPainter::EngraveMask(const Map& mask, int ox, int oy, Rgb fill) {
  // Height uses a blurred mask so letters get sloped walls; colour uses the sharp mask so edges
  // stay crisp.
  Map soft = BoxBlur(mask, 1, false);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      int px = ox + x, py = oy + y;
      if (px < 0 || py < 0 || px >= w_ || py >= h_) continue;
      height_.At(px, py) -= 3.0f * soft.At(x, y);
      albedo_.At(px, py) = Mix(albedo_.At(px, py), fill, mask.At(x, y));
    }
}

void PanelPainter::Rivet(float cx, float cy, float radius) {
  for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
    for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x) {
      if (x < 0 || y < 0 || x >= w_ || y >= h_) continue;
      // d is distance over radius, so 0 at the centre and 1 on the rim.
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
      if (d < 1.0f) {
        // Hemisphere profile: 3 at the centre, 0 at the rim; d = 0.6 gives 3 * 0.8 = 2.4.
        height_.At(x, y) += 3.0f * std::sqrt(1.0f - d * d);
        albedo_.At(x, y) = Mix(albedo_.At(x, y), Hex(0xA07C48), 0.6f);
      }
    }
}

// Must come after all drawing: it lights a copy of albedo_ from height_, then puts back unlit
// colour on flat pixels and blacks out everything outside the outline; later drawing does not
// affect the returned image.
Image PanelPainter::Finish() {
  Image out = albedo_;
  ApplyRelief(out, height_, 0.9f, false, 0.45f);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      if (flat_.At(x, y) > 0.0f) out.At(x, y) = albedo_.At(x, y);
      if (SdPolygon(glm::vec2(x + 0.5f, y + 0.5f), outline_.data(), int(outline_.size())) > 0.0f) out.At(x, y) = Rgb(0.0f);
    }
  return out;
}

}  // namespace assetgen
