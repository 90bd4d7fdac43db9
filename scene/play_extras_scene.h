// What the extras of play show in the room: the push counter beside the move counter,
// the board cell under a click, and the lantern halos brightening for the ending.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "scene/game_scene.h"

namespace qs::scene {

// The push counter: in the move counter's font and size, on its line, to its right.
// Added once; the caller keeps the pointer (the scene owns the object).
THUDText* AddPushesText(GameScene& scene);
// Shows `text`, visible exactly while the move counter is.
void UpdatePushesText(GameScene& scene, THUDText& pushes, const std::string& text);

// The board cell (row, column) of what lies under viewer pixel (x, y): a floor tile,
// a box, a wall or the worker. Nothing for the scenery around the board.
std::optional<std::pair<int, int>> PickBoardCell(GameScene& scene, int viewer_width, int viewer_height, int x, int y);

// The ending: over `seconds` of the celebration the halos grow and shine brighter,
// then stay so; EndHaloCelebration puts them back as they were.
void HaloCelebration(GameScene& scene, double seconds);
void EndHaloCelebration(GameScene& scene);

}  // namespace qs::scene
