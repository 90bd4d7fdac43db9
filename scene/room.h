// The room around the board: what start-up loads into it, the wall and frame skins,
// the scene side of the options, and the start-up logo's dismissal and muting.
#pragma once

#include "game/game_state.h"
#include "scene/game_scene.h"

namespace qs::scene {

// The options as they touch the scene. An index of -1 means no item selected.
struct SceneOptions {
  int speed_index = -1;        // Slow, Normal, Fast, Fastest
  int performance_index = -1;  // Quality, Speed
  bool show_move_counter = false;
  int skin_index = -1;         // Classic, Impression, Artistic, Mosaic
};

// WalkStep of a Speed item; unchanged for none.
float WalkStepForSpeed(int speed_index, float current);

// Bench, lanterns, their halos, and the two fonts' pictures; the glow handler and the
// logo's time events are hooked up here too.
void LoadStartupScenery(GameState& state, GameScene& scene);

// Retextures the four frame planes and every wall with skin n ("LibMaterial" + n).
void LoadSkin(GameScene& scene, int n);

// Walking speed, floor detail, move counter visibility and skin.
void ApplySceneOptions(GameScene& scene, const SceneOptions& options);

// The first key press (or entering the editor) takes the logo away for good.
void DismissLogo(GameState& state, GameScene& scene);
// The Options button and the level label make the logo invisible without dismissing it.
void MuteLogo(GameScene& scene);

}  // namespace qs::scene
