// A full-window textured quad for window chrome.
#include "platform/shaped_window_gl.h"

namespace qs::platform {

namespace {

// Two triangles over the viewport, made from the vertex number; no vertex buffer.
const char* kVertexShader = R"(#version 330 core
out vec2 uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) != 0), float((gl_VertexID & 2) != 0));
  uv = vec2(corner.x, 1.0 - corner.y);  // canvas rows run from the top
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The shader writes alpha as 1.0 whatever the canvas holds, so the quad always comes out opaque
// and any transparency in the canvas pixels has no effect.
const char* kFragmentShader = R"(#version 330 core
in vec2 uv;
out vec4 colour;
uniform sampler2D canvas;
void main() { colour = vec4(texture(canvas, uv).rgb, 1.0); }
)";

}  // namespace

// The texture gets no storage here: it is sized by the first Upload, because texture_width_ and
// texture_height_ start at 0. Clamping to the edge stops smooth filtering from pulling texels in
// from the opposite border.
CanvasQuad::CanvasQuad()
    : program_(kVertexShader, kFragmentShader),
      vertex_array_(glkit::GlVertexArray::Create()),
      texture_(glkit::GlTexture::Create()) {
  glBindTexture(GL_TEXTURE_2D, texture_.Id());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The texture is bound first because glTexParameteri acts on whatever texture is currently bound.
// It is left bound afterwards.
void CanvasQuad::SetSmooth(bool smooth) {
  glBindTexture(GL_TEXTURE_2D, texture_.Id());
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void CanvasQuad::Upload(const Canvas& canvas) {
  SDL_Surface* s = canvas.Surface();
  glBindTexture(GL_TEXTURE_2D, texture_.Id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The row length is counted in pixels, so the pitch is divided by 4 bytes per pixel. For
  // example, w = 300 with pitch = 1216 gives 304, and the 4 padding pixels at the end of each row
  // are skipped.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, s->pitch / 4);
  // If the size has changed, the texture storage is reallocated. If it has not, glTexSubImage2D
  // rewrites the existing storage in place.
  if (s->w != texture_width_ || s->h != texture_height_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s->w, s->h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, s->pixels);
    texture_width_ = s->w;
    texture_height_ = s->h;
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, s->w, s->h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, s->pixels);
  }
  // The row length goes back to 0 so that later uploads elsewhere are not read with this canvas's
  // stride.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void CanvasQuad::Draw(int width, int height) const {
  // A scissor left enabled by DrawAround or by the 3D view would otherwise clip the full-window
  // quad.
  glDisable(GL_SCISSOR_TEST);
  DrawQuad(width, height);
}

void CanvasQuad::DrawAround(int width, int height, int left, int bottom, int hole_width, int hole_height) const {
  // Four strips: below, above, left of and right of the hole.
  const int top = bottom + hole_height;
  const int right = left + hole_width;
  // The strips are in GL window coordinates, with the origin at the lower left. For example, width
  // 560, height 500 and a 300×200 hole at (100, 50) give top 250 and right 400. The strips are
  // then (0,0,560,50), (0,250,560,250), (0,50,100,200) and (400,50,160,200). The full-width strips
  // cover the corners, so the side strips only need the hole's height.
  const int strips[4][4] = {{0, 0, width, bottom},
                            {0, top, width, height - top},
                            {0, bottom, left, hole_height},
                            {right, bottom, width - right, hole_height}};
  glEnable(GL_SCISSOR_TEST);
  for (const auto& s : strips) {
    // A hole touching an edge leaves a strip of zero or negative size, for example bottom = 0.
    // That strip is skipped rather than passed to glScissor.
    if (s[2] <= 0 || s[3] <= 0) continue;
    glScissor(s[0], s[1], s[2], s[3]);
    DrawQuad(width, height);
  }
  glDisable(GL_SCISSOR_TEST);
}

void CanvasQuad::DrawQuad(int width, int height) const {
  // The viewport is always the whole window, so each scissored strip samples the texture at the
  // same place as a full Draw. The tests are switched off because the 3D view may leave them on.
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  program_.Use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_.Id());
  glUniform1i(program_.Uniform("canvas"), 0);
  // The vertex shader builds the four corners from gl_VertexID, so the vertex array is empty. It
  // is bound only because a draw call needs one bound.
  glBindVertexArray(vertex_array_.Id());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
}

}  // namespace qs::platform
