// Grouping surfaces into draws and placing their vertices in the world.
#include "scene/gl/surface_batch.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace qs::scene::gl {

// Example with O opaque and T translucent: O(A) O(B) O(A) T(A) T(A) O(A) gives the groups {0,2},
// {1}, {3,4}, {5}. The opaque search starts at opaque_start, so an opaque item never joins a group
// from before a translucent one. The key includes blending, so opaque and translucent items of one
// texture never share a group.
std::vector<BatchGroup> GroupForDrawing(const std::vector<BatchItem>& items) {
  std::vector<BatchGroup> groups;
  size_t opaque_start = 0;  // first group of the current stretch of opaque items
  bool in_opaque = false;
  for (size_t i = 0; i < items.size(); ++i) {
    const BatchKey& key = items[i].key;
    if (key.blending == TBlendingMode::bmOpaque) {
      if (!in_opaque) {
        opaque_start = groups.size();
        in_opaque = true;
      }
      BatchGroup* group = nullptr;
      for (size_t g = opaque_start; g < groups.size(); ++g) {
        if (groups[g].key == key) group = &groups[g];
      }
      if (group == nullptr) group = &groups.emplace_back(BatchGroup{key, {}});
      group->items.push_back(i);
    } else {
      if (in_opaque || groups.empty() || !(groups.back().key == key)) groups.push_back(BatchGroup{key, {}});
      in_opaque = false;
      groups.back().items.push_back(i);
    }
  }
  return groups;
}

void AppendWorldVertices(const BatchItem& item, std::vector<Vertex>& out) {
  // Derived per item from its own model. Positions, normals and tiled uv are baked into world
  // space, and the material goes into every vertex as the attributes that shader mode 3 reads.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
  for (const Vertex& unit : *item.shape) {
    Vertex v;
    v.position = glm::vec3(item.model * glm::vec4(unit.position, 1.0f));
    v.normal = glm::normalize(normal_matrix * unit.normal);
    v.uv = unit.uv * item.uv_scale;
    v.color = item.diffuse;
    v.ambient = item.ambient;
    v.emission = item.emission;
    out.push_back(v);
  }
}

}  // namespace qs::scene::gl
