// Hover highlight and camera orbit.
#include "scene/viewer_input.h"

namespace qs::scene {

// The view is laid out for 380 pixels: 380 gives 1.0, 760 gives 2.0.
float SceneScaleForWidth(int viewer_width) { return static_cast<float>(viewer_width) / 380.0f; }

namespace {

// Puts back the resting glow: planes tagged kTagPlaceTile get kPlaceEmission, all others
// kPlainEmission.
void RestoreEmission(TPlane& plane) {
  plane.Material.FrontProperties.Emission = plane.Tag == kTagPlaceTile ? kPlaceEmission : kPlainEmission;
}

}  // namespace

void HoverHighlight(TPlane*& hovered, TGLBaseSceneObject* picked) {
  if (picked != nullptr && picked->Kind() == ObjectKind::Plane) {
    auto* plane = static_cast<TPlane*>(picked);
    if (plane == hovered) return;
    if (hovered) RestoreEmission(*hovered);
    plane->Material.FrontProperties.Emission = kHoverEmission;
    hovered = plane;
    return;
  }
  if (hovered) RestoreEmission(*hovered);
}

void OrbitStep(ViewState& view, TGLCamera& camera, ShiftState shift, int x, int y) {
  if (shift != ssRight) return;
  // Below height 5 only moves with y growing turn the camera; e.g. from (100, 200) to (110, 205)
  // it passes 200-205 = -5 and 100-110 = -10.
  if (camera.Position.y >= 5.0f || view.LastMouseY < y) {
    camera.MoveAroundTarget(view.LastMouseY - y, view.LastMouseX - x);
  }
  // Stored even when the move is refused, so a refused move is not added to the next one.
  view.LastMouseX = x;
  view.LastMouseY = y;
}

}  // namespace qs::scene
