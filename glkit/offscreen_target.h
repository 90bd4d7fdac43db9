// A framebuffer of its own (colour, 24-bit depth, 8-bit stencil) for drawing the 3D
// view away from any window: the main window copies it into the view's rectangle,
// tests and benchmarks read the picture back.
#pragma once

#include <cstdint>
#include <vector>

#include "glkit/gl_handles.h"

namespace qs::glkit {

class OffscreenTarget {
 public:
  // Needs a current GL context; throws std::runtime_error when incomplete.
  OffscreenTarget(int width, int height);
  void Bind() const;
  static void BindWindow();
  // Copies the picture into the window's framebuffer with its lower-left corner at
  // (left, bottom), pixel for pixel, and leaves the window's framebuffer bound.
  void BlitToWindow(int left, int bottom) const;
  // Copies only the part from (x, y), `width` by `height` (lower left origin), to the
  // same place relative to (left, bottom).
  void BlitPartToWindow(int left, int bottom, int x, int y, int width, int height) const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  // RGBA bytes, rows from the top of the picture.
  std::vector<uint8_t> ReadPixels() const;

 private:
  int width_, height_;
  GlFramebuffer framebuffer_;
  GlRenderbuffer color_;
  GlRenderbuffer depth_stencil_;
};

// Reads the currently bound read buffer, rows from the top.
std::vector<uint8_t> ReadCurrentPixels(int width, int height);

}  // namespace qs::glkit
