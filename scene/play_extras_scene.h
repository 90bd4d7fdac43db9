// What the extras of play show in the room: the push counter beside the move counter,
// the line of a solution being watched under them, and the lantern halos brightening
// for the ending.
#pragma once

#include <string>

#include "scene/game_scene.h"

namespace qs::scene {

// The push counter: in the move counter's font and size, on its line, to its right.
// Added once; the caller keeps the pointer (the scene owns the object).
THUDText* AddPushesText(GameScene& scene);
// Shows `text`, visible exactly while the move counter is.
void UpdatePushesText(GameScene& scene, THUDText& pushes, const std::string& text);
// The line of a solution being watched ("REPLAY 12/119"): under the move counter, in its
// font; hidden while empty. Added once; the scene owns it.
THUDText* AddReplayText(GameScene& scene);
void UpdateReplayText(THUDText& line, const std::string& text);

// The ending: over `seconds` of the celebration the halos grow and shine brighter,
// then stay so; EndHaloCelebration puts them back as they were.
void HaloCelebration(GameScene& scene, double seconds);
void EndHaloCelebration(GameScene& scene);

}  // namespace qs::scene
