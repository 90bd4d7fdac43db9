// Vertex lists of the plane, cube and sky dome.
#include "scene/gl/primitive_shapes.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace qs::scene::gl {

namespace {

// Two triangles a b c, a c d of a quad given counter-clockwise.
void AddQuad(std::vector<Vertex>& out, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // Vertices are not shared: each quad adds exactly six, which UnitCubeFaces relies on when it
  // slices the cube.
  out.insert(out.end(), {a, b, c, a, c, d});
}

Vertex V(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
  Vertex v;
  v.position = p;
  v.normal = n;
  v.uv = uv;
  return v;
}

}  // namespace

std::vector<Vertex> UnitPlaneVertices() {
  std::vector<Vertex> out;
  const glm::vec3 n(0, 0, 1);
  // Texture v is 1 on the -Y edge and 0 on the +Y edge.
  AddQuad(out, V({-0.5f, -0.5f, 0}, n, {0, 1}), V({0.5f, -0.5f, 0}, n, {1, 1}), V({0.5f, 0.5f, 0}, n, {1, 0}),
          V({-0.5f, 0.5f, 0}, n, {0, 0}));
  return out;
}

std::vector<Vertex> UnitCubeVertices() {
  std::vector<Vertex> out;
  // Each face: its normal and two in-face axes u (right) and v (up) seen from outside.
  struct Face {
    glm::vec3 n, u, v;
  };
  // This order is the one UnitCubeFaces slices by, and UpperCubeFace's list of normals repeats it;
  // all three must change together.
  const Face faces[6] = {
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
  };
  for (const Face& f : faces) {
    // The face centre lies half a unit out along the normal, and its corners c ± u ± v span -0.5
    // to 0.5 on the two in-face axes.
    const glm::vec3 c = f.n * 0.5f;
    const glm::vec3 u = f.u * 0.5f, v = f.v * 0.5f;
    AddQuad(out, V(c - u - v, f.n, {0, 1}), V(c + u - v, f.n, {1, 1}), V(c + u + v, f.n, {1, 0}),
            V(c - u + v, f.n, {0, 0}));
  }
  return out;
}

std::array<std::vector<Vertex>, 6> UnitCubeFaces() {
  const std::vector<Vertex> all = UnitCubeVertices();
  std::array<std::vector<Vertex>, 6> faces;
  // Face f is vertices 6f to 6f + 5; for example face 2 (+X) is vertices 12 to 17.
  for (size_t f = 0; f < faces.size(); ++f) faces[f].assign(all.begin() + f * 6, all.begin() + (f + 1) * 6);
  return faces;
}

int UpperCubeFace(const glm::mat4& model) {
  const glm::vec3 normals[6] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  // The inverse transpose keeps normals perpendicular to their faces when the cube is scaled
  // unevenly.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
  // -2 is below the y of any unit normal, so with finite numbers face 0 always wins the first
  // comparison.
  int best = 4;
  float best_up = -2.0f;
  for (int f = 0; f < 6; ++f) {
    const float up = glm::normalize(normal_matrix * normals[f]).y;
    // A later face must beat the best by more than 1e-4, so near ties keep the earlier face. A
    // cube turned 45 degrees about Z has +X and +Y equally up (y about 0.707), and +X, index 2, is
    // returned.
    if (up > best_up + 1e-4f) {
      best_up = up;
      best = f;
    }
  }
  return best;
}

std::vector<Vertex> SkyDomeVertices(const std::vector<TSkyDomeBand>& bands) {
  std::vector<Vertex> out;
  auto ring_point = [](float elevation_deg, float azimuth) {
    const float e = glm::radians(elevation_deg);
    // Azimuth 0 points along +Z and turns toward +X; an elevation of 90 gives (0, 1, 0).
    return glm::vec3(std::cos(e) * std::sin(azimuth), std::sin(e), std::cos(e) * std::cos(azimuth));
  };
  for (const TSkyDomeBand& band : bands) {
    // Stacks are at least 1 and slices at least 3, so every band yields a ring with area.
    const int stacks = std::max(1, band.Stacks);
    const int slices = std::max(3, band.Slices);
    for (int s = 0; s < stacks; ++s) {
      const float t0 = static_cast<float>(s) / stacks, t1 = static_cast<float>(s + 1) / stacks;
      // Elevation steps linearly: a band from 0 to 90 with 3 stacks has rings at 0, 30, 60 and 90
      // degrees, with colours at t = 0, 1/3, 2/3 and 1.
      const float e0 = band.StartAngle + (band.StopAngle - band.StartAngle) * t0;
      const float e1 = band.StartAngle + (band.StopAngle - band.StartAngle) * t1;
      const glm::vec4 c0 = glm::mix(band.StartColor, band.StopColor, t0);
      const glm::vec4 c1 = glm::mix(band.StartColor, band.StopColor, t1);
      for (int i = 0; i < slices; ++i) {
        // The last slice ends at 2π, on the first slice's start, which closes the ring.
        const float a0 = glm::two_pi<float>() * i / slices, a1 = glm::two_pi<float>() * (i + 1) / slices;
        Vertex p00, p01, p10, p11;
        p00.position = ring_point(e0, a0), p00.color = c0;
        p01.position = ring_point(e0, a1), p01.color = c0;
        p10.position = ring_point(e1, a0), p10.color = c1;
        p11.position = ring_point(e1, a1), p11.color = c1;
        AddQuad(out, p00, p01, p11, p10);
      }
    }
  }
  return out;
}

}  // namespace qs::scene::gl
