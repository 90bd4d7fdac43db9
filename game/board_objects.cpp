// Freeing a board's objects and finding boxes.
#include "game/board_objects.h"

#include "scene/scene_object.h"

namespace qs {

void FreeMap(GameState& state) {
  for (int i = 1; i <= state.WallCount; ++i) {
    if (state.Walls[i].Cube) state.Walls[i].Cube->Free();
    state.Walls[i].Cube = nullptr;
  }
  for (int i = 1; i <= state.BoxCount; ++i) {
    if (state.Boxes[i].Cube) state.Boxes[i].Cube->Free();
    state.Boxes[i].Cube = nullptr;
  }
  for (int i = 1; i <= state.TileCount; ++i) {
    if (state.FloorTiles[i] == state.HoveredPlane) state.HoveredPlane = nullptr;
    if (state.FloorTiles[i]) state.FloorTiles[i]->Free();
    state.FloorTiles[i] = nullptr;
  }
  state.TileCount = 0;
  state.WallCount = 0;
  state.BoxCount = 0;
  state.BoardBuilt = false;
}

bool FindCube(GameState& state, int row, int col) {
  for (int i = 1; i <= kMaxBoxes; ++i) {
    if (state.Boxes[i].Row == row && state.Boxes[i].Col == col) {
      state.PushedBox = i;
      return true;
    }
  }
  state.Caption = "Not Found!";
  return false;
}

void ProgressMoves(GameState& state) { ++state.MoveCount; }

}  // namespace qs
