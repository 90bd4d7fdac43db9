// Batching of plain lit surfaces (planes and cubes): neighbours in the tree that share
// a texture and a blending mode become one draw, with each surface's material carried
// by its vertices and its matrix applied on the CPU. Drawing order is kept where it
// shows: translucent surfaces stay in tree order, and only a stretch of opaque
// surfaces is regrouped by texture, as depth alone decides which of them is seen
// (the room has no opaque surfaces overlapping in one plane, where order would).
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <vector>

#include "scene/gl/mesh.h"
#include "scene/material.h"

namespace qs::scene::gl {

// What surfaces must share to be drawn together.
struct BatchKey {
  GLuint texture = 0;
  TBlendingMode blending = TBlendingMode::bmOpaque;
  bool operator==(const BatchKey& other) const { return texture == other.texture && blending == other.blending; }
};

// One surface: a unit shape placed by `model`, and its lit material.
struct BatchItem {
  BatchKey key;
  const std::vector<Vertex>* shape = nullptr;  // unit plane or unit cube
  glm::mat4 model{1.0f};                        // size included
  glm::vec2 uv_scale{1.0f};
  glm::vec4 diffuse{1.0f};  // alpha is the drawn alpha
  glm::vec3 ambient{0.0f};
  glm::vec3 emission{0.0f};
};

// Items drawn together, as indices into the item list.
struct BatchGroup {
  BatchKey key;
  std::vector<size_t> items;
};

// The draws for `items` (in tree order): consecutive opaque items gathered by key in
// the order their keys first appear, consecutive translucent items of one key merged.
std::vector<BatchGroup> GroupForDrawing(const std::vector<BatchItem>& items);

// Appends the item's triangles in world space with its material in every vertex.
void AppendWorldVertices(const BatchItem& item, std::vector<Vertex>& out);

}  // namespace qs::scene::gl
