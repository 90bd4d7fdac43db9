// Reading MD2 models once per file.
#include "scene/gl/model_cache.h"

namespace qs::scene::gl {

Md2Model StandInBoxModel() {
  Md2Model m;
  m.skin_width = m.skin_height = 1;
  // The box spans x and y from -12 to 12 and z from -24 to 30.
  const float x = 12.0f, y = 12.0f, z0 = -24.0f, z1 = 30.0f;
  Md2Frame frame;
  frame.name = "stand01";
  frame.positions = {{-x, -y, z0}, {x, -y, z0}, {x, y, z0}, {-x, y, z0},
                     {-x, -y, z1}, {x, -y, z1}, {x, y, z1}, {-x, y, z1}};
  // One set of four texture corners serves every face on the 1 x 1 skin.
  m.texcoords = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // Counter-clockwise seen from outside: bottom, top, and the four sides.
  const uint16_t quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& q : quads) {
    // Each quad splits along its q[0]-q[2] diagonal. The texcoord indices follow the same corners,
    // so each face maps the whole skin.
    m.triangles.push_back({{q[0], q[1], q[2]}, {0, 1, 2}});
    m.triangles.push_back({{q[0], q[2], q[3]}, {0, 2, 3}});
  }
  frame.normals = Md2SmoothNormals(frame.positions, m.triangles);
  m.frames.push_back(std::move(frame));
  m.animations = Md2AnimationsFromFrames(m.frames);
  return m;
}

const CachedModel* ModelCache::Get(const std::string& path) {
  // An empty path is neither read, reported nor stored.
  if (path.empty()) return nullptr;
  auto it = models_.find(path);
  if (it == models_.end()) {
    CachedModel entry;
    Md2ReadResult read = ReadMd2File(path);
    if (read.model) {
      entry.model = std::move(*read.model);
    } else {
      if (on_error_) on_error_(read.error);
      entry.model = StandInBoxModel();
      entry.stand_in = true;
    }
    entry.corners = ShareCorners(entry.model);
    it = models_.emplace(path, std::move(entry)).first;
  }
  // Pointers into the std::map stay valid as later paths are inserted.
  return &it->second;
}

}  // namespace qs::scene::gl
