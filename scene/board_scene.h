// The board in 3D: translucent floor tiles, wall and box cubes under NonReflecting,
// and the worker actor Actor2. Made and changed as the rules ask (BoardView); the
// cubes and tiles are numbered as the board's lists number them.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/board_view.h"
#include "base/one_based_array.h"
#include "game/game_state.h"
#include "scene/material.h"
#include "scene/scene_object.h"

namespace qs::scene {

class GameScene;

using qs::CellX;
using qs::CellZ;

// Name of the floor tile of a cell: the row letter from "abcdefghik" (row 1 is k,
// row 10 is a) followed by the column number.
std::string TileName(int row, int col);

// The cell (row, column) of a tile named like "k10" or "a1"; nothing for other names.
std::optional<std::pair<int, int>> TransformCoords(const std::string& name);

// Colours of the floor tiles.
inline const Color kTileDiffuse{0.752941f, 0.752941f, 0.752941f, 1.0f};
inline const Color kPlaceAmbient{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color kPlaceEmission{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color kPlainEmission{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kTileAlphaEven = 0.3f;  // row + column even
constexpr float kTileAlphaOdd = 0.5f;

// Heights of the board's objects.
constexpr float kTileY = 0.1f;
constexpr float kWallY = 0.5f;
constexpr float kBoxY = 0.6f;
constexpr float kWorkerY = 0.8f;
constexpr float kWorkerScale = 0.03f;

// Tags that tell picking what an object is.
constexpr int kTagPlainTile = 0;
constexpr int kTagPlaceTile = 3;
constexpr int kTagWall = 2;
constexpr int kTagHiddenWall = 3;
constexpr int kTagBox = 4;
constexpr int kTagFreeBox = 5;
constexpr int kTagScenery = 100;  // the room's planes around the board

class BoardScene : public BoardView {
 public:
  // `app_dir` locates the worker's model and skin.
  BoardScene(GameScene& scene, std::string app_dir);
  ~BoardScene() override;
  BoardScene(const BoardScene&) = delete;
  BoardScene& operator=(const BoardScene&) = delete;

  void AddTile(int index, int row, int col, TileLook look) override;
  void AddWall(int index, int row, int col, bool shown) override;
  void AddBox(int slot, int row, int col, BoxLook look, bool shown) override;
  void PlaceWorker(int row, int col, WorkerModel model) override;
  void FreeMap() override;

  BoardPoint WorkerPosition() const override;
  void SetWorkerPosition(BoardPoint p) override;
  void SetWorkerRollAngle(float degrees) override;
  void SwitchWorkerAnimation(WorkerAnimation animation) override;

  BoardPoint BoxPosition(int slot) const override;
  void SetBoxPosition(int slot, BoardPoint p) override;
  void SetBoxLook(int slot, BoxLook look) override;

  void ShowWall(int index, bool shown) override;
  void ShowBox(int slot, bool shown) override;
  void SetTileLook(int index, TileLook look) override;

  // The objects, or nullptr where the board has none.
  TPlane* FloorTile(int index) const { return tiles_[index]; }
  TCube* WallCube(int index) const { return walls_[index]; }
  TCube* BoxCube(int slot) const { return boxes_[slot]; }

  // Retextures every wall, and the walls built from now on, with skin n.
  void SetWallSkin(int n);
  int WallSkin() const { return wall_skin_; }

  // The plane last lit under the pointer in the editor; each build leaves it on its
  // last tile, and it never refers to a freed tile.
  TPlane* HoveredPlane = nullptr;

 private:
  GameScene& scene_;
  std::string app_dir_;
  std::string place_mark_path_;  // resolved once: every place tile shows it
  int wall_skin_ = 0;
  OneBasedArray<TPlane*, kMaxTiles> tiles_;
  OneBasedArray<TCube*, kMaxWalls> walls_;
  OneBasedArray<TCube*, kMaxBoxes> boxes_;
};

}  // namespace qs::scene
