// The one shader program the 3D view draws with, and the values it takes per draw:
// lit materials (emission + ambient + diffuse from one point light, computed per
// vertex), vertex colours (sky), flat colours (sprites, texts), an optional texture
// modulating the colour, and a clip plane for the mirror's reflection.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "scene/gl/shader_program.h"

namespace qs::scene::gl {

enum class ShadeMode : int { Lit = 0, VertexColor = 1, FlatColor = 2 };

struct LightValues {
  glm::vec3 position{0.0f};
  glm::vec3 ambient{1.0f};
  glm::vec3 diffuse{1.0f};
  glm::vec3 global_ambient{0.2f};
};

class SceneShader {
 public:
  SceneShader();

  void Use() const { program_.Use(); }
  void SetViewProjection(const glm::mat4& view_projection) const;
  void SetModel(const glm::mat4& model) const;
  void SetLight(const LightValues& light) const;
  void SetMode(ShadeMode mode) const;
  // Emission, ambient and diffuse of a material; diffuse alpha is the drawn alpha.
  void SetMaterial(const glm::vec4& ambient, const glm::vec4& diffuse, const glm::vec4& emission) const;
  void SetTextured(bool textured, glm::vec2 uv_scale = glm::vec2(1.0f)) const;
  // Keeps what lies on the side where dot(plane, (p, 1)) >= 0; (0,0,0,1) keeps all.
  void SetClipPlane(const glm::vec4& plane) const;

 private:
  ShaderProgram program_;
  GLint u_view_proj_, u_model_, u_normal_matrix_, u_mode_;
  GLint u_light_pos_, u_light_ambient_, u_light_diffuse_, u_global_ambient_;
  GLint u_ambient_, u_diffuse_, u_emission_, u_textured_, u_uv_scale_, u_clip_plane_, u_sampler_;
};

}  // namespace qs::scene::gl
