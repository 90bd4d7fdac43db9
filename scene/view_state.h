// What the 3D view keeps for itself between events: the pace of the worker's and a
// pushed box's motion, the skin shown, the last mouse position (for the orbit and the
// glows' turn) and the logo's fade.
#pragma once

#include <cstdint>

#include "game/motion.h"

namespace qs::scene {

struct ViewState {
  float WalkStep = kNormalWalkStep;  // how far the worker goes in one frame
  int32_t SkinIndex = 0;
  int32_t LastMouseX = 0;
  int32_t LastMouseY = 0;
  int32_t SpriteMouseX = 0;  // the mouse position the glows last turned for
  int32_t LogoFade = 0;
};

}  // namespace qs::scene
