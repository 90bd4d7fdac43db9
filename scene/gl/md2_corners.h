// The corners of an MD2 model's triangles, shared: each distinct pair of position and
// texture coordinate once, and the triangles as indices into that list. A posed model
// then needs one vertex per pair instead of one per triangle corner.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/md2_model.h"

namespace qs::scene::gl {

struct Md2SharedCorners {
  std::vector<uint16_t> vertex;    // position index of each shared corner
  std::vector<uint16_t> texcoord;  // texture coordinate index of each shared corner
  std::vector<uint32_t> indices;   // three per triangle, in the model's triangle order
};

Md2SharedCorners ShareCorners(const Md2Model& model);

}  // namespace qs::scene::gl
