// GLSL text of the scene shader and its uniform setters.
#include "scene/gl/scene_shader.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace qs::scene::gl {

namespace {

constexpr const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_view_proj;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform int u_mode;
uniform vec3 u_light_pos;
uniform vec3 u_light_ambient;
uniform vec3 u_light_diffuse;
uniform vec3 u_global_ambient;
uniform vec4 u_ambient;
uniform vec4 u_diffuse;
uniform vec4 u_emission;
uniform vec2 u_uv_scale;
uniform vec4 u_clip_plane;

out vec4 v_color;
out vec2 v_uv;

void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  gl_Position = u_view_proj * world;
  gl_ClipDistance[0] = dot(world, u_clip_plane);
  v_uv = a_uv * u_uv_scale;
  if (u_mode == 0) {
    vec3 n = normalize(u_normal_matrix * a_normal);
    vec3 l = normalize(u_light_pos - world.xyz);
    float lambert = max(dot(n, l), 0.0);
    vec3 c = u_emission.rgb + u_ambient.rgb * (u_global_ambient + u_light_ambient) +
             u_diffuse.rgb * u_light_diffuse * lambert;
    v_color = vec4(min(c, vec3(1.0)), u_diffuse.a);
  } else if (u_mode == 1) {
    v_color = a_color;
  } else {
    v_color = u_diffuse;
  }
}
)";

constexpr const char* kFragmentSource = R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform bool u_textured;
uniform sampler2D u_sampler;
out vec4 frag_color;

void main() {
  vec4 c = v_color;
  if (u_textured) c *= texture(u_sampler, v_uv);
  frag_color = c;
}
)";

}  // namespace

SceneShader::SceneShader() : program_(kVertexSource, kFragmentSource) {
  u_view_proj_ = program_.Uniform("u_view_proj");
  u_model_ = program_.Uniform("u_model");
  u_normal_matrix_ = program_.Uniform("u_normal_matrix");
  u_mode_ = program_.Uniform("u_mode");
  u_light_pos_ = program_.Uniform("u_light_pos");
  u_light_ambient_ = program_.Uniform("u_light_ambient");
  u_light_diffuse_ = program_.Uniform("u_light_diffuse");
  u_global_ambient_ = program_.Uniform("u_global_ambient");
  u_ambient_ = program_.Uniform("u_ambient");
  u_diffuse_ = program_.Uniform("u_diffuse");
  u_emission_ = program_.Uniform("u_emission");
  u_textured_ = program_.Uniform("u_textured");
  u_uv_scale_ = program_.Uniform("u_uv_scale");
  u_clip_plane_ = program_.Uniform("u_clip_plane");
  u_sampler_ = program_.Uniform("u_sampler");
  program_.Use();
  glUniform1i(u_sampler_, 0);
  SetClipPlane(glm::vec4(0, 0, 0, 1));
  SetTextured(false);
  SetModel(glm::mat4(1.0f));
}

void SceneShader::SetViewProjection(const glm::mat4& view_projection) const {
  glUniformMatrix4fv(u_view_proj_, 1, GL_FALSE, glm::value_ptr(view_projection));
}

void SceneShader::SetModel(const glm::mat4& model) const {
  glUniformMatrix4fv(u_model_, 1, GL_FALSE, glm::value_ptr(model));
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix3fv(u_normal_matrix_, 1, GL_FALSE, glm::value_ptr(normal_matrix));
}

void SceneShader::SetLight(const LightValues& light) const {
  glUniform3fv(u_light_pos_, 1, glm::value_ptr(light.position));
  glUniform3fv(u_light_ambient_, 1, glm::value_ptr(light.ambient));
  glUniform3fv(u_light_diffuse_, 1, glm::value_ptr(light.diffuse));
  glUniform3fv(u_global_ambient_, 1, glm::value_ptr(light.global_ambient));
}

void SceneShader::SetMode(ShadeMode mode) const { glUniform1i(u_mode_, static_cast<int>(mode)); }

void SceneShader::SetMaterial(const glm::vec4& ambient, const glm::vec4& diffuse, const glm::vec4& emission) const {
  glUniform4fv(u_ambient_, 1, glm::value_ptr(ambient));
  glUniform4fv(u_diffuse_, 1, glm::value_ptr(diffuse));
  glUniform4fv(u_emission_, 1, glm::value_ptr(emission));
}

void SceneShader::SetTextured(bool textured, glm::vec2 uv_scale) const {
  glUniform1i(u_textured_, textured ? 1 : 0);
  glUniform2fv(u_uv_scale_, 1, glm::value_ptr(uv_scale));
}

void SceneShader::SetClipPlane(const glm::vec4& plane) const {
  glUniform4fv(u_clip_plane_, 1, glm::value_ptr(plane));
}

}  // namespace qs::scene::gl
