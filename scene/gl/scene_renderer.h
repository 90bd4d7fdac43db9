// Draws the scene graph with OpenGL 3.3: the tree in its own order without
// sorting (sky dome, light, planes, cubes, MD2 actors, glow sprites, the mirror with
// its stencil-masked reflection, on-screen texts), through the camera's own view and
// projection. It only reads the scene; models and textures are cached by file path,
// and a file that cannot be read is reported once while drawing goes on without it.
// Neighbouring plain planes and cubes are drawn in batches (see surface_batch.h),
// rebuilt from the tree every frame and sent to the GPU only when they changed.
// A plane's decal (a place's mark) is drawn unlit over it, after the surfaces of its
// stretch; a cube whose material has a top picture shows it on its upper face.
// The draws are gathered first and then sent; drawing into the same offscreen target
// as the last frame, only the rectangle where they differ from that frame's is drawn
// again (see draw_list.h), so a room that stands still but for the worker's sway
// costs the worker's few pixels.
#pragma once

#include <glm/mat4x4.hpp>

#include <array>
#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "scene/camera.h"
#include "scene/gl/draw_list.h"
#include "scene/gl/mesh.h"
#include "scene/gl/model_cache.h"
#include "scene/gl/scene_shader.h"
#include "scene/gl/surface_batch.h"
#include "scene/gl/texture_cache.h"
#include "scene/hud_text.h"
#include "scene/scene_object.h"
#include "scene/scenery.h"
#include "scene/sprite.h"

namespace qs::scene {
class TActor;
}

namespace qs::scene::gl {

class SceneRenderer {
 public:
  using ErrorHandler = std::function<void(const std::string& message)>;

  // The viewer's background: grey, 128 in each colour.
  static constexpr float kBackgroundGrey = 128.0f / 255.0f;
  // A mirror's surface is glass over its reflection: drawn in its material's colour
  // at this share of the material's alpha, so the reflection shows through it.
  static constexpr float kMirrorSurfaceOpacity = 0.3f;

  // Needs the window's OpenGL 3.3 context current; throws std::runtime_error when the
  // shaders cannot be built. Pictures are read through `load_image`; `on_error` hears
  // of every unreadable file once.
  SceneRenderer(ImageLoader load_image, ErrorHandler on_error);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws the whole tree under `root` into the bound framebuffer's (0,0,width,height).
  // A view shown at `pixel_scale` is the same view as at 1×, `width` ÷ `pixel_scale`
  // by `height` ÷ `pixel_scale`: the camera's projection and the on-screen texts are
  // laid out at that size and drawn with all of the framebuffer's pixels.
  void Render(const TGLBaseSceneObject& root, const TGLCamera& camera, int width, int height,
              float pixel_scale = 1.0f);

  // The next Render draws the whole view, whatever it drew before.
  void ForceFullRedraw() { full_next_ = true; }

  // What the last Render did: the draws of the frame, those sent to the rasteriser,
  // and the pixels cleared and drawn again (0 when nothing changed).
  struct FrameCounts {
    size_t draws = 0;
    size_t sent = 0;
    int pixels = 0;
    size_t dropped_textures = 0;  // let go of before the frame, not drawn for kKeepTextureFrames
    PixelRect drawn;              // the part drawn again (the whole view, or empty)
  };
  // Frames a texture stays loaded without being drawn (6 s of an idle room), looked
  // at every kTextureCheckFrames.
  static constexpr uint64_t kKeepTextureFrames = 120;
  static constexpr uint64_t kTextureCheckFrames = 60;
  const FrameCounts& LastFrame() const { return counts_; }

  TextureCache& Textures() { return textures_; }
  ModelCache& Models() { return models_; }

 private:
  struct Pass;

  void DrawTree(const TGLBaseSceneObject& object, Pass& pass);
  void DrawChildren(const TGLBaseSceneObject& object, Pass& pass);
  // Queues a plain lit plane or cube for its batch; false: it must be drawn alone.
  bool QueueForBatch(const TGLBaseSceneObject& object);
  void DrawQueuedBatches(const Pass& pass);
  void DrawBatchGroups(const std::vector<BatchItem>& items);
  // The decal of a plane placed by `model` as a batch item, or none when it has none.
  bool DecalItem(const TPlane& plane, const glm::mat4& model, BatchItem& item);
  // A cube's top picture, or nullptr when its top is like its sides.
  const CachedTexture* CubeTop(const TMaterialLook& look);
  void DrawObject(const TGLBaseSceneObject& object, Pass& pass);
  void DrawSkyDome(const TSkyDome& dome, const Pass& pass);
  void DrawPlane(const TPlane& plane, const Pass& pass);
  void DrawCube(const TCube& cube, const Pass& pass);
  void DrawActor(const TActor& actor, const Pass& pass);
  void DrawSprite(const TSprite& sprite, const Pass& pass);
  void DrawMirror(const TGLMirror& mirror, Pass& pass);
  void DrawHudText(const THUDText& text, const Pass& pass);

  // Blending, colours and texture of a material.
  void ApplyMaterial(const TMaterialLook& look, glm::vec2 uv_scale, float alpha_factor = 1.0f);
  void SetModel(const glm::mat4& model, const Pass& pass);
  // Records a draw of `mesh` with the shader's values and the state as set now.
  void DrawMesh(const Mesh& mesh);
  // A mesh of this frame holding `vertices` (uploaded only when they differ from last frame's).
  const Mesh& DynamicMesh(const std::vector<Vertex>& vertices);
  void SetCulling(bool cull) { state_.cull = cull; }
  void SetBlending(TBlendingMode mode) { state_.blend = static_cast<int>(mode); }
  void BindTexture(GLuint texture) { state_.texture = texture; }
  // Clears and sends the recorded draws, all of them or only within `area`.
  void SendDraws(const std::optional<PixelRect>& area, int width, int height);
  void ApplyState(const RasterState& state, bool all);

  ErrorHandler on_error_;
  TextureCache textures_;
  ModelCache models_;
  std::unique_ptr<SceneShader> shader_;
  std::vector<Vertex> plane_vertices_;
  std::vector<Vertex> cube_vertices_;
  std::array<std::vector<Vertex>, 6> cube_faces_;          // one face each
  std::array<std::vector<Vertex>, 6> cube_without_face_;   // the other five each
  Mesh plane_mesh_;
  Mesh cube_mesh_;
  std::array<Mesh, 6> cube_face_meshes_;          // cube_faces_ uploaded
  std::array<Mesh, 6> cube_without_face_meshes_;  // cube_without_face_ uploaded
  Mesh sky_mesh_;
  std::vector<TSkyDomeBand> sky_bands_;  // what sky_mesh_ was built from
  std::map<const CachedModel*, Mesh> still_poses_;  // frame 0 of models that do not animate
  struct PoseMesh {
    uint64_t frame = 0;
    const CachedModel* model = nullptr;  // whose triangle indices the mesh holds
    Mesh mesh{true};
    std::vector<Vertex> uploaded;  // what the mesh holds
  };
  std::map<const TActor*, PoseMesh> actor_poses_;  // animated poses, built once a frame
  std::vector<BatchItem> batch_queue_;            // surfaces waiting for their batch
  std::vector<BatchItem> decal_queue_;            // decals over them, drawn after them
  struct BatchSlot {
    Mesh mesh{true};
    std::vector<Vertex> uploaded;  // what the mesh holds, to skip unchanged uploads
  };
  std::vector<std::unique_ptr<BatchSlot>> batch_slots_;  // the frame's batches in drawing order
  size_t next_batch_slot_ = 0;
  std::vector<std::unique_ptr<BatchSlot>> dynamic_slots_;  // the frame's texts in drawing order
  size_t next_dynamic_slot_ = 0;
  uint64_t frame_id_ = 0;
  glkit::GlTexture white_;  // bound when a surface has no picture; draws with it use the plain program
  std::vector<Vertex> scratch_;

  int frame_width_ = 0;
  int frame_height_ = 0;
  RasterState state_;    // what the next recorded draw gets
  RasterState applied_;  // what was last sent to OpenGL
  std::vector<DrawCommand> draws_;       // this frame's
  std::vector<DrawCommand> last_draws_;  // the last frame's, as drawn into last_target_
  GLint last_target_ = 0;
  bool full_next_ = true;
  FrameCounts counts_;
};

}  // namespace qs::scene::gl
