// Comparing a frame's draws with the last frame's, and their screen bounds.
#include "scene/gl/draw_list.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qs::scene::gl {

// Grows the rectangle to the smallest one holding both. Empty rectangles are skipped, so a default
// {0,0,0,0} never stretches the union to the origin. For example, {2,2,5,5} plus {4,0,8,3} gives
// {2,0,8,5}.
void PixelRect::Add(const PixelRect& other) {
  if (other.Empty()) return;
  if (Empty()) {
    *this = other;
    return;
  }
  left = std::min(left, other.left);
  bottom = std::min(bottom, other.bottom);
  right = std::max(right, other.right);
  top = std::max(top, other.top);
}

bool DrawCommand::SameAs(const DrawCommand& other) const {
  // memcmp compares the bits of the values, so 0.0 and −0.0 count as different; a false difference
  // costs only a redraw.
  static_assert(sizeof(SceneShader::Values) % sizeof(float) == 0, "the values hold floats and ints only");
  return mesh == other.mesh && mesh_version == other.mesh_version && textured == other.textured &&
         state == other.state && std::memcmp(&values, &other.values, sizeof(values)) == 0;
}

PixelRect ScreenBound(const SceneShader::Values& values, glm::vec3 low, glm::vec3 high, int width, int height) {
  const PixelRect whole{0, 0, width, height};
  const glm::mat4 to_clip = values.view_proj * values.model;
  float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
  // Bits 0, 1 and 2 of `corner` choose high or low for x, y and z, which visits all 8 corners of
  // the box.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec4 p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z,
                      1.0f);
    const glm::vec4 clip = to_clip * p;
    if (!(clip.w > 1e-5f)) return whole;  // behind the eye (or not a number): no bound short of the whole
    // Maps NDC −1..1 onto pixels 0..width; with width 800, an NDC x of 0 lands on pixel 400.
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
    const float y = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(height);
    min_x = std::min(min_x, x);
    min_y = std::min(min_y, y);
    max_x = std::max(max_x, x);
    max_y = std::max(max_y, y);
  }
  // Clamping to [−1, size+1] before the int cast keeps far-off projections within int range. The
  // extra pixel of margin is then trimmed back to the viewport.
  auto clamp = [](float v, int hi) { return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(hi) + 1.0f)); };
  PixelRect r{clamp(std::floor(min_x) - 1.0f, width), clamp(std::floor(min_y) - 1.0f, height),
              clamp(std::ceil(max_x) + 1.0f, width), clamp(std::ceil(max_y) + 1.0f, height)};
  r.left = std::max(r.left, 0);
  r.bottom = std::max(r.bottom, 0);
  r.right = std::min(r.right, width);
  r.top = std::min(r.top, height);
  // Returns the canonical empty rectangle so that operator== treats all empty results alike.
  if (r.Empty()) return PixelRect{};
  return r;
}

// Draws are matched by index, so an insertion or reordering counts as a change at each shifted
// index. The last frame's rectangle is added too, because pixels it drew must be erased.
std::optional<PixelRect> ChangedArea(const std::vector<DrawCommand>& last, const std::vector<DrawCommand>& now) {
  if (last.size() != now.size()) return std::nullopt;
  PixelRect changed;
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i].SameAs(last[i])) continue;
    changed.Add(last[i].rect);
    changed.Add(now[i].rect);
  }
  return changed;
}

}  // namespace qs::scene::gl
