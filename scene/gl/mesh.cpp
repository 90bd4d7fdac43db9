// Vertex upload and drawing.
#include "scene/gl/mesh.h"

#include <glm/common.hpp>

#include <cstddef>

namespace qs::scene::gl {

// Attribute locations 0 to 5 follow Vertex's field order. The buffer is bound while the VAO is
// bound so the pointers record it, and unbinding the VAO keeps later calls from changing it.
Mesh::Mesh(bool dynamic) : vao_(glkit::GlVertexArray::Create()), vbo_(glkit::GlBuffer::Create()), dynamic_(dynamic) {
  glBindVertexArray(vao_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.Id());
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, ambient)));
  glEnableVertexAttribArray(5);
  glVertexAttribPointer(5, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, emission)));
  glBindVertexArray(0);
}

// Each upload bumps the version and recomputes the box around the positions; an empty upload
// leaves the box at the origin.
void Mesh::Upload(const std::vector<Vertex>& vertices, GLenum primitive) {
  primitive_ = primitive;
  count_ = static_cast<GLsizei>(vertices.size());
  ++version_;
  low_ = high_ = vertices.empty() ? glm::vec3(0.0f) : vertices.front().position;
  for (const Vertex& v : vertices) {
    low_ = glm::min(low_, v.position);
    high_ = glm::max(high_, v.position);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vbo_.Id());
  const GLsizeiptr bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex));
  // A dynamic mesh reuses its buffer when the new data fits. For example, 600 vertices then 420
  // rewrites in place, while 700 reallocates and raises the capacity to 700.
  if (dynamic_ && count_ <= capacity_) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
  } else {
    glBufferData(GL_ARRAY_BUFFER, bytes, vertices.data(), dynamic_ ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    capacity_ = count_;
  }
}

// The index buffer is created on first use. The VAO is bound first because the element-buffer
// binding is stored in the VAO.
void Mesh::UploadIndices(const std::vector<uint32_t>& indices) {
  if (!ebo_) ebo_ = glkit::GlBuffer::Create();
  ++version_;
  glBindVertexArray(vao_.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  index_count_ = static_cast<GLsizei>(indices.size());
}

void Mesh::Draw() const {
  // A mesh with no vertices draws nothing, even if indices were uploaded.
  if (count_ == 0) return;
  glBindVertexArray(vao_.Id());
  if (index_count_ > 0) {
    glDrawElements(primitive_, index_count_, GL_UNSIGNED_INT, nullptr);
  } else {
    glDrawArrays(primitive_, 0, count_);
  }
}

}  // namespace qs::scene::gl
