// The scene graph's objects: a tree of plain data that the game changes and the
// renderer only reads. Angles are degrees, coordinates world units.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/material.h"

namespace qs::scene {

enum class ObjectKind { DummyCube, Plane, Cube, Actor, Sprite, Particles, HUDText, SkyDome, LightSource, Mirror, Camera };

class TGLBaseSceneObject {
 public:
  explicit TGLBaseSceneObject(ObjectKind kind) : kind_(kind) {}
  virtual ~TGLBaseSceneObject() = default;
  TGLBaseSceneObject(const TGLBaseSceneObject&) = delete;
  TGLBaseSceneObject& operator=(const TGLBaseSceneObject&) = delete;

  ObjectKind Kind() const { return kind_; }

  std::string Name;
  int Tag = 0;
  double TagFloat = 0.0;
  bool Visible = true;
  // False keeps the object and its children out of picking (marks laid over the board).
  bool Pickable = true;
  float RollAngle = 0.0f;  // turn about Direction, right-handed
  glm::vec3 Position{0.0f, 0.0f, 0.0f};
  glm::vec3 Direction{0.0f, 0.0f, 1.0f};
  glm::vec3 Up{0.0f, 1.0f, 0.0f};
  glm::vec3 Scale{1.0f, 1.0f, 1.0f};
  TGLMaterial Material;

  TGLBaseSceneObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<TGLBaseSceneObject>>& Children() const { return children_; }

  // Creates an object of class T as the last child of this one.
  template <class T, class... Args>
  T* AddNewChild(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = child.get();
    Adopt(std::move(child));
    return raw;
  }
  void Adopt(std::unique_ptr<TGLBaseSceneObject> child);

  // Unlinks this object from its parent and destroys it with its children.
  // A root object (no parent) is left alone.
  void Free();

  // Visible and every ancestor visible.
  bool EffectivelyVisible() const;

  // Local frame: X = Up x Direction, Y = Up turned by RollAngle, Z = Direction,
  // scaled by Scale and moved to Position.
  glm::mat4 LocalMatrix() const;
  glm::mat4 AbsoluteMatrix() const;
  glm::vec3 AbsolutePosition() const;

  // Per-frame work of the object (sprites' handlers, actors' animation clocks).
  virtual void DoProgress(double delta_time, double new_time);
  virtual void ProgressTree(double delta_time, double new_time);

 private:
  ObjectKind kind_;
  TGLBaseSceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<TGLBaseSceneObject>> children_;
};

// A group of objects; draws nothing itself.
class TDummyCube : public TGLBaseSceneObject {
 public:
  TDummyCube() : TGLBaseSceneObject(ObjectKind::DummyCube) {}
  float CubeSize = 1.0f;
};

// A flat rectangle in its local XY plane, facing along Direction.
class TPlane : public TGLBaseSceneObject {
 public:
  TPlane() : TGLBaseSceneObject(ObjectKind::Plane) {}
  float Width = 1.0f;
  float Height = 1.0f;
  int XTiles = 1;
  int YTiles = 1;
  // A picture laid over the plane and blended by its own alpha, unlit: the glowing
  // mark of a place. Empty: none.
  std::string DecalImagePath;
};

class TCube : public TGLBaseSceneObject {
 public:
  TCube() : TGLBaseSceneObject(ObjectKind::Cube) {}
  float CubeWidth = 1.0f;
  float CubeHeight = 1.0f;
  float CubeDepth = 1.0f;
};

}  // namespace qs::scene
