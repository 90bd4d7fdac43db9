// Vertex data on the GPU: one interleaved layout (position, normal, texture
// coordinate, colour) for every shape the 3D view draws.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "scene/gl/gl_handles.h"

namespace qs::scene::gl {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 0.0f, 1.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
};

class Mesh {
 public:
  // `dynamic`: the vertices are replaced often (animated models, texts).
  explicit Mesh(bool dynamic = false);
  void Upload(const std::vector<Vertex>& vertices, GLenum primitive = GL_TRIANGLES);
  void Draw() const;
  bool Empty() const { return count_ == 0; }

 private:
  GlVertexArray vao_;
  GlBuffer vbo_;
  GLenum primitive_ = GL_TRIANGLES;
  GLsizei count_ = 0;
  GLsizei capacity_ = 0;
  bool dynamic_;
};

}  // namespace qs::scene::gl
