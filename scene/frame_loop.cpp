// Victory timing, glow and logo handlers of the frame loop.
#include "scene/frame_loop.h"

namespace qs::scene {

std::string MovesText(int move_count) { return "MOVES: " + std::to_string(move_count); }

bool VictoryDue(const GameState& state, uint32_t now_ms) {
  // The difference is taken modulo 2^32, so a millisecond counter that wraps between the readings
  // still gives the elapsed wait.
  return state.VictoryPending && static_cast<uint32_t>(now_ms - state.VictoryTime) > kVictoryDelayMs;
}

void Sprite1Progress(ViewState& view, TSprite& sprite, double new_time) {
  if (view.SpriteMouseX > view.LastMouseX) {
    sprite.Rotation += 2.0f;
    view.SpriteMouseX = view.LastMouseX;
  }
  if (view.SpriteMouseX < view.LastMouseX) {
    sprite.Rotation -= 2.0f;
    view.SpriteMouseX = view.LastMouseX;
  }
  // Alpha is the seconds since the time held in TagFloat, reaching 1 one second after it.
  sprite.Material.FrontProperties.Diffuse.a = static_cast<float>(new_time - sprite.TagFloat);
}

void LogoStartEvent(GameScene& scene) {
  scene.View.LogoFade = 100;
  scene.HUDText1->ModulateColor = Color(1, 1, 1, 1);
}

void LogoFadeEvent(GameScene& scene) {
  int32_t& fade = scene.View.LogoFade;
  if (fade >= 0) {
    // LogoFade counts 100 down to 0, so alpha falls by 0.01 per call (50 gives 0.5); below 0
    // nothing changes until LogoStartEvent resets it.
    scene.HUDText1->ModulateColor = Color(1, 1, 1, static_cast<float>(fade) / 100.0f);
    --fade;
  }
}

}  // namespace qs::scene
