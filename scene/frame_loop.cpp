// Motion, victory timing, glow and logo handlers of the frame loop.
#include "scene/frame_loop.h"

#include <cmath>
#include <cstdio>

#include "game/moves.h"

namespace qs::scene {

float TwoDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(static_cast<float>(value)));
  return std::strtof(text, nullptr);
}

std::string MovesText(int move_count) { return "MOVES: " + std::to_string(move_count); }

bool VictoryDue(const GameState& state, uint32_t now_ms) {
  return state.VictoryPending && static_cast<uint32_t>(now_ms - state.VictoryTime) > kVictoryDelayMs;
}

bool AdvanceMotion(GameState& state, GameScene& scene) {
  if (!state.Walking) return false;
  const StepDirection* dir = DirectionForMove(state.MoveDirection);
  if (dir == nullptr) {
    state.Walking = false;
    state.BoxMoving = false;
    return false;
  }
  const bool along_x = dir->axis == MoveAxis::X;
  const float step = static_cast<float>(dir->sign) * state.WalkStep;

  TActor& worker = *scene.Actor2;
  float& worker_pos = along_x ? worker.Position.x : worker.Position.z;
  const double worker_target = along_x ? state.WorkerTargetX : state.WorkerTargetZ;
  worker_pos += step;
  const bool worker_passed = dir->sign > 0 ? TwoDecimals(worker_target) < TwoDecimals(worker_pos)
                                           : TwoDecimals(worker_target) > TwoDecimals(worker_pos);
  if (worker_passed) {
    worker_pos = static_cast<float>(worker_target);
    worker.SwitchToAnimation("stand", true);
    state.Walking = false;
  }

  if (!state.BoxMoving) return false;
  if (state.PushedBox < 1 || state.PushedBox > state.BoxCount || state.Boxes[state.PushedBox].Cube == nullptr) {
    state.BoxMoving = false;
    return false;
  }
  TCube& box = *state.Boxes[state.PushedBox].Cube;
  float& box_pos = along_x ? box.Position.x : box.Position.z;
  const double box_target = along_x ? state.BoxTargetX : state.BoxTargetZ;
  box_pos += step;
  const bool box_arrived = dir->sign > 0 ? TwoDecimals(box_target) <= TwoDecimals(box_pos)
                                         : TwoDecimals(box_target) >= TwoDecimals(box_pos);
  if (!box_arrived) return false;
  box_pos = static_cast<float>(box_target);
  state.BoxMoving = false;
  return true;
}

void FinishStepNow(GameState& state, GameScene& scene) {
  if (!state.Walking && !state.BoxMoving) return;
  const StepDirection* dir = DirectionForMove(state.MoveDirection);
  if (state.BoxMoving && dir && state.PushedBox >= 1 && state.PushedBox <= state.BoxCount &&
      state.Boxes[state.PushedBox].Cube) {
    TCube& box = *state.Boxes[state.PushedBox].Cube;
    if (dir->axis == MoveAxis::X) box.Position.x = static_cast<float>(state.BoxTargetX);
    else box.Position.z = static_cast<float>(state.BoxTargetZ);
  }
  scene.Actor2->Position.x = static_cast<float>(state.WorkerTargetX);
  scene.Actor2->Position.z = static_cast<float>(state.WorkerTargetZ);
  scene.Actor2->SwitchToAnimation("stand", true);
  state.Walking = false;
  state.BoxMoving = false;
}

void Sprite1Progress(GameState& state, TSprite& sprite, double new_time) {
  if (state.SpriteMouseX > state.LastMouseX) {
    sprite.Rotation += 2.0f;
    state.SpriteMouseX = state.LastMouseX;
  }
  if (state.SpriteMouseX < state.LastMouseX) {
    sprite.Rotation -= 2.0f;
    state.SpriteMouseX = state.LastMouseX;
  }
  sprite.Material.FrontProperties.Diffuse.a = static_cast<float>(new_time - sprite.TagFloat);
}

void LogoStartEvent(GameState& state, GameScene& scene) {
  state.LogoFade = 100;
  scene.HUDText1->ModulateColor = Color(1, 1, 1, 1);
}

void LogoFadeEvent(GameState& state, GameScene& scene) {
  if (state.LogoFade >= 0) {
    scene.HUDText1->ModulateColor = Color(1, 1, 1, static_cast<float>(state.LogoFade) / 100.0f);
    --state.LogoFade;
  }
}

}  // namespace qs::scene
