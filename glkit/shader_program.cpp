// GLSL compile and link.
#include "glkit/shader_program.h"

#include <stdexcept>
#include <vector>

namespace qs::glkit {

namespace {

// Compiles `source` into `shader` and returns quietly on success; on failure it throws with the
// stage name and the driver's log.
void Compile(const GlShader& shader, const std::string& source, const char* stage) {
  const char* text = source.c_str();
  glShaderSource(shader.Id(), 1, &text, nullptr);
  glCompileShader(shader.Id());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return;
  GLint length = 0;
  glGetShaderiv(shader.Id(), GL_INFO_LOG_LENGTH, &length);
  // The buffer holds at least one zeroed byte, so log.data() is an empty terminated string even
  // when the driver reports a log length of 0.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  glGetShaderInfoLog(shader.Id(), length, nullptr, log.data());
  throw std::runtime_error(std::string("The ") + stage + " shader does not compile: " + log.data());
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& vertex_source, const std::string& fragment_source)
    : program_(GlProgram::Create()) {
  // The shader objects are local. Detaching them after linking leaves the linked program intact,
  // so they can be released when the constructor ends, whether it returns or throws.
  GlShader vertex(GL_VERTEX_SHADER);
  GlShader fragment(GL_FRAGMENT_SHADER);
  Compile(vertex, vertex_source, "vertex");
  Compile(fragment, fragment_source, "fragment");
  glAttachShader(program_.Id(), vertex.Id());
  glAttachShader(program_.Id(), fragment.Id());
  glLinkProgram(program_.Id());
  glDetachShader(program_.Id(), vertex.Id());
  glDetachShader(program_.Id(), fragment.Id());
  GLint ok = GL_FALSE;
  glGetProgramiv(program_.Id(), GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return;
  GLint length = 0;
  glGetProgramiv(program_.Id(), GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
  glGetProgramInfoLog(program_.Id(), length, nullptr, log.data());
  throw std::runtime_error(std::string("The shaders do not link: ") + log.data());
}

}  // namespace qs::glkit
