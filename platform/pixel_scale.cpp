// Mapping window pixels to the screen and back, and scaling shapes and pictures.
#include "platform/pixel_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qs::platform {

// A factor of 1 or below, and NaN (for which the comparison is false), becomes 1, so FromScreen
// never divides by zero or by a negative number.
PixelScale::PixelScale(double factor) : factor_(factor > 1.0 ? factor : 1.0) {}

// 2.0 is whole and 1.5 is not; ScaleCanvas uses this to choose between repeating pixels and
// bilinear filtering.
bool PixelScale::Whole() const { return factor_ == std::floor(factor_); }

// At 1.5×, window pixel 3 lands on screen at 4.5, which lround rounds away from zero to 5.
int PixelScale::ToScreen(int v) const { return static_cast<int>(std::lround(v * factor_)); }

// Takes the centre of screen pixel p back into window pixels: at 2×, screen pixels 0 and 1 give
// 0.25 and 0.75, both 0, and pixels 2 and 3 give 1; at 1.5×, pixel 2 gives floor(2.5 / 1.5) = 1.
int PixelScale::FromScreen(int p) const { return static_cast<int>(std::floor((p + 0.5) / factor_)); }

WindowShape ScaleShape(const WindowShape& shape, const PixelScale& scale) {
  const int w = scale.ToScreen(shape.Width()), h = scale.ToScreen(shape.Height());
  WindowShape scaled(w, h);
  // The window column for each screen column is worked out once per call instead of once for every
  // row.
  std::vector<int> column(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) column[static_cast<size_t>(x)] = scale.FromScreen(x);
  for (int y = 0; y < h; ++y) {
    const int sy = scale.FromScreen(y);
    // Each run of inside pixels of the row as one rectangle.
    for (int x = 0; x < w;) {
      if (!shape.Contains(column[static_cast<size_t>(x)], sy)) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < w && shape.Contains(column[static_cast<size_t>(end)], sy)) ++end;
      // A run of inside pixels becomes one rectangle, so each screen row adds one rectangle per
      // run rather than one per pixel.
      scaled.AddRect(Rect{x, y, end - x, 1});
      x = end;
    }
  }
  return scaled;
}

namespace {

// A row may hold more bytes than width × 4, so rows are found by their byte offset through pitch,
// not by indexing a flat uint32_t array.
const uint32_t* SurfaceRow(const SDL_Surface* s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

uint32_t* SurfaceRow(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

// One channel (at `shift`) of four pixels mixed by the weights fx, fy.
uint32_t MixChannel(uint32_t a, uint32_t b, uint32_t c, uint32_t d, double fx, double fy, int shift) {
  // Mixes along x on the top pair and on the bottom pair, then mixes those two along y; for
  // example, channel values 0 and 200 at fx 0.25 give 50.
  auto ch = [shift](uint32_t p) { return static_cast<double>((p >> shift) & 0xFFu); };
  const double top = ch(a) + (ch(b) - ch(a)) * fx;
  const double bottom = ch(c) + (ch(d) - ch(c)) * fx;
  return static_cast<uint32_t>(std::lround(top + (bottom - top) * fy)) << shift;
}

}  // namespace

Canvas ScaleCanvas(const Canvas& canvas, const PixelScale& scale) {
  // At 1× the canvas is returned as a copy, with no scaling.
  if (scale.Identity()) return canvas;
  const int sw = canvas.Width(), sh = canvas.Height();
  Canvas scaled(scale.ToScreen(sw), scale.ToScreen(sh));
  const SDL_Surface* src = canvas.Surface();
  SDL_Surface* dst = scaled.Surface();
  if (scale.Whole()) {
    for (int y = 0; y < dst->h; ++y) {
      // std::min keeps the row and column indices inside the source picture in case the mapping
      // reaches one past its last row or column.
      const uint32_t* in = SurfaceRow(src, std::min(scale.FromScreen(y), sh - 1));
      uint32_t* out = SurfaceRow(dst, y);
      for (int x = 0; x < dst->w; ++x) out[x] = in[std::min(scale.FromScreen(x), sw - 1)];
    }
    return scaled;
  }
  // Bilinear: each screen pixel's centre in window pixels, between the four nearest.
  for (int y = 0; y < dst->h; ++y) {
    // The centre of screen row y in window pixels, less 0.5 so that samples sit on pixel centres;
    // clamping holds the edge rows on the first or last window row. At 1.5×, row 0 gives 0.5 / 1.5
    // − 0.5 ≈ −0.17, which is clamped to 0.
    const double cy = std::clamp((y + 0.5) / scale.Factor() - 0.5, 0.0, static_cast<double>(sh - 1));
    // On the last window row, y1 repeats y0, so the mix never reads a row past the picture; fy is
    // the weight of row y1.
    const int y0 = static_cast<int>(cy), y1 = std::min(y0 + 1, sh - 1);
    const double fy = cy - y0;
    const uint32_t* r0 = SurfaceRow(src, y0);
    const uint32_t* r1 = SurfaceRow(src, y1);
    uint32_t* out = SurfaceRow(dst, y);
    for (int x = 0; x < dst->w; ++x) {
      const double cx = std::clamp((x + 0.5) / scale.Factor() - 0.5, 0.0, static_cast<double>(sw - 1));
      const int x0 = static_cast<int>(cx), x1 = std::min(x0 + 1, sw - 1);
      const double fx = cx - x0;
      // Alpha is always set to opaque; only the channels at shifts 16, 8 and 0 are mixed from the
      // four neighbours.
      out[x] = 0xFF000000u | MixChannel(r0[x0], r0[x1], r1[x0], r1[x1], fx, fy, 16) |
               MixChannel(r0[x0], r0[x1], r1[x0], r1[x1], fx, fy, 8) | MixChannel(r0[x0], r0[x1], r1[x0], r1[x1], fx, fy, 0);
    }
  }
  return scaled;
}

}  // namespace qs::platform
