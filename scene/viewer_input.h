// Mouse input on the 3D view: the editor's hover highlight and the right-drag orbit.
#pragma once

#include "game/game_state.h"
#include "scene/board_scene.h"
#include "scene/game_scene.h"

namespace qs::scene {

// Buttons and modifier keys held during a mouse event.
enum ShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using ShiftState = unsigned;

inline const Color kHoverEmission{0, 1, 0, 1};

// SceneScale for a viewer of the given width.
float SceneScaleForWidth(int viewer_width);

// Lights the plane under the pointer green and restores the one lit before (red for
// an editor place, Tag 3, else black). Over anything else (a cube, the worker, nothing)
// the lit plane is restored but stays remembered, so moving straight back onto it
// does not light it again.
void HoverHighlight(TPlane*& hovered, TGLBaseSceneObject* picked);

// One mouse move with exactly the right button held: turns the camera one degree
// per pixel, except that below height 5 only moves that lift it are taken.
void OrbitStep(ViewState& view, TGLCamera& camera, ShiftState shift, int x, int y);

}  // namespace qs::scene
