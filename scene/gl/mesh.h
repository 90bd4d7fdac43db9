// Vertex data on the GPU: one interleaved layout (position, normal, texture
// coordinate, colour, and the ambient and emission of batched surfaces) for every
// shape the 3D view draws, so the rasteriser needs a single vertex-fetch variant.
// Optional 32-bit indices let vertices shared by several triangles be shaded once.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "glkit/gl_handles.h"

namespace qs::scene::gl {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 0.0f, 1.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};      // vertex colour (sky) or diffuse of batched surfaces
  glm::vec3 ambient{0.0f};    // batched surfaces only
  glm::vec3 emission{0.0f};   // batched surfaces only
};

class Mesh {
 public:
  // `dynamic`: the vertices are replaced often (animated models, texts).
  explicit Mesh(bool dynamic = false);
  void Upload(const std::vector<Vertex>& vertices, GLenum primitive = GL_TRIANGLES);
  // Triangles by index into the uploaded vertices; kept until replaced.
  void UploadIndices(const std::vector<uint32_t>& indices);
  void Draw() const;
  bool Empty() const { return count_ == 0; }
  // Counts the uploads, so a draw can tell whether the vertices are still those of
  // the last frame.
  uint64_t Version() const { return version_; }
  // The box around the uploaded positions.
  glm::vec3 Low() const { return low_; }
  glm::vec3 High() const { return high_; }

 private:
  glkit::GlVertexArray vao_;
  glkit::GlBuffer vbo_;
  glkit::GlBuffer ebo_;
  GLsizei index_count_ = 0;
  GLenum primitive_ = GL_TRIANGLES;
  GLsizei count_ = 0;
  GLsizei capacity_ = 0;
  bool dynamic_;
  uint64_t version_ = 0;
  glm::vec3 low_{0.0f};
  glm::vec3 high_{0.0f};
};

}  // namespace qs::scene::gl
