// Compiling and linking a GLSL program, with the compiler's log on failure.
#pragma once

#include <string>

#include "glkit/gl_handles.h"

namespace qs::glkit {

class ShaderProgram {
 public:
  // Throws std::runtime_error with the driver's log when a stage does not compile or link.
  ShaderProgram(const std::string& vertex_source, const std::string& fragment_source);

  void Use() const { glUseProgram(program_.Id()); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_.Id(), name); }
  GLuint Id() const { return program_.Id(); }

 private:
  GlProgram program_;
};

}  // namespace qs::glkit
