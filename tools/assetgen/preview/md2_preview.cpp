// md2preview model.md2 skin.ppm out.ppm [frame...]: draws frames of a model side by side
// (front-left three-quarter view, +Z up) with a z-buffer and simple lighting, so that the
// generated models can be checked without the game. A development aid of assetgen.
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scene/md2_model.h"

namespace {

// Pixels are stored row-major, w * h of them, each channel scaled to 0..1.
struct Picture {
  int w = 0, h = 0;
  std::vector<glm::vec3> px;
};

Picture ReadPpm(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::string magic;
  int maxv;
  Picture p;
  f >> magic >> p.w >> p.h >> maxv;
  // Consumes the single whitespace byte that ends the text header, so the first binary pixel byte
  // is not swallowed.
  f.get();
  p.px.resize(size_t(p.w) * p.h);
  for (auto& c : p.px) {
    unsigned char rgb[3];
    f.read(reinterpret_cast<char*>(rgb), 3);
    c = glm::vec3(rgb[0], rgb[1], rgb[2]) / 255.0f;
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: md2preview model.md2 skin.ppm out.ppm [frame...]\n");
    return 2;
  }
  auto read = qs::scene::ReadMd2File(argv[1]);
  if (!read.model) {
    std::fprintf(stderr, "%s\n", read.error.c_str());
    return 1;
  }
  const auto& m = *read.model;
  Picture skin = ReadPpm(argv[2]);
  std::vector<int> frames;
  // Frame indices come from argv[4] onward; with none given, frame 0 alone is drawn.
  for (int i = 4; i < argc; ++i) frames.push_back(std::atoi(argv[i]));
  if (frames.empty()) frames.push_back(0);
  // Fit the first frame's bounds.
  glm::vec3 lo(1e9f), hi(-1e9f);
  // The bounds cover every selected frame, so all cells share one centre and one scale and the
  // frames stay comparable.
  for (int f : frames)
    for (auto& p : m.frames[size_t(f)].positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
  // Each frame gets its own 300-pixel square cell side by side; three frames give a 900 x 300
  // picture.
  const int cell = 300, W = cell * int(frames.size()), H = cell;
  std::vector<glm::vec3> image(size_t(W) * H, glm::vec3(0.55f, 0.62f, 0.75f));
  std::vector<float> depth(size_t(W) * H, 1e9f);
  float extent = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
  // The largest extent fills 85% of a cell: an extent of 60 units gives a scale of 255 / 60 = 4.25
  // pixels per unit.
  float scale = cell * 0.85f / extent;
  glm::vec3 centre = (lo + hi) * 0.5f;
  // View from front-left: the camera looks along (-cos a, -sin a, -0.25) toward the model.
  float a = glm::radians(-35.0f);
  // Both axes are horizontal; `right` gives screen x and `fwd` gives depth, and +Z maps straight
  // to screen height.
  glm::vec3 right(-std::sin(a), std::cos(a), 0.0f), fwd(std::cos(a), std::sin(a), 0.0f);
  glm::vec3 light = glm::normalize(glm::vec3(0.6f, 0.4f, 0.8f));
  for (size_t fi = 0; fi < frames.size(); ++fi) {
    const auto& fr = m.frames[size_t(frames[fi])];
    // Returns screen x within this frame's cell, screen y with +Z pointing up (hence the minus),
    // and a depth that the z-buffer keeps when smaller.
    auto project = [&](glm::vec3 p) {
      glm::vec3 q = p - centre;
      return glm::vec3(cell * (float(fi) + 0.5f) - glm::dot(q, right) * scale, H * 0.5f - q.z * scale, -glm::dot(q, fwd));
    };
    for (const auto& t : m.triangles) {
      glm::vec3 s[3];
      glm::vec2 uv[3];
      glm::vec3 n[3];
      for (int k = 0; k < 3; ++k) {
        s[k] = project(fr.positions[t.vertex[k]]);
        uv[k] = m.texcoords[t.texcoord[k]];
        n[k] = fr.normals[t.vertex[k]];
      }
      int x0 = std::max(0, int(std::min({s[0].x, s[1].x, s[2].x}))), x1 = std::min(W - 1, int(std::max({s[0].x, s[1].x, s[2].x})) + 1);
      int y0 = std::max(0, int(std::min({s[0].y, s[1].y, s[2].y}))), y1 = std::min(H - 1, int(std::max({s[0].y, s[1].y, s[2].y})) + 1);
      // Twice the signed screen area; near-zero triangles are skipped so the weights below never
      // divide by zero.
      float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
      if (std::fabs(area) < 1e-6f) continue;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          glm::vec2 p(x + 0.5f, y + 0.5f);
          // Dividing the edge functions by the signed area makes all three weights non-negative
          // inside the triangle for either winding, so no face is culled.
          float w0 = ((s[1].x - p.x) * (s[2].y - p.y) - (s[2].x - p.x) * (s[1].y - p.y)) / area;
          float w1 = ((s[2].x - p.x) * (s[0].y - p.y) - (s[0].x - p.x) * (s[2].y - p.y)) / area;
          float w2 = 1.0f - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
          size_t idx = size_t(y) * W + x;
          if (z >= depth[idx]) continue;
          depth[idx] = z;
          glm::vec2 t2 = uv[0] * w0 + uv[1] * w1 + uv[2] * w2;
          // Texture coordinates are scaled to skin pixels and clamped, so values outside 0..1 take
          // the edge texels.
          int tx = std::clamp(int(t2.x * skin.w), 0, skin.w - 1), ty = std::clamp(int(t2.y * skin.h), 0, skin.h - 1);
          glm::vec3 nn = glm::normalize(n[0] * w0 + n[1] * w1 + n[2] * w2);
          // 0.35 ambient plus 0.65 diffuse: a normal facing the light gives 1.0, one facing away
          // still gives 0.35.
          float lit = 0.35f + 0.65f * std::max(0.0f, glm::dot(nn, light));
          image[idx] = skin.px[size_t(ty) * skin.w + tx] * lit;
        }
    }
  }
  std::ofstream out(argv[3], std::ios::binary);
  // Binary PPM with a maximum of 255; each channel is rounded down and clamped into a byte.
  out << "P6\n" << W << " " << H << "\n255\n";
  for (auto& c : image) {
    for (int k = 0; k < 3; ++k) out.put(char(std::clamp(int(c[k] * 255.0f), 0, 255)));
  }
  std::printf("%zu vertices, %zu triangles, %zu frames; bounds z %.1f..%.1f x %.1f..%.1f y %.1f..%.1f\n",
              m.frames[0].positions.size(), m.triangles.size(), m.frames.size(), lo.z, hi.z, lo.x, hi.x, lo.y, hi.y);
  // Each animation prints as name, first frame, then frame count.
  for (auto& an : m.animations) std::printf("  %s %d+%d\n", an.name.c_str(), an.first_frame, an.frame_count);
  return 0;
}
