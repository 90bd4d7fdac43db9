// An RGB picture held as floats (0..1 per channel) while it is being drawn, with the
// small set of pixel operations every generator uses.
#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace assetgen {

using Rgb = glm::vec3;

// "#rrggbb"-style colour from a 24-bit value.
constexpr Rgb Hex(unsigned v) {
  return Rgb(float((v >> 16) & 0xFF) / 255.0f, float((v >> 8) & 0xFF) / 255.0f,
             float(v & 0xFF) / 255.0f);
}

struct Image {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;

  Image() = default;
  Image(int w, int h, Rgb fill = Rgb(0.0f)) : width(w), height(h), pixels(size_t(w) * h, fill) {}

  Rgb& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Rgb& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Coordinates wrap around, for seamless textures.
  const Rgb& AtWrap(int x, int y) const;
  // Bilinear sample with wrap-around; x, y in pixels.
  Rgb SampleWrap(float x, float y) const;
  // Blends `colour` over the pixel with coverage `alpha` (ignored outside the picture).
  void Blend(int x, int y, Rgb colour, float alpha);
  // Copies `src` with its top-left corner at (x, y).
  void Paste(const Image& src, int x, int y);
  Image Crop(int x, int y, int w, int h) const;
};

// A single-channel map (heights, masks), same layout as Image.
struct Map {
  int width = 0, height = 0;
  std::vector<float> values;

  Map() = default;
  Map(int w, int h, float fill = 0.0f) : width(w), height(h), values(size_t(w) * h, fill) {}
  float& At(int x, int y) { return values[size_t(y) * width + x]; }
  float At(int x, int y) const { return values[size_t(y) * width + x]; }
  float AtWrap(int x, int y) const;
  float AtClamp(int x, int y) const;
};

Rgb Mix(Rgb a, Rgb b, float t);
float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float x);

// Lights a picture from its height map: light from the upper left, `strength` scales the
// slopes; flat areas keep their colour. `wrap` treats the edges as seamless.
void ApplyRelief(Image& image, const Map& height, float strength, bool wrap, float ambient = 0.35f);

// Scales the picture down by an integer factor (box filter): smooth edges for shapes
// drawn at a larger size.
Image Downsample(const Image& big, int factor);

}  // namespace assetgen
