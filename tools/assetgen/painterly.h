// Painterly strokes: many short, soft-edged brush strokes laid over a picture, each in
// the colour of the underlying design with a little jitter. Seamless (strokes wrap).
#pragma once

#include <cstdint>
#include <functional>

#include "image.h"

namespace assetgen {

struct StrokeStyle {
  int count;
  float min_length, max_length;  // pixels
  float min_width, max_width;    // pixels
  float opacity;                 // 0..1
  float angle;                   // main direction, radians from +x (down is +y)
  float angle_jitter;            // radians
  uint32_t seed;
};

// `colour_at(x, y)` gives the design colour at a pixel position.
void PaintStrokes(Image& image, const std::function<Rgb(float, float)>& colour_at, const StrokeStyle& style);

}  // namespace assetgen
