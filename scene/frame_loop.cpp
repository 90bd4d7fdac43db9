// Victory timing, glow and logo handlers of the frame loop.
#include "scene/frame_loop.h"

namespace qs::scene {

std::string MovesText(int move_count) { return "MOVES: " + std::to_string(move_count); }

bool VictoryDue(const GameState& state, uint32_t now_ms) {
  return state.VictoryPending && static_cast<uint32_t>(now_ms - state.VictoryTime) > kVictoryDelayMs;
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
