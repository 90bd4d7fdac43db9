// Merging the triangle corners of MD2 models.
#include "scene/gl/md2_corners.h"

#include <unordered_map>

namespace qs::scene::gl {

Md2SharedCorners ShareCorners(const Md2Model& model) {
  Md2SharedCorners shared;
  std::unordered_map<uint32_t, uint32_t> index_of;  // (vertex << 16 | texcoord) -> shared corner
  shared.indices.reserve(model.triangles.size() * 3);
  for (const Md2Triangle& tri : model.triangles) {
    for (int corner = 0; corner < 3; ++corner) {
      // The vertex index fills the upper 16 bits and the texcoord index the lower 16, so each pair
      // of indices gets its own key.
      const uint32_t key = (static_cast<uint32_t>(tri.vertex[corner]) << 16) | tri.texcoord[corner];
      // Only the first time a pair is seen does it get the next shared index; later corners reuse
      // it. Two triangles sharing an edge with the same texcoords give 6 indices over 4 shared
      // corners.
      auto [it, added] = index_of.try_emplace(key, static_cast<uint32_t>(shared.vertex.size()));
      if (added) {
        shared.vertex.push_back(tri.vertex[corner]);
        shared.texcoord.push_back(tri.texcoord[corner]);
      }
      shared.indices.push_back(it->second);
    }
  }
  return shared;
}

}  // namespace qs::scene::gl
