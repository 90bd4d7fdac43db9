// Pixel operations on Image and Map: wrapping access, blending, relief lighting.
#include "image.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {
// C++ % keeps the sign of the dividend, so the second add-and-mod maps any negative value into
// 0..n-1. For example, Wrap(-1, 512) gives 511 and Wrap(512, 512) gives 0. n must be positive.
int Wrap(int v, int n) { return ((v % n) + n) % n; }
}  // namespace

const Rgb& Image::AtWrap(int x, int y) const { return At(Wrap(x, width), Wrap(y, height)); }

// Bilinear blend of the four pixels around (x, y), weighted by the fractional parts. For example,
// x = 3.25 takes column 3 at 0.75 and column 4 at 0.25. Neighbours past an edge come from AtWrap,
// so a tiling texture samples seamlessly across its border.
Rgb Image::SampleWrap(float x, float y) const {
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  Rgb top = Mix(AtWrap(x0, y0), AtWrap(x0 + 1, y0), fx);
  Rgb bottom = Mix(AtWrap(x0, y0 + 1), AtWrap(x0 + 1, y0 + 1), fx);
  return Mix(top, bottom, fy);
}

// Zero or negative coverage and points outside the picture leave it untouched. Coverage above 1 is
// capped, so it replaces the pixel rather than overshooting.
void Image::Blend(int x, int y, Rgb colour, float alpha) {
  if (!Inside(x, y) || alpha <= 0.0f) return;
  Rgb& p = At(x, y);
  p = Mix(p, colour, std::min(alpha, 1.0f));
}

// Clips per pixel: parts of `src` that fall outside this picture are dropped, not wrapped.
void Image::Paste(const Image& src, int x, int y) {
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i)
      if (Inside(x + i, y + j)) At(x + i, y + j) = src.At(i, j);
}

// Reads through AtWrap, so the rectangle may start at negative coordinates or run past any edge
// and picks up pixels from the opposite side.
Image Image::Crop(int x, int y, int w, int h) const {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.At(i, j) = AtWrap(x + i, y + j);
  return out;
}

float Map::AtWrap(int x, int y) const { return At(Wrap(x, width), Wrap(y, height)); }
// Out-of-range coordinates repeat the nearest edge pixel.
float Map::AtClamp(int x, int y) const {
  return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Hermite ease between the edges. For example, x halfway between them gives t = 0.5 and returns
// 0.5.
float SmoothStep(float edge0, float edge1, float x) {
  float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

// The slope comes from central differences and is turned into a normal (-dx, -dy, 1). Diffuse
// light is divided by light.z, so a flat normal gives exactly 1 and shade = ambient + (1 -
// ambient) = 1, which leaves the colour unchanged. Slopes facing the light can push shade above 1.
void ApplyRelief(Image& image, const Map& height, float strength, bool wrap, float ambient) {
  const glm::vec3 light = glm::normalize(glm::vec3(-0.55f, -0.6f, 0.6f));  // from upper left
  const float flat = light.z;
  auto h = [&](int x, int y) { return wrap ? height.AtWrap(x, y) : height.AtClamp(x, y); };
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      float dx = (h(x + 1, y) - h(x - 1, y)) * 0.5f * strength;
      float dy = (h(x, y + 1) - h(x, y - 1)) * 0.5f * strength;
      glm::vec3 n = glm::normalize(glm::vec3(-dx, -dy, 1.0f));
      float diffuse = std::max(0.0f, glm::dot(n, light)) / flat;
      float shade = ambient + (1.0f - ambient) * diffuse;
      // Clamped because shade above 1 would otherwise push channels past 1.
      image.At(x, y) = glm::clamp(image.At(x, y) * shade, 0.0f, 1.0f);
    }
}

// Box filter: each output pixel is the average of factor × factor source pixels (16 for factor 4,
// each weighted 1/16). Integer division drops leftover rows and columns when the size is not a
// multiple of factor.
Image Downsample(const Image& big, int factor) {
  Image out(big.width / factor, big.height / factor);
  const float inv = 1.0f / float(factor * factor);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      Rgb sum(0.0f);
      for (int j = 0; j < factor; ++j)
        for (int i = 0; i < factor; ++i) sum += big.At(x * factor + i, y * factor + j);
      out.At(x, y) = sum * inv;
    }
  return out;
}

}  // namespace assetgen
