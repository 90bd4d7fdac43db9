// GLSL text of the scene shader's two programs and the sending of their uniforms.
#include "scene/gl/scene_shader.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <cstring>

namespace qs::scene::gl {

namespace {

// Both programs share this vertex shader. Modes 0 and 3 light each vertex from one point light,
// taking the material from the uniforms (0) or from the vertex attributes (3, batched surfaces).
// Mode 1 passes the vertex colour, and any other mode gives the flat u_diffuse. The lit colour is
// emission + ambient × (global + light ambient) + diffuse × light diffuse × max(n·l, 0), clamped
// to 1 per channel. With the default light, an ambient of 0.5, no emission and no facing light
// gives 0.5 × 1.2 = 0.6. gl_ClipDistance[0] is the signed distance to u_clip_plane; the default
// (0,0,0,1) gives 1 for every world point.
constexpr const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec3 a_ambient;
layout(location = 5) in vec3 a_emission;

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
  if (u_mode == 0 || u_mode == 3) {
    bool own = u_mode == 3;
    vec3 emission = own ? a_emission : u_emission.rgb;
    vec3 ambient = own ? a_ambient : u_ambient.rgb;
    vec4 diffuse = own ? a_color : u_diffuse;
    vec3 n = normalize(u_normal_matrix * a_normal);
    vec3 l = normalize(u_light_pos - world.xyz);
    float lambert = max(dot(n, l), 0.0);
    vec3 c = emission + ambient * (u_global_ambient + u_light_ambient) + diffuse.rgb * u_light_diffuse * lambert;
    v_color = vec4(min(c, vec3(1.0)), diffuse.a);
  } else if (u_mode == 1) {
    // On the far plane: behind everything, and it passes the ordinary depth test
    // against the cleared depth without changing it.
    gl_Position.z = gl_Position.w;
    v_color = a_color;
  } else {
    v_color = u_diffuse;
  }
}
)";

// The texture modulates the interpolated colour. With the white texture bound, this equals the
// plain program's output, so a draw without a picture can use either program and look the same.
constexpr const char* kTexturedFragmentSource = R"(#version 330 core
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_sampler;
out vec4 frag_color;

void main() {
  frag_color = v_color * texture(u_sampler, v_uv);
}
)";

// The same colour as the textured program with a white texture bound.
constexpr const char* kPlainFragmentSource = R"(#version 330 core
in vec4 v_color;
out vec4 frag_color;

void main() {
  frag_color = v_color;
}
)";

// Sends `wanted` to `location` when it differs from what the program last got.
template <class T, class SendFn>
void SendIfChanged(bool first, T& sent, const T& wanted, SendFn send) {
  // Compares raw bytes. A program's first send always goes out, and after that a value is sent
  // again only when some bit differs; 0.0 and -0.0 count as different and cost one extra send.
  if (!first && std::memcmp(&sent, &wanted, sizeof(T)) == 0) return;
  sent = wanted;
  send();
}

}  // namespace

// Uniform locations are looked up once, here. A uniform that a program lacks gets location -1, and
// OpenGL ignores uniform calls made at -1.
SceneShader::Program::Program(const char* fragment_source) : program(kVertexSource, fragment_source) {
  u_view_proj = program.Uniform("u_view_proj");
  u_model = program.Uniform("u_model");
  u_normal_matrix = program.Uniform("u_normal_matrix");
  u_mode = program.Uniform("u_mode");
  u_light_pos = program.Uniform("u_light_pos");
  u_light_ambient = program.Uniform("u_light_ambient");
  u_light_diffuse = program.Uniform("u_light_diffuse");
  u_global_ambient = program.Uniform("u_global_ambient");
  u_ambient = program.Uniform("u_ambient");
  u_diffuse = program.Uniform("u_diffuse");
  u_emission = program.Uniform("u_emission");
  u_uv_scale = program.Uniform("u_uv_scale");
  u_clip_plane = program.Uniform("u_clip_plane");
  // The sampler always reads texture unit 0. A sampler uniform keeps its value inside the program,
  // so setting it once at build time is enough. The plain program has no u_sampler and skips this.
  const GLint sampler = program.Uniform("u_sampler");
  if (sampler >= 0) {
    program.Use();
    glUniform1i(sampler, 0);
  }
}

// Needs this program to be current, because glUniform writes to the current program; Apply makes
// it so. `sent` mirrors what this program object holds, so switching between the two programs
// loses nothing.
void SceneShader::Program::Send(const Values& w) {
  const bool first = !sent_any;
  sent_any = true;
  Values& s = sent;
  SendIfChanged(first, s.view_proj, w.view_proj,
                [&] { glUniformMatrix4fv(u_view_proj, 1, GL_FALSE, glm::value_ptr(w.view_proj)); });
  SendIfChanged(first, s.model, w.model, [&] { glUniformMatrix4fv(u_model, 1, GL_FALSE, glm::value_ptr(w.model)); });
  SendIfChanged(first, s.normal_matrix, w.normal_matrix,
                [&] { glUniformMatrix3fv(u_normal_matrix, 1, GL_FALSE, glm::value_ptr(w.normal_matrix)); });
  SendIfChanged(first, s.mode, w.mode, [&] { glUniform1i(u_mode, w.mode); });
  SendIfChanged(first, s.light.position, w.light.position,
                [&] { glUniform3fv(u_light_pos, 1, glm::value_ptr(w.light.position)); });
  SendIfChanged(first, s.light.ambient, w.light.ambient,
                [&] { glUniform3fv(u_light_ambient, 1, glm::value_ptr(w.light.ambient)); });
  SendIfChanged(first, s.light.diffuse, w.light.diffuse,
                [&] { glUniform3fv(u_light_diffuse, 1, glm::value_ptr(w.light.diffuse)); });
  SendIfChanged(first, s.light.global_ambient, w.light.global_ambient,
                [&] { glUniform3fv(u_global_ambient, 1, glm::value_ptr(w.light.global_ambient)); });
  SendIfChanged(first, s.ambient, w.ambient, [&] { glUniform4fv(u_ambient, 1, glm::value_ptr(w.ambient)); });
  SendIfChanged(first, s.diffuse, w.diffuse, [&] { glUniform4fv(u_diffuse, 1, glm::value_ptr(w.diffuse)); });
  SendIfChanged(first, s.emission, w.emission, [&] { glUniform4fv(u_emission, 1, glm::value_ptr(w.emission)); });
  SendIfChanged(first, s.uv_scale, w.uv_scale, [&] { glUniform2fv(u_uv_scale, 1, glm::value_ptr(w.uv_scale)); });
  SendIfChanged(first, s.clip_plane, w.clip_plane,
                [&] { glUniform4fv(u_clip_plane, 1, glm::value_ptr(w.clip_plane)); });
}

SceneShader::SceneShader() : textured_(kTexturedFragmentSource), plain_(kPlainFragmentSource) {}

void SceneShader::Apply(bool textured, const Values& values) {
  Program& program = textured ? textured_ : plain_;
  // Use is called only on a switch. Begin clears current_, so the first Apply of a frame calls Use
  // again.
  if (current_ != &program) {
    program.program.Use();
    current_ = &program;
  }
  program.Send(values);
}

// Like every setter here, this only records into wanted_; the GPU gets the value at the next
// Apply.
void SceneShader::SetViewProjection(const glm::mat4& view_projection) { wanted_.view_proj = view_projection; }

// When the model is byte-equal, the normal matrix already derived is kept, which saves an inverse
// per draw. The normal matrix is the inverse transpose of the upper 3×3, so normals stay
// perpendicular under non-uniform scale: scaling x by 2 scales a normal's x by 0.5 before the
// shader normalises it.
void SceneShader::SetModel(const glm::mat4& model) {
  if (std::memcmp(&wanted_.model, &model, sizeof(model)) == 0) return;
  wanted_.model = model;
  wanted_.normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
}

void SceneShader::SetLight(const LightValues& light) { wanted_.light = light; }

void SceneShader::SetMode(ShadeMode mode) { wanted_.mode = static_cast<int>(mode); }

void SceneShader::SetMaterial(const glm::vec4& ambient, const glm::vec4& diffuse, const glm::vec4& emission) {
  wanted_.ambient = ambient;
  wanted_.diffuse = diffuse;
  wanted_.emission = emission;
}

void SceneShader::SetUvScale(glm::vec2 uv_scale) { wanted_.uv_scale = uv_scale; }

void SceneShader::SetClipPlane(const glm::vec4& plane) { wanted_.clip_plane = plane; }

}  // namespace qs::scene::gl
