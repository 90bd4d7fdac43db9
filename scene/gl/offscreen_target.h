// A framebuffer of its own (colour, 24-bit depth, 8-bit stencil) for drawing the 3D
// view away from any window and reading the picture back: tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/gl/gl_handles.h"

namespace qs::scene::gl {

class OffscreenTarget {
 public:
  // Needs a current GL context; throws std::runtime_error when incomplete.
  OffscreenTarget(int width, int height);
  void Bind() const;
  static void BindWindow();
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

}  // namespace qs::scene::gl
