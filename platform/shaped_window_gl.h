// Shows a canvas in an OpenGL window: the canvas becomes a texture drawn over the
// whole window, so 2D window chrome (background picture, buttons, labels) can sit
// around a 3D view drawn into part of the same window afterwards. Needs the window's
// context to be current for every call, and when it is destroyed.
#pragma once

#include "glkit/gl_handles.h"
#include "glkit/shader_program.h"
#include "platform/canvas.h"

namespace qs::platform {

class CanvasQuad {
 public:
  CanvasQuad();
  // Uploads the canvas's pixels (the texture takes the canvas's size).
  void Upload(const Canvas& canvas);
  // How the texture is stretched over a larger viewport: nearest pixel (the default,
  // exact for whole factors) or smooth.
  void SetSmooth(bool smooth);
  // Draws the texture over the whole viewport of `width` × `height` pixels.
  void Draw(int width, int height) const;
  // The same picture, but only around the rectangle at (`left`, `bottom`) of
  // `hole_width` × `hole_height` (window pixels, from the lower left), which something
  // else covers: the pixels under it are not drawn at all.
  void DrawAround(int width, int height, int left, int bottom, int hole_width, int hole_height) const;

 private:
  void DrawQuad(int width, int height) const;

  glkit::ShaderProgram program_;
  glkit::GlVertexArray vertex_array_;
  glkit::GlTexture texture_;
  int texture_width_ = 0;
  int texture_height_ = 0;
};

}  // namespace qs::platform
