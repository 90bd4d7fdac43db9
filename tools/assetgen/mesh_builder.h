// Building MD2 meshes from simple solids (tubes, ellipsoids, boxes), each vertex tied to
// one bone of a skeleton, with texture coordinates inside a rectangle of the skin.
// Front faces wind counter-clockwise seen from outside.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

#include "scene/md2_model.h"

namespace assetgen {

namespace scene = qs::scene;

// A rectangle of the skin in pixels; converted to 0..1 with the skin size.
struct SkinRect {
  float x0, y0, x1, y1;
};

// Cross-section of a revolved solid at a position t (0..1) along its axis.
struct Section {
  float along;   // distance from the axis start, model units
  float rx, ry;  // half widths toward the front vector and the side vector
};

class MeshBuilder {
 public:
  MeshBuilder(int skin_width, int skin_height) : skin_w_(skin_width), skin_h_(skin_height) {}

  // A solid swept along `axis` (unit) from `start`: `sections` from t = 0 to 1, `rows`
  // steps between them. `front` picks where the middle of the skin rectangle faces.
  // Sections with zero radius at either end become a single pole; otherwise the end
  // is closed with a flat cap.
  void AddRevolved(glm::vec3 start, glm::vec3 axis, glm::vec3 front, int segments,
                   const std::vector<Section>& sections, SkinRect rect, int bone);
  // Tube between two points with elliptic ends (rx toward `front`).
  void AddTube(glm::vec3 a, glm::vec3 b, glm::vec2 radius_a, glm::vec2 radius_b, int segments,
               SkinRect rect, int bone, glm::vec3 front = {1, 0, 0});
  // Ellipsoid; the top of the skin rectangle is its +Z pole, the middle column faces `front`.
  void AddEllipsoid(glm::vec3 centre, glm::vec3 radii, int segments, int rings, SkinRect rect,
                    int bone, glm::vec3 front = {1, 0, 0});
  // Axis-aligned box; every face shows the whole rectangle.
  void AddBox(glm::vec3 low, glm::vec3 high, SkinRect rect, int bone);

  int VertexCount() const { return int(positions_.size()); }
  // One frame: every rest-pose position moved by its bone's matrix.
  scene::Md2Frame Pose(const std::string& name, const std::vector<glm::mat4>& bone_matrices) const;
  // The model with the given frames (animations and normals filled in).
  scene::Md2Model Finish(std::vector<scene::Md2Frame> frames) const;

 private:
  int Vertex(glm::vec3 p, int bone);
  int Texcoord(float px, float py);
  void Triangle(int v0, int t0, int v1, int t1, int v2, int t2);

  int skin_w_, skin_h_;
  std::vector<glm::vec3> positions_;
  std::vector<int> bones_;
  std::vector<glm::vec2> texcoords_;
  std::vector<scene::Md2Triangle> triangles_;
};

}  // namespace assetgen
