// Camera-facing sprites and the particle group that copies a template sprite.
#pragma once

#include <functional>
#include <memory>

#include "scene/scene_object.h"

namespace qs::scene {

class TSprite : public TGLBaseSceneObject {
 public:
  TSprite() : TGLBaseSceneObject(ObjectKind::Sprite) {}
  float Width = 1.0f;
  float Height = 1.0f;
  float Rotation = 0.0f;  // degrees, in the screen plane
  bool DepthWrite = true;
  std::function<void(TSprite&, double delta_time, double new_time)> OnProgress;

  void DoProgress(double delta_time, double new_time) override {
    if (OnProgress) OnProgress(*this, delta_time, new_time);
  }
};

// Holds a template sprite that is never drawn; CreateParticle adds a copy of it.
// Particles are handled newest first each frame.
class TGLParticles : public TGLBaseSceneObject {
 public:
  TGLParticles() : TGLBaseSceneObject(ObjectKind::Particles) {}
  float CubeSize = 1.0f;
  TSprite& Template() { return template_; }
  TSprite* CreateParticle();
  void ProgressTree(double delta_time, double new_time) override;

 private:
  TSprite template_;
};

}  // namespace qs::scene
