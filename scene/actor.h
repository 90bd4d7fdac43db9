// Animated models (MD2) in the scene: which model, which named animation is playing,
// and the smooth switch from one animation to the next. The renderer reads the model
// file and turns the clocks kept here into frames.
#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "scene/scene_object.h"

namespace qs::scene {

enum class TActorAnimationMode { aamNone, aamLoop, aamPlayOnce };
enum class TFaceCulling { fcBufferDefault, fcCull, fcNoCull };

class TActor : public TGLBaseSceneObject {
 public:
  TActor() : TGLBaseSceneObject(ObjectKind::Actor) {}

  // Seconds a smooth switch takes to blend the old pose into the new animation.
  static constexpr double kBlendSeconds = 0.15;

  std::string ModelPath;
  int Interval = 100;  // milliseconds per frame
  TActorAnimationMode AnimationMode = TActorAnimationMode::aamLoop;
  TFaceCulling FaceCulling = TFaceCulling::fcBufferDefault;

  void LoadFromFile(const std::string& path) { ModelPath = path; }

  // Starts the named looping animation. Smooth: the pose blends over kBlendSeconds.
  // Switching to the animation already playing changes nothing.
  void SwitchToAnimation(const std::string& name, bool smooth);

  const std::string& CurrentAnimation() const { return current_; }
  double AnimationClock() const { return clock_; }  // seconds since it started
  const std::string& PreviousAnimation() const { return previous_; }
  double PreviousClock() const { return previous_clock_; }
  // 0..1: how far the switch has blended into the current animation (1 = done).
  double BlendWeight() const;

  void DoProgress(double delta_time, double new_time) override;

  // The box around the model's first frame, in model units, by which the actor is
  // picked. Read once for each model file; not valid when the file can't be read.
  struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool valid = false;
  };
  const Bounds& ModelBounds() const;

 private:
  mutable std::string bounds_path_;
  mutable Bounds bounds_;
  mutable bool bounds_read_ = false;
  std::string current_;
  double clock_ = 0.0;
  std::string previous_;
  double previous_clock_ = 0.0;
  double blend_elapsed_ = kBlendSeconds;
};

}  // namespace qs::scene
