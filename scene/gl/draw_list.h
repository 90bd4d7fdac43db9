// The draws of one frame of the 3D view, kept so that the next frame can redraw only
// where something changed. A draw is everything the rasteriser gets for it: the shader
// values, the fixed-function state, and which vertices (a mesh and the count of its
// uploads). Where every draw that covers a pixel is the same as in the last frame, in
// the same order, the pixel comes out the same, so only the screen rectangle around
// the draws that differ is cleared and drawn again (the draws that miss it are skipped).
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "scene/gl/scene_shader.h"

namespace qs::scene::gl {

class Mesh;

// OpenGL state that the scene's draws set beside the shader's values.
struct RasterState {
  enum class Stencil : uint8_t { Off, Mark, InsideMark };  // mark: write 1 everywhere drawn; inside: only where 1
  int blend = 0;  // TBlendingMode as a number
  GLuint texture = 0;
  bool cull = false;
  bool depth_test = true;
  bool depth_write = true;
  bool color_write = true;
  bool front_clockwise = false;
  Stencil stencil = Stencil::Off;
  bool operator==(const RasterState&) const = default;
};

// Pixels from the lower left of the viewport: x in [left, right), y in [bottom, top).
struct PixelRect {
  int left = 0, bottom = 0, right = 0, top = 0;
  bool Empty() const { return right <= left || top <= bottom; }
  int Area() const { return Empty() ? 0 : (right - left) * (top - bottom); }
  bool Meets(const PixelRect& other) const {
    return !Empty() && !other.Empty() && left < other.right && other.left < right && bottom < other.top &&
           other.bottom < top;
  }
  void Add(const PixelRect& other);
  bool operator==(const PixelRect&) const = default;
};

struct DrawCommand {
  SceneShader::Values values;
  bool textured = false;
  RasterState state;
  const Mesh* mesh = nullptr;
  uint64_t mesh_version = 0;
  PixelRect rect;  // where on the screen the draw can touch pixels (a bound, never less)

  // Same pixels for the same framebuffer contents before it.
  bool SameAs(const DrawCommand& other) const;
};

// The rectangle of a `width` × `height` viewport that the box (`low`, `high`) in model
// space can cover under `values`' model and view-projection matrices, one pixel
// wider on each side; the whole viewport when part of the box lies behind the eye.
PixelRect ScreenBound(const SceneShader::Values& values, glm::vec3 low, glm::vec3 high, int width, int height);

// What of the last frame must be drawn again: nullopt when the whole view must, an
// empty rectangle when nothing changed. Lists of different lengths redraw the whole.
std::optional<PixelRect> ChangedArea(const std::vector<DrawCommand>& last, const std::vector<DrawCommand>& now);

}  // namespace qs::scene::gl
