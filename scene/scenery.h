// The fixed pieces of a room: sky dome, light and mirror.
#pragma once

#include <vector>

#include "scene/scene_object.h"

namespace qs::scene {

struct TSkyDomeBand {
  float StartAngle = 0.0f;  // degrees above the horizon
  float StopAngle = 0.0f;
  Color StartColor{1, 1, 1, 1};
  Color StopColor{1, 1, 1, 1};
  int Slices = 12;
  int Stacks = 1;
};

class TSkyDome : public TGLBaseSceneObject {
 public:
  TSkyDome() : TGLBaseSceneObject(ObjectKind::SkyDome) {}
  std::vector<TSkyDomeBand> Bands;
};

class TGLLightSource : public TGLBaseSceneObject {
 public:
  TGLLightSource() : TGLBaseSceneObject(ObjectKind::LightSource) {}
  Color Ambient{1, 1, 1, 1};
  Color Diffuse{1, 1, 1, 1};
  Color Specular{1, 1, 1, 1};
  float ConstAttenuation = 1.0f;
  float SpotCutOff = 180.0f;  // 180: shines in every direction
};

// Draws MirrorObject reflected in its plane (local XY, facing Direction), clipped at
// the plane, under its own translucent surface.
class TGLMirror : public TGLBaseSceneObject {
 public:
  TGLMirror() : TGLBaseSceneObject(ObjectKind::Mirror) {}
  float Width = 1.0f;
  float Height = 1.0f;
  const TGLBaseSceneObject* MirrorObject = nullptr;
  bool MirrorPlaneClip = true;
};

}  // namespace qs::scene
