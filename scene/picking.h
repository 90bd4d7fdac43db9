// Picking: which plane, cube or animated model lies under a pixel of the viewer.
#pragma once

#include "scene/camera.h"
#include "scene/scene_object.h"

namespace qs::scene {

// The nearest visible plane, cube or actor (the worker, the bench, the lanterns)
// under viewer pixel (x, y), or nullptr. An actor is hit within the box around its model.
TGLBaseSceneObject* GetPickedObject(TGLBaseSceneObject& root, const TGLCamera& camera,
                                    int viewport_width, int viewport_height, int x, int y);

// Distance along the ray to the object's surface, or a negative value when missed.
float RayHitDistance(const TGLBaseSceneObject& object, const Ray& ray);

}  // namespace qs::scene
