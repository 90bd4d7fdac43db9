// Builds the 3D objects of a board in play from Matrix: a translucent tile for every
// cell, a cube for every wall and box, and the worker on its start cell.
#pragma once

#include <string>

#include "game/game_state.h"
#include "game/level_file.h"
#include "scene/game_scene.h"

namespace qs::scene {

// Name of the floor tile of a cell: the row letter from "abcdefghik" (row 1 is k,
// row 10 is a) followed by the column number.
std::string TileName(int row, int col);

// Colours of the floor tiles.
inline const Color kTileDiffuse{0.752941f, 0.752941f, 0.752941f, 1.0f};
inline const Color kPlaceAmbient{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kTileAlphaEven = 0.3f;  // row + column even
constexpr float kTileAlphaOdd = 0.5f;

// Heights of the board's objects.
constexpr float kTileY = 0.1f;
constexpr float kWallY = 0.5f;
constexpr float kBoxY = 0.6f;
constexpr float kWorkerY = 0.8f;
constexpr float kWorkerScale = 0.03f;

inline float CellX(int col) { return static_cast<float>(col - 5); }
inline float CellZ(int row) { return static_cast<float>(row - 5); }

// Builds the board held in state.Matrix into `scene`. Expects the previous board
// freed. A board with more than ten boxes is refused before anything is built; the
// result then says why and the state has no board objects.
FileResult LoadIdentities(GameState& state, GameScene& scene);

// Places the worker actor on a cell as the builders do: model and skin, scale,
// position, the "stand" animation, the worker's cell and its resting target.
void PlaceWorker(GameState& state, GameScene& scene, int row, int col, bool editor_on_place = false);

}  // namespace qs::scene
