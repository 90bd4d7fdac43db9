// Traversal of the scene tree and the drawing of each kind of object.
#include "scene/gl/scene_renderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "scene/actor.h"
#include "scene/gl/hud_text_layout.h"
#include "scene/gl/md2_pose.h"
#include "scene/gl/primitive_shapes.h"

namespace qs::scene::gl {

// What one pass over the tree draws with: the camera's matrices and, inside a mirror,
// the reflection that is put in front of every object's own matrix.
struct SceneRenderer::Pass {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  // Identity outside mirrors. Inside one, it is the reflection in force, put before each model
  // matrix and applied to the light's position.
  glm::mat4 reflection{1.0f};
  // Set inside a mirror; the sky, further mirrors and HUD texts are then skipped.
  bool reflected = false;
  // Width and height are in view units: the frame's pixels divided by the pixel scale.
  int width = 0;
  int height = 0;
  // Replaced when the traversal reaches a light source; objects drawn before that keep the light
  // that was in force.
  LightValues light;
};

namespace {

// Exact comparison of every field, so any change at all rebuilds the sky mesh.
bool SameBands(const std::vector<TSkyDomeBand>& a, const std::vector<TSkyDomeBand>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const TSkyDomeBand& x = a[i];
    const TSkyDomeBand& y = b[i];
    if (x.StartAngle != y.StartAngle || x.StopAngle != y.StopAngle || x.StartColor != y.StartColor ||
        x.StopColor != y.StopColor || x.Slices != y.Slices || x.Stacks != y.Stacks) {
      return false;
    }
  }
  return true;
}

bool SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
  // Byte-for-byte, so a change in any field of any vertex counts. Two empty lists are equal
  // without calling memcmp.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

// Reflection through the plane with unit normal `n` through `point`.
glm::mat4 ReflectionMatrix(glm::vec3 n, glm::vec3 point) {
  // The 3 x 3 part is I - 2 n nᵀ and the translation is 2 (n · point) n. For n = (0, 0, 1) and
  // point (0, 0, 5), z maps to 10 - z, so z = 7 goes to 3.
  glm::mat4 r(1.0f);
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) r[col][row] -= 2.0f * n[row] * n[col];
  }
  const float d = glm::dot(n, point);
  r[3] = glm::vec4(2.0f * d * n, 1.0f);
  return r;
}

}  // namespace

SceneRenderer::SceneRenderer(ImageLoader load_image, ErrorHandler on_error)
    : on_error_(std::move(on_error)),
      textures_(std::move(load_image), on_error_),
      models_(on_error_),
      shader_(std::make_unique<SceneShader>()) {
  plane_vertices_ = UnitPlaneVertices();
  cube_vertices_ = UnitCubeVertices();
  cube_faces_ = UnitCubeFaces();
  // cube_without_face_[f] holds the other five faces (30 vertices), for a cube whose face f
  // carries a separate picture.
  for (size_t f = 0; f < cube_faces_.size(); ++f) {
    for (size_t other = 0; other < cube_faces_.size(); ++other) {
      if (other == f) continue;
      cube_without_face_[f].insert(cube_without_face_[f].end(), cube_faces_[other].begin(), cube_faces_[other].end());
    }
  }
  plane_mesh_.Upload(plane_vertices_);
  cube_mesh_.Upload(cube_vertices_);
  for (size_t f = 0; f < cube_faces_.size(); ++f) {
    cube_face_meshes_[f].Upload(cube_faces_[f]);
    cube_without_face_meshes_[f].Upload(cube_without_face_[f]);
  }
  // 2 x 2 with its mipmap like every other texture, so the rasteriser treats it alike.
  RgbaImage white;
  white.width = white.height = 2;
  // Bound wherever no picture applies; DrawMesh marks draws with it as untextured.
  white.pixels.assign(2 * 2 * 4, 255);
  white_ = UploadTexture(white);
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Render(const TGLBaseSceneObject& root, const TGLCamera& camera, int width, int height,
                           float pixel_scale) {
  // frame_id_ ages textures and tells per-frame actor poses apart. The slot counters restart so
  // this frame reuses the last frame's meshes in the same order.
  ++frame_id_;
  next_batch_slot_ = 0;
  next_dynamic_slot_ = 0;
  frame_width_ = width;
  frame_height_ = height;
  draws_.clear();
  // Each frame starts from the default raster state; the draw functions change state_ and DrawMesh
  // records it.
  state_ = RasterState{};
  size_t dropped = 0;
  // Every kTextureCheckFrames frames, textures unused for kKeepTextureFrames frames are dropped;
  // the second test keeps the subtraction above zero.
  if (frame_id_ % kTextureCheckFrames == 0 && frame_id_ > kKeepTextureFrames) {
    dropped = textures_.DropUnusedSince(frame_id_ - kKeepTextureFrames);
    if (dropped > 0) full_next_ = true;  // a new texture may get a dropped one's name
  }
  textures_.SetFrame(frame_id_);

  Pass pass;
  pass.view = camera.ViewMatrix();
  // The view's own size: what the projection and the on-screen texts are laid out in.
  const float scale = pixel_scale > 1.0f ? pixel_scale : 1.0f;
  // A 1920 x 1080 target at pixel scale 2 is laid out as 960 x 540. Scales below 1 count as 1.
  pass.width = static_cast<int>(std::lround(static_cast<float>(width) / scale));
  pass.height = static_cast<int>(std::lround(static_cast<float>(height) / scale));
  pass.projection = camera.ProjectionMatrix(pass.width, pass.height);
  // Until the tree's light is reached, objects get no light at all.
  pass.light.ambient = pass.light.diffuse = glm::vec3(0.0f);
  shader_->SetLight(pass.light);
  shader_->SetViewProjection(pass.projection * pass.view);
  shader_->SetClipPlane(glm::vec4(0, 0, 0, 1));

  // The traversal only records DrawCommands in draws_; SendDraws below sends them to GL.
  DrawTree(root, pass);

  // The last frame's pixels are only there to build on in the same offscreen target:
  // a window's back buffer holds nothing reliable after it was shown.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  std::optional<PixelRect> area;
  // Part of the picture is redrawn only when the same offscreen framebuffer is bound again and no
  // textures were dropped this frame. Target 0 is the window.
  if (!full_next_ && target != 0 && target == last_target_) area = ChangedArea(last_draws_, draws_);
  // On 100 x 100, a changed area of 80 x 70 is 5600 pixels; doubled, that is 11200 > 10000, so the
  // whole frame is drawn.
  if (area && area->Area() * 2 > width * height) area.reset();  // most of it: drawn whole, without the bounds
  full_next_ = false;
  last_target_ = target;
  SendDraws(area, width, height);
  counts_.dropped_textures = dropped;
  // This frame's commands become the reference for the next frame's comparison; draws_ is cleared
  // at the next Render.
  last_draws_.swap(draws_);
}

void SceneRenderer::SendDraws(const std::optional<PixelRect>& area, int width, int height) {
  counts_ = FrameCounts{};
  counts_.draws = draws_.size();
  // Nothing is cleared or drawn, but counts_.draws still reports the recorded commands.
  if (area && area->Empty()) return;  // the target still holds this very picture
  counts_.pixels = area ? area->Area() : width * height;
  counts_.drawn = area ? *area : PixelRect{0, 0, width, height};

  glViewport(0, 0, width, height);
  if (area) {
    glEnable(GL_SCISSOR_TEST);
    // PixelRect's left and bottom are taken as GL window coordinates, counted from the lower-left
    // corner.
    glScissor(area->left, area->bottom, area->right - area->left, area->top - area->bottom);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  // glClear honours the write masks, so they are opened before it, whatever the last draw left.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(kBackgroundGrey, kBackgroundGrey, kBackgroundGrey, 1.0f);
  glClearStencil(0);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  // LEQUAL lets a surface drawn later at the same depth pass, such as a decal over its plane.
  glDepthFunc(GL_LEQUAL);
  // Clip distance 0 stays on for the whole frame; outside mirrors the clip plane is the default
  // one set in Render.
  glEnable(GL_CLIP_DISTANCE0);
  glCullFace(GL_BACK);
  glActiveTexture(GL_TEXTURE0);
  shader_->Begin();
  // The first command sets every state, since applied_ may not match GL after the clear or after
  // other GL users.
  bool first = true;
  for (const DrawCommand& draw : draws_) {
    // Draws whose screen rectangle misses the area are skipped; the scissor would discard their
    // pixels anyway.
    if (area && !draw.rect.Meets(*area)) continue;  // touches nothing that is drawn again
    ApplyState(draw.state, first);
    first = false;
    shader_->Apply(draw.textured, draw.values);
    draw.mesh->Draw();
    ++counts_.sent;
  }
  // Leaves GL in the default RasterState. If nothing was drawn, first is still true and every
  // state is set.
  ApplyState(RasterState{}, first);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CLIP_DISTANCE0);
  glBindVertexArray(0);
}

void SceneRenderer::ApplyState(const RasterState& s, bool all) {
  // applied_ is what GL holds now; only fields that differ from it are sent, unless all is set.
  const RasterState& a = applied_;
  if (all || s.blend != a.blend) {
    // A blend value outside the three modes sends nothing.
    switch (static_cast<TBlendingMode>(s.blend)) {
      case TBlendingMode::bmOpaque: glDisable(GL_BLEND); break;
      case TBlendingMode::bmTransparency:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case TBlendingMode::bmAdditive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    }
  }
  if (all || s.cull != a.cull) {
    if (s.cull) {
      glEnable(GL_CULL_FACE);
    } else {
      glDisable(GL_CULL_FACE);
    }
  }
  if (all || s.texture != a.texture) glBindTexture(GL_TEXTURE_2D, s.texture);
  if (all || s.depth_test != a.depth_test) {
    if (s.depth_test) {
      glEnable(GL_DEPTH_TEST);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
  }
  if (all || s.depth_write != a.depth_write) glDepthMask(s.depth_write ? GL_TRUE : GL_FALSE);
  if (all || s.color_write != a.color_write) {
    const GLboolean on = s.color_write ? GL_TRUE : GL_FALSE;
    glColorMask(on, on, on, on);
  }
  // Inside a mirror the reflection flips the winding, so DrawMirror sets front faces to clockwise.
  if (all || s.front_clockwise != a.front_clockwise) glFrontFace(s.front_clockwise ? GL_CW : GL_CCW);
  if (all || s.stencil != a.stencil) {
    switch (s.stencil) {
      case RasterState::Stencil::Off: glDisable(GL_STENCIL_TEST); break;
      // Mark writes 1 wherever a pixel passes the depth test. InsideMark then passes only pixels
      // holding 1 and leaves the stencil as it is.
      case RasterState::Stencil::Mark:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        break;
      case RasterState::Stencil::InsideMark:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    }
  }
  applied_ = s;
}

void SceneRenderer::DrawTree(const TGLBaseSceneObject& object, Pass& pass) {
  // An invisible object hides its whole subtree.
  if (!object.Visible) return;
  DrawObject(object, pass);
  DrawChildren(object, pass);
}

void SceneRenderer::DrawChildren(const TGLBaseSceneObject& object, Pass& pass) {
  for (const auto& child : object.Children()) {
    if (!child->Visible) continue;
    // Childless planes and cubes are queued and merged. Any other child first flushes the queue,
    // so tree order is kept between queued and directly drawn objects.
    if (QueueForBatch(*child)) continue;
    DrawQueuedBatches(pass);  // everything before this child is drawn first
    DrawTree(*child, pass);
  }
  // Children still queued at the end are drawn before returning to the parent.
  DrawQueuedBatches(pass);
}

bool SceneRenderer::QueueForBatch(const TGLBaseSceneObject& object) {
  const bool plane = object.Kind() == ObjectKind::Plane;
  if ((!plane && object.Kind() != ObjectKind::Cube) || !object.Children().empty()) return false;
  const TMaterialLook& look = object.Material.Resolved();
  const CachedTexture* texture = look.Texture.Disabled ? nullptr : textures_.Get(look.Texture.ImagePath);
  // A picture in replace or decal mode needs ApplyMaterial's flat-colour shading, which the lit
  // batch does not give, so such objects are drawn one by one.
  if (texture != nullptr && look.Texture.TextureMode != TTextureMode::tmModulate) return false;  // not lit

  BatchItem item;
  item.key.texture = texture != nullptr ? texture->texture.Id() : white_.Id();
  item.key.blending = look.BlendingMode;
  if (plane) {
    const auto& p = static_cast<const TPlane&>(object);
    item.shape = &plane_vertices_;
    // The size goes into the model matrix, as in DrawPlane.
    item.model = p.AbsoluteMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(p.Width, p.Height, 1.0f));
    item.uv_scale = glm::vec2(p.XTiles, p.YTiles);
  } else {
    const auto& c = static_cast<const TCube&>(object);
    item.shape = &cube_vertices_;
    item.model = c.AbsoluteMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(c.CubeWidth, c.CubeHeight, c.CubeDepth));
  }
  item.diffuse = look.FrontProperties.Diffuse;
  item.ambient = glm::vec3(look.FrontProperties.Ambient);
  item.emission = glm::vec3(look.FrontProperties.Emission);
  if (plane) {
    BatchItem decal;
    // A plane's decal goes to decal_queue_, which is drawn after all batch items.
    if (DecalItem(static_cast<const TPlane&>(object), item.model, decal)) decal_queue_.push_back(decal);
  } else if (const CachedTexture* top = CubeTop(look)) {
    // A cube with a top picture yields two items: the five other faces with the body texture,
    // pushed here, and the upward face with the top picture, pushed below.
    const int face = UpperCubeFace(item.model);
    item.shape = &cube_without_face_[face];
    batch_queue_.push_back(item);
    item.shape = &cube_faces_[face];
    item.key.texture = top->texture.Id();
  }
  batch_queue_.push_back(item);
  return true;
}

bool SceneRenderer::DecalItem(const TPlane& plane, const glm::mat4& model, BatchItem& item) {
  // There is no decal for an empty path or for a picture that fails to load.
  if (plane.DecalImagePath.empty()) return false;
  const CachedTexture* decal = textures_.Get(plane.DecalImagePath);
  if (decal == nullptr) return false;
  item.key.texture = decal->texture.Id();
  item.key.blending = TBlendingMode::bmTransparency;
  item.shape = &plane_vertices_;
  item.model = model;
  // Unlit: the lit colour clamps to white, so the picture shows as it is.
  item.diffuse = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  item.ambient = glm::vec3(0.0f);
  item.emission = glm::vec3(1.0f);
  return true;
}

const CachedTexture* SceneRenderer::CubeTop(const TMaterialLook& look) {
  // A disabled texture also turns off the top picture.
  if (look.CubeTopImagePath.empty() || look.Texture.Disabled) return nullptr;
  return textures_.Get(look.CubeTopImagePath);
}

void SceneRenderer::DrawQueuedBatches(const Pass& pass) {
  if (batch_queue_.empty() && decal_queue_.empty()) return;
  // The shared model matrix holds only the reflection; each item's own matrix goes with it into
  // AppendWorldVertices.
  SetCulling(true);
  shader_->SetMode(ShadeMode::LitPerVertex);
  shader_->SetUvScale(glm::vec2(1.0f));
  shader_->SetModel(pass.reflection);
  DrawBatchGroups(batch_queue_);
  // Over the surfaces they lie on: same depth, drawn later.
  DrawBatchGroups(decal_queue_);
  batch_queue_.clear();
  decal_queue_.clear();
}

void SceneRenderer::DrawBatchGroups(const std::vector<BatchItem>& items) {
  for (const BatchGroup& group : GroupForDrawing(items)) {
    scratch_.clear();
    for (size_t i : group.items) AppendWorldVertices(items[i], scratch_);
    // Slots are reused in order each frame. A unique_ptr keeps each slot's mesh at one address as
    // the vector grows, because DrawCommands point at it.
    if (next_batch_slot_ == batch_slots_.size()) batch_slots_.push_back(std::make_unique<BatchSlot>());
    BatchSlot& slot = *batch_slots_[next_batch_slot_++];
    // When the vertices equal what the slot received at its last use, the upload is skipped.
    if (!SameVertices(slot.uploaded, scratch_)) {
      slot.mesh.Upload(scratch_);
      slot.uploaded = scratch_;
    }
    SetBlending(group.key.blending);
    BindTexture(group.key.texture);
    DrawMesh(slot.mesh);
  }
}

void SceneRenderer::DrawObject(const TGLBaseSceneObject& object, Pass& pass) {
  switch (object.Kind()) {
    case ObjectKind::SkyDome:
      // The sky, mirrors and HUD texts appear only in the main pass, so reflections hold no sky,
      // no nested mirror and no text.
      if (!pass.reflected) DrawSkyDome(static_cast<const TSkyDome&>(object), pass);
      break;
    case ObjectKind::LightSource: {
      const auto& light = static_cast<const TGLLightSource&>(object);
      // Inside a mirror the light is reflected with everything else. The new light holds for all
      // objects after it in the traversal.
      pass.light.position = glm::vec3(pass.reflection * glm::vec4(light.AbsolutePosition(), 1.0f));
      pass.light.ambient = glm::vec3(light.Ambient);
      pass.light.diffuse = glm::vec3(light.Diffuse);
      shader_->SetLight(pass.light);
      break;
    }
    case ObjectKind::Plane: DrawPlane(static_cast<const TPlane&>(object), pass); break;
    case ObjectKind::Cube: DrawCube(static_cast<const TCube&>(object), pass); break;
    case ObjectKind::Actor: DrawActor(static_cast<const TActor&>(object), pass); break;
    case ObjectKind::Sprite: DrawSprite(static_cast<const TSprite&>(object), pass); break;
    case ObjectKind::Mirror:
      if (!pass.reflected) DrawMirror(static_cast<const TGLMirror&>(object), pass);
      break;
    case ObjectKind::HUDText:
      if (!pass.reflected) DrawHudText(static_cast<const THUDText&>(object), pass);
      break;
    case ObjectKind::DummyCube:
    case ObjectKind::Particles:  // the template sprite is not in the tree; copies are children
    case ObjectKind::Camera:
      break;
  }
}

// The reflection goes on the left, so it applies after the object's own placement.
void SceneRenderer::SetModel(const glm::mat4& model, const Pass& pass) { shader_->SetModel(pass.reflection * model); }

void SceneRenderer::DrawMesh(const Mesh& mesh) {
  DrawCommand draw;
  // Records the shader values and raster state in force now; nothing reaches GL until SendDraws.
  draw.values = shader_->Wanted();
  draw.textured = state_.texture != white_.Id();
  draw.state = state_;
  draw.mesh = &mesh;
  draw.mesh_version = mesh.Version();
  // An empty mesh keeps the default rectangle.
  if (!mesh.Empty()) draw.rect = ScreenBound(draw.values, mesh.Low(), mesh.High(), frame_width_, frame_height_);
  draws_.push_back(draw);
}

const Mesh& SceneRenderer::DynamicMesh(const std::vector<Vertex>& vertices) {
  // Reused in the same way as the batch slots, with its own counter reset each frame.
  if (next_dynamic_slot_ == dynamic_slots_.size()) dynamic_slots_.push_back(std::make_unique<BatchSlot>());
  BatchSlot& slot = *dynamic_slots_[next_dynamic_slot_++];
  if (!SameVertices(slot.uploaded, vertices)) {
    slot.mesh.Upload(vertices);
    slot.uploaded = vertices;
  }
  return slot.mesh;
}

void SceneRenderer::ApplyMaterial(const TMaterialLook& look, glm::vec2 uv_scale, float alpha_factor) {
  SetBlending(look.BlendingMode);
  const CachedTexture* texture = nullptr;
  if (!look.Texture.Disabled) texture = textures_.Get(look.Texture.ImagePath);
  glm::vec4 diffuse = look.FrontProperties.Diffuse;
  // alpha_factor scales only the diffuse alpha: 0.8 with a factor of 0.5 gives 0.4.
  diffuse.a *= alpha_factor;
  if (texture != nullptr) {
    BindTexture(texture->texture.Id());
  } else {
    BindTexture(white_.Id());
  }
  shader_->SetUvScale(uv_scale);
  if (texture != nullptr && look.Texture.TextureMode != TTextureMode::tmModulate) {
    // Replace and decal show the picture itself.
    shader_->SetMode(ShadeMode::FlatColor);
    // A white diffuse with the material's alpha leaves the picture's colours as they are.
    shader_->SetMaterial(glm::vec4(0), glm::vec4(1, 1, 1, diffuse.a), glm::vec4(0));
  } else {
    shader_->SetMode(ShadeMode::Lit);
    shader_->SetMaterial(look.FrontProperties.Ambient, diffuse, look.FrontProperties.Emission);
  }
}

void SceneRenderer::DrawSkyDome(const TSkyDome& dome, const Pass& pass) {
  // Rebuilt on first use and whenever the bands change; the bands are copied for the next
  // comparison.
  if (sky_mesh_.Empty() || !SameBands(sky_bands_, dome.Bands)) {
    sky_bands_ = dome.Bands;
    sky_mesh_.Upload(SkyDomeVertices(dome.Bands));
  }
  // Around the viewer at any distance: only the view's turn, and on the far plane
  // (the shader's vertex-colour mode), so the ordinary depth state serves and the
  // sky shares the rasteriser's pipeline with the opaque surfaces.
  SetBlending(TBlendingMode::bmOpaque);
  SetCulling(false);
  shader_->SetMode(ShadeMode::VertexColor);
  BindTexture(white_.Id());
  shader_->SetUvScale(glm::vec2(1.0f));
  // glm::mat3 of the view drops its translation, so the dome moves with the viewer.
  shader_->SetViewProjection(pass.projection * glm::mat4(glm::mat3(pass.view)));
  shader_->SetModel(glm::mat4(1.0f));
  DrawMesh(sky_mesh_);
  // Restored for the objects drawn after the sky.
  shader_->SetViewProjection(pass.projection * pass.view);
}

void SceneRenderer::DrawPlane(const TPlane& plane, const Pass& pass) {
  const TMaterialLook& look = plane.Material.Resolved();
  ApplyMaterial(look, glm::vec2(plane.XTiles, plane.YTiles));
  SetCulling(true);
  const glm::mat4 model =
      plane.AbsoluteMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(plane.Width, plane.Height, 1.0f));
  SetModel(model, pass);
  DrawMesh(plane_mesh_);
  BatchItem decal;
  // The decal is recorded right after its plane with the same model matrix, so it passes LEQUAL at
  // the plane's depth.
  if (DecalItem(plane, model, decal)) {
    SetBlending(decal.key.blending);
    BindTexture(decal.key.texture);
    shader_->SetUvScale(glm::vec2(1.0f));
    shader_->SetMode(ShadeMode::FlatColor);
    shader_->SetMaterial(glm::vec4(0), glm::vec4(1), glm::vec4(0));
    DrawMesh(plane_mesh_);
  }
}

void SceneRenderer::DrawCube(const TCube& cube, const Pass& pass) {
  const TMaterialLook& look = cube.Material.Resolved();
  ApplyMaterial(look, glm::vec2(1.0f));
  SetCulling(true);
  const glm::mat4 model =
      cube.AbsoluteMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(cube.CubeWidth, cube.CubeHeight, cube.CubeDepth));
  SetModel(model, pass);
  const CachedTexture* top = CubeTop(look);
  if (top == nullptr) {
    DrawMesh(cube_mesh_);
    return;
  }
  // Chosen from the placed cube each time, so a cube turned on its side gets its top picture on
  // whichever face now points up.
  const int face = UpperCubeFace(model);
  DrawMesh(cube_without_face_meshes_[face]);
  BindTexture(top->texture.Id());
  DrawMesh(cube_face_meshes_[face]);
}

void SceneRenderer::DrawActor(const TActor& actor, const Pass& pass) {
  const CachedModel* cached = models_.Get(actor.ModelPath);
  if (cached == nullptr) return;
  const ActorPose pose = PoseOf(cached->model, actor);
  // A still pose is frame 0 with no blending. Its mesh is built once per model and shared by every
  // actor using that model.
  const bool still = pose.current.from == 0 && pose.current.to == 0 && pose.previous_weight == 0.0f;
  const Mesh* mesh = nullptr;
  if (still) {
    auto it = still_poses_.find(cached);
    if (it == still_poses_.end()) {
      BuildPoseVertices(cached->model, cached->corners, pose, scratch_);
      it = still_poses_.emplace(cached, Mesh(false)).first;
      it->second.Upload(scratch_);
      it->second.UploadIndices(cached->corners.indices);
    }
    mesh = &it->second;
  } else {
    // Built once a frame: the reflection draws the same pose again.
    PoseMesh& posed = actor_poses_[&actor];
    // Rebuilt at most once per frame per actor; a second draw in the same frame, inside a mirror,
    // reuses it.
    if (posed.frame != frame_id_) {
      BuildPoseVertices(cached->model, cached->corners, pose, scratch_);
      if (posed.model != cached || !SameVertices(posed.uploaded, scratch_)) {  // a pose that stands still stays
        posed.mesh.Upload(scratch_);
        posed.uploaded = scratch_;
      }
      // Indices change only with the model.
      if (posed.model != cached) posed.mesh.UploadIndices(cached->corners.indices);
      posed.model = cached;
      posed.frame = frame_id_;
    }
    mesh = &posed.mesh;
  }
  ApplyMaterial(actor.Material.Resolved(), glm::vec2(1.0f));
  SetCulling(actor.FaceCulling != TFaceCulling::fcNoCull);
  SetModel(actor.AbsoluteMatrix(), pass);
  DrawMesh(*mesh);
}

void SceneRenderer::DrawSprite(const TSprite& sprite, const Pass& pass) {
  const TMaterialLook& look = sprite.Material.Resolved();
  SetBlending(look.BlendingMode);
  const CachedTexture* texture = look.Texture.Disabled ? nullptr : textures_.Get(look.Texture.ImagePath);
  BindTexture(texture != nullptr ? texture->texture.Id() : white_.Id());
  shader_->SetUvScale(glm::vec2(1.0f));
  shader_->SetMode(ShadeMode::FlatColor);
  glm::vec4 color = look.FrontProperties.Diffuse;
  // Alpha is clamped into 0..1.
  color.a = std::clamp(color.a, 0.0f, 1.0f);
  shader_->SetMaterial(glm::vec4(0), color, glm::vec4(0));
  SetCulling(false);
  // Set per sprite and put back to true afterwards, whatever it was before.
  state_.depth_write = sprite.DepthWrite;

  // Facing the camera: the view's right and up axes, turned by Rotation on screen.
  const glm::vec3 right(pass.view[0][0], pass.view[1][0], pass.view[2][0]);
  const glm::vec3 up(pass.view[0][1], pass.view[1][1], pass.view[2][1]);
  const glm::vec3 toward_viewer(pass.view[0][2], pass.view[1][2], pass.view[2][2]);
  // The view's rows are the camera's axes in world space, so the quad lies in the screen plane at
  // the sprite's position.
  glm::mat4 facing(1.0f);
  facing[0] = glm::vec4(right, 0.0f);
  facing[1] = glm::vec4(up, 0.0f);
  facing[2] = glm::vec4(toward_viewer, 0.0f);
  facing[3] = glm::vec4(sprite.AbsolutePosition(), 1.0f);
  // The quad is scaled first, then turned by Rotation degrees about the screen's Z, then faced
  // toward the camera.
  const glm::mat4 model = facing * glm::rotate(glm::mat4(1.0f), glm::radians(sprite.Rotation), glm::vec3(0, 0, 1)) *
                          glm::scale(glm::mat4(1.0f), glm::vec3(sprite.Width * sprite.Scale.x,
                                                                sprite.Height * sprite.Scale.y, 1.0f));
  SetModel(model, pass);
  DrawMesh(plane_mesh_);
  state_.depth_write = true;
}

void SceneRenderer::DrawMirror(const TGLMirror& mirror, Pass& pass) {
  const glm::mat4 surface = mirror.AbsoluteMatrix() *
                            glm::scale(glm::mat4(1.0f), glm::vec3(mirror.Width, mirror.Height, 1.0f));
  const glm::vec3 point = mirror.AbsolutePosition();
  // A w of 0 takes the mirror's local +Z without its translation.
  const glm::vec3 normal = glm::normalize(glm::vec3(mirror.AbsoluteMatrix() * glm::vec4(0, 0, 1, 0)));
  // The eye is the translation column of the inverse view.
  const glm::vec3 eye = glm::vec3(glm::inverse(pass.view)[3]);
  // From behind, only the translucent surface is drawn.
  const bool seen_from_front = glm::dot(eye - point, normal) > 0.0f;

  if (seen_from_front && mirror.MirrorObject != nullptr && mirror.MirrorObject->EffectivelyVisible()) {
    // 1. Mark the visible part of the mirror in the stencil buffer.
    state_.stencil = RasterState::Stencil::Mark;
    // Colour and depth writes are off, so the mark changes only the stencil.
    state_.color_write = false;
    state_.depth_write = false;
    SetBlending(TBlendingMode::bmOpaque);
    SetCulling(true);
    BindTexture(white_.Id());
    // No reflection is applied here: mirrors are skipped in reflected passes, so pass.reflection
    // is the identity.
    shader_->SetModel(surface);
    DrawMesh(plane_mesh_);
    state_.color_write = true;
    state_.depth_write = true;

    // 2. Draw the mirrored objects inside the mark, cut off at the mirror's plane.
    state_.stencil = RasterState::Stencil::InsideMark;
    Pass mirrored = pass;
    mirrored.reflected = true;
    mirrored.reflection = ReflectionMatrix(normal, point) * pass.reflection;
    // The light is mirrored too, so reflected objects are lit as they would be seen in the glass.
    mirrored.light.position = glm::vec3(ReflectionMatrix(normal, point) * glm::vec4(pass.light.position, 1.0f));
    shader_->SetLight(mirrored.light);
    // For a mirror at z = 0 facing +Z this is (0, 0, -1, 0), positive only for z < 0, behind the
    // mirror, where reflected objects land.
    if (mirror.MirrorPlaneClip) shader_->SetClipPlane(glm::vec4(-normal, glm::dot(normal, point)));
    // The reflection reverses winding, so front faces are clockwise for the mirrored draws.
    state_.front_clockwise = true;
    DrawTree(*mirror.MirrorObject, mirrored);
    state_.front_clockwise = false;
    // Clip plane, light and stencil are put back for the objects after the mirror.
    shader_->SetClipPlane(glm::vec4(0, 0, 0, 1));
    shader_->SetLight(pass.light);
    state_.stencil = RasterState::Stencil::Off;
  }

  // 3. The mirror's own translucent surface over the reflection.
  ApplyMaterial(mirror.Material.Resolved(), glm::vec2(1.0f), kMirrorSurfaceOpacity);
  // Drawn even from behind, and over the reflection where there is one.
  SetCulling(true);
  SetModel(surface, pass);
  DrawMesh(plane_mesh_);
}

void SceneRenderer::DrawHudText(const THUDText& text, const Pass& pass) {
  // Nothing is drawn without a font, without text, or with zero alpha.
  if (text.BitmapFont == nullptr || text.Text.empty() || text.ModulateColor.a <= 0.0f) return;
  const CachedTexture* font = textures_.Get(text.BitmapFont->GlyphsPath, TextureUse::BitmapFont);
  if (font == nullptr) return;
  // Laid out against the glyph picture's size, in view units.
  LayOutHudText(text, *text.BitmapFont, font->width, font->height).swap(scratch_);
  if (scratch_.empty()) return;
  const Mesh& mesh = DynamicMesh(scratch_);

  state_.depth_test = false;
  state_.depth_write = false;
  SetBlending(TBlendingMode::bmTransparency);
  SetCulling(false);
  BindTexture(font->texture.Id());
  shader_->SetUvScale(glm::vec2(1.0f));
  shader_->SetMode(ShadeMode::FlatColor);
  shader_->SetMaterial(glm::vec4(0), text.ModulateColor, glm::vec4(0));
  // Bottom and top are swapped, so y = 0 is the top of the view and y grows downward.
  shader_->SetViewProjection(glm::ortho(0.0f, static_cast<float>(pass.width), static_cast<float>(pass.height), 0.0f,
                                        -1.0f, 1.0f));
  shader_->SetModel(glm::mat4(1.0f));
  DrawMesh(mesh);
  shader_->SetViewProjection(pass.projection * pass.view);
  // Depth test and write are restored to true, whatever they were before.
  state_.depth_write = true;
  state_.depth_test = true;
}

}  // namespace qs::scene::gl
