// The one shader program the 3D view draws with, and the values it takes per draw:
// lit materials (emission + ambient + diffuse from one point light, computed per
// vertex) from uniforms or, for batched surfaces, from each vertex; vertex colours
// (sky, placed on the far plane); flat colours (sprites, texts); a texture always
// modulating the colour (a white one when the surface has no picture, so there is no
// branch per fragment); and a clip plane for the mirror's reflection.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "glkit/shader_program.h"

namespace qs::scene::gl {

enum class ShadeMode : int { Lit = 0, VertexColor = 1, FlatColor = 2, LitPerVertex = 3 };

struct LightValues {
  glm::vec3 position{0.0f};
  glm::vec3 ambient{1.0f};
  glm::vec3 diffuse{1.0f};
  glm::vec3 global_ambient{0.2f};
};

// The setters only record values; Apply makes one of the two programs current and
// sends it what changed since that program last drew, so unchanged uniforms cost
// nothing. The plain program, for surfaces without a picture, samples no texture.
class SceneShader {
 public:
  // Everything a draw sends; floats and ints only, so equal values compare equal bytewise.
  struct Values {
    glm::mat4 view_proj{1.0f};
    glm::mat4 model{1.0f};
    glm::mat3 normal_matrix{1.0f};
    int mode = 0;
    LightValues light;
    glm::vec4 ambient{0.0f}, diffuse{1.0f}, emission{0.0f};
    glm::vec2 uv_scale{1.0f};
    glm::vec4 clip_plane{0, 0, 0, 1};
  };
  SceneShader();

  void SetViewProjection(const glm::mat4& view_projection);
  void SetModel(const glm::mat4& model);
  void SetLight(const LightValues& light);
  void SetMode(ShadeMode mode);
  // Emission, ambient and diffuse of a material; diffuse alpha is the drawn alpha.
  void SetMaterial(const glm::vec4& ambient, const glm::vec4& diffuse, const glm::vec4& emission);
  // Texture coordinates are multiplied by this (tiling).
  void SetUvScale(glm::vec2 uv_scale);
  // Keeps what lies on the side where dot(plane, (p, 1)) >= 0; (0,0,0,1) keeps all.
  void SetClipPlane(const glm::vec4& plane);

  // At the start of a frame: the current program is chosen again by the next Apply.
  void Begin() { current_ = nullptr; }
  // Before each draw: `textured` false when the bound texture is plain white.
  void Apply(bool textured) { Apply(textured, wanted_); }
  // The same with values recorded earlier from Wanted.
  void Apply(bool textured, const Values& values);
  // What the setters have recorded so far.
  const Values& Wanted() const { return wanted_; }

 private:
  struct Program {
    Program(const char* fragment_source);
    void Send(const Values& wanted);

    glkit::ShaderProgram program;
    GLint u_view_proj, u_model, u_normal_matrix, u_mode;
    GLint u_light_pos, u_light_ambient, u_light_diffuse, u_global_ambient;
    GLint u_ambient, u_diffuse, u_emission, u_uv_scale, u_clip_plane;
    Values sent;
    bool sent_any = false;
  };

  Values wanted_;
  Program textured_;
  Program plain_;
  const Program* current_ = nullptr;
};

}  // namespace qs::scene::gl
