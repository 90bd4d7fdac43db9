// Tubes, ellipsoids and boxes as indexed triangles with skin coordinates; posing by bones.
#include "mesh_builder.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <stdexcept>

namespace assetgen {

// Position and bone are pushed together, so index i names the same vertex in both vectors. Pose
// relies on this.
int MeshBuilder::Vertex(glm::vec3 p, int bone) {
  positions_.push_back(p);
  bones_.push_back(bone);
  return int(positions_.size()) - 1;
}

// Converts skin pixels to 0..1. For example, 256 on a 512-wide skin gives 0.5.
int MeshBuilder::Texcoord(float px, float py) {
  texcoords_.emplace_back(px / float(skin_w_), py / float(skin_h_));
  return int(texcoords_.size()) - 1;
}

// Positions and texture coordinates are indexed separately, so one position can carry different
// texture coordinates in different triangles, as at the wrap seam of a revolved solid.
void MeshBuilder::Triangle(int v0, int t0, int v1, int t1, int v2, int t2) {
  triangles_.push_back(scene::Md2Triangle{{uint16_t(v0), uint16_t(v1), uint16_t(v2)},
                                          {uint16_t(t0), uint16_t(t1), uint16_t(t2)}});
}

// Builds an orthonormal frame (d along the axis, e1 toward front, e2 to the side) and places one
// ring per section. Each ring has `segments` vertices but segments + 1 texture coordinates. The
// extra column lets the last quad reuse vertex 0 while its texture runs to x1 instead of jumping
// back to x0.
void MeshBuilder::AddRevolved(glm::vec3 start, glm::vec3 axis, glm::vec3 front, int segments,
                              const std::vector<Section>& sections, SkinRect rect, int bone) {
  const glm::vec3 d = glm::normalize(axis);
  // Removes front's component along the axis, so front need not be perpendicular to it. It must
  // not be parallel, or the normalise sees a zero vector.
  const glm::vec3 e1 = glm::normalize(front - d * glm::dot(front, d));
  const glm::vec3 e2 = glm::cross(d, e1);
  // Needs at least two sections. rows counts the bands between them.
  const int rows = int(sections.size()) - 1;
  std::vector<std::vector<int>> ring_vertex(sections.size());
  std::vector<std::vector<int>> ring_tex(sections.size());
  for (int j = 0; j <= rows; ++j) {
    const Section& s = sections[j];
    const glm::vec3 centre = start + d * s.along;
    // Texture rows are spaced evenly by section index, not by distance along the axis.
    const float py = rect.y0 + (rect.y1 - rect.y0) * float(j) / float(rows);
    const bool pole = s.rx < 1e-4f && s.ry < 1e-4f;
    for (int i = 0; i <= segments; ++i) {
      // Starting at -pi puts i = segments / 2 at angle 0, along e1. For example, with 16 segments,
      // column 8 faces front, in the middle of the skin rectangle.
      float a = 6.2831853f * float(i) / float(segments) - 3.14159265f;  // middle column faces e1
      if (i < segments) {
        // At a pole every column reuses the ring's first vertex, so the end collapses to a single
        // point.
        if (pole && i > 0) ring_vertex[j].push_back(ring_vertex[j][0]);
        else ring_vertex[j].push_back(Vertex(centre + e1 * (std::cos(a) * s.rx) + e2 * (std::sin(a) * s.ry), bone));
      }
      ring_tex[j].push_back(Texcoord(rect.x0 + (rect.x1 - rect.x0) * float(i) / float(segments), py));
    }
  }
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < segments; ++i) {
      // Vertex indices wrap to 0 on the last column, while texture indices use i + 1 and reach the
      // extra seam column.
      int i1 = (i + 1) % segments;
      int a = ring_vertex[j][i], b = ring_vertex[j][i1], c = ring_vertex[j + 1][i1], e = ring_vertex[j + 1][i];
      int ta = ring_tex[j][i], tb = ring_tex[j][i + 1], tc = ring_tex[j + 1][i + 1], te = ring_tex[j + 1][i];
      // At a pole two corners share a vertex (a == b at the first ring, c == e at the last). The
      // degenerate triangle is skipped and only the other half of the quad is kept.
      if (a != b) Triangle(a, ta, b, tb, c, tc);
      if (c != e) Triangle(a, ta, c, tc, e, te);
    }
  // Flat caps on open ends.
  auto cap = [&](int j, bool at_start) {
    const Section& s = sections[j];
    // Pole ends are already closed and get no cap.
    if (s.rx < 1e-4f && s.ry < 1e-4f) return;
    int centre = Vertex(start + d * s.along, bone);
    // The cap's centre takes the middle of the rectangle's top edge at the start and its bottom
    // edge at the end.
    int tcentre = Texcoord((rect.x0 + rect.x1) * 0.5f, j == 0 ? rect.y0 : rect.y1);
    for (int i = 0; i < segments; ++i) {
      int i1 = (i + 1) % segments;
      // The start cap uses the opposite winding to the end cap, because the two caps face opposite
      // ways along the axis.
      if (at_start) Triangle(centre, tcentre, ring_vertex[j][i1], ring_tex[j][i + 1], ring_vertex[j][i], ring_tex[j][i]);
      else Triangle(centre, tcentre, ring_vertex[j][i], ring_tex[j][i], ring_vertex[j][i1], ring_tex[j][i + 1]);
    }
  };
  cap(0, true);
  cap(rows, false);
}

// Three sections, so the tube gets a middle ring at half length with the averaged radii. The axis
// is b - a, whose length sets the end section.
void MeshBuilder::AddTube(glm::vec3 a, glm::vec3 b, glm::vec2 radius_a, glm::vec2 radius_b,
                          int segments, SkinRect rect, int bone, glm::vec3 front) {
  float length = glm::length(b - a);
  std::vector<Section> sections = {{0.0f, radius_a.x, radius_a.y},
                                   {length * 0.5f, (radius_a.x + radius_b.x) * 0.5f, (radius_a.y + radius_b.y) * 0.5f},
                                   {length, radius_b.x, radius_b.y}};
  AddRevolved(a, b - a, front, segments, sections, rect, bone);
}

// Section distance rz(1 - cos θ) runs from 0 at the top to 2rz. Starting at centre + rz puts the
// sweep at centre ± rz. For example, rings = 8 and j = 4 give θ = π/2, distance rz and the full
// radii.
void MeshBuilder::AddEllipsoid(glm::vec3 centre, glm::vec3 radii, int segments, int rings,
                               SkinRect rect, int bone, glm::vec3 front) {
  // Swept from the top pole downward; radii.x lies along `front` (x or y of the model).
  std::vector<Section> sections;
  // The dominant axis of `front` decides which radius lies along it. For example, front (0, 1, 0)
  // makes the section rx equal radii.y.
  bool front_is_y = std::fabs(front.y) > std::fabs(front.x);
  float r_front = front_is_y ? radii.y : radii.x, r_side = front_is_y ? radii.x : radii.y;
  for (int j = 0; j <= rings; ++j) {
    float theta = 3.14159265f * float(j) / float(rings);
    float s = std::sin(theta);
    // Forces exact zero at both ends, so the first and last sections are always poles without
    // caps.
    if (j == 0 || j == rings) s = 0.0f;
    sections.push_back({radii.z * (1.0f - std::cos(theta)), r_front * s, r_side * s});
  }
  AddRevolved(centre + glm::vec3(0, 0, radii.z), glm::vec3(0, 0, -1), front, segments, sections, rect, bone);
}

// Every face gets its own four vertices and texture coordinates: 24 vertices, 24 texture
// coordinates and 12 triangles per box. This lets each face show the whole rectangle.
void MeshBuilder::AddBox(glm::vec3 lo, glm::vec3 hi, SkinRect rect, int bone) {
  // Each face: four corners counter-clockwise seen from outside.
  const glm::vec3 c[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                          {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
  const int faces[6][4] = {{4, 5, 6, 7}, {3, 2, 1, 0}, {1, 2, 6, 5}, {3, 0, 4, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}};
  for (const auto& f : faces) {
    int v[4], t[4];
    // The first corner of each face maps to the rectangle's bottom-left (x0, y1) and the third to
    // its top-right.
    const float tx[4] = {rect.x0, rect.x1, rect.x1, rect.x0}, ty[4] = {rect.y1, rect.y1, rect.y0, rect.y0};
    for (int k = 0; k < 4; ++k) {
      v[k] = Vertex(c[f[k]], bone);
      t[k] = Texcoord(tx[k], ty[k]);
    }
    Triangle(v[0], t[0], v[1], t[1], v[2], t[2]);
    Triangle(v[0], t[0], v[2], t[2], v[3], t[3]);
  }
}

// Moves each rest position by the matrix of its bone. vector::at throws std::out_of_range if a
// vertex's bone index has no matrix. The props pass a single matrix and use bone 0 throughout.
scene::Md2Frame MeshBuilder::Pose(const std::string& name, const std::vector<glm::mat4>& bone_matrices) const {
  scene::Md2Frame frame;
  frame.name = name;
  for (size_t i = 0; i < positions_.size(); ++i)
    frame.positions.push_back(glm::vec3(bone_matrices.at(size_t(bones_[i])) * glm::vec4(positions_[i], 1.0f)));
  return frame;
}

// Checks the MD2 limits first and throws before building anything. Each frame's normals are
// computed from that frame's own posed positions and the shared triangles.
scene::Md2Model MeshBuilder::Finish(std::vector<scene::Md2Frame> frames) const {
  if (positions_.size() > size_t(scene::kMd2MaxVertices) || triangles_.size() > size_t(scene::kMd2MaxTriangles) ||
      texcoords_.size() > size_t(scene::kMd2MaxTexcoords))
    throw std::runtime_error("model exceeds the MD2 limits");
  scene::Md2Model model;
  model.skin_width = skin_w_;
  model.skin_height = skin_h_;
  model.texcoords = texcoords_;
  model.triangles = triangles_;
  for (scene::Md2Frame& f : frames) f.normals = scene::Md2SmoothNormals(f.positions, triangles_);
  model.frames = std::move(frames);
  model.animations = scene::Md2AnimationsFromFrames(model.frames);
  return model;
}

}  // namespace assetgen
