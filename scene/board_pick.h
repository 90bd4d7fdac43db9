// Picking on the board: the board hit under a pixel of the 3D view.
#pragma once

#include <optional>

#include "game/board_hit.h"
#include "scene/game_scene.h"

namespace qs::scene {

// The board cell (row, column) and what lies there under viewer pixel (x, y): a floor
// tile, a wall, a box, the worker or another object on the board. Nothing for the
// scenery around the board or off it.
std::optional<BoardHit> PickBoard(GameScene& scene, int viewer_width, int viewer_height, int x, int y);

}  // namespace qs::scene
