// The rules as a play component: any press dismisses the start-up logo, an arrow's
// action steps or pushes, Enter's takes back the last push. Only in play mode, and a
// step only when nothing moves and the board is built.
#pragma once

#include "game/game_state.h"
#include "game/rules_host.h"
#include "scene/game_scene.h"
#include "shell/play_component.h"

namespace qs::shell {

class PlayRules : public PlayComponent {
 public:
  PlayRules(GameState& state, scene::GameScene& scene, RulesHost& host) : state_(state), scene_(scene), host_(host) {}

  void Pressed() override;
  bool Act(PlayAction action) override;

  // A step toward an arrow key's direction (any other key steps nowhere).
  void Step(int arrow);
  void UndoPush();

 private:
  GameState& state_;
  scene::GameScene& scene_;
  RulesHost& host_;
};

}  // namespace qs::shell
