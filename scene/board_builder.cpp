// The play board's tiles, walls, boxes and worker.
#include "scene/board_builder.h"

#include "base/app_paths.h"

namespace qs::scene {

// Row 1 maps to index 9 ('k') and row 10 to index 0 ('a'); for example TileName(3, 7) takes index
// 7 and gives "h7".
std::string TileName(int row, int col) {
  static constexpr char kRowLetters[] = "abcdefghik";
  return std::string(1, kRowLetters[10 - row]) + std::to_string(col);
}

// Besides moving the actor, this records the worker's cell in the state and sets its target to the
// spot it now stands on, so the worker starts at rest; editor_on_place swaps in the waste model
// and skin.
void PlaceWorker(GameState& state, GameScene& scene, int row, int col, bool editor_on_place) {
  TActor& worker = *scene.Actor2;
  worker.LoadFromFile(DataPath(state.AppDir, editor_on_place ? "\\MDL\\waste.md2" : "\\MDL\\soldier.md2"));
  worker.Material.Texture.Disabled = false;
  worker.Material.Texture.LoadFromFile(DataPath(state.AppDir, editor_on_place ? "\\MDL\\waste.jpg" : "\\MDL\\skin.jpg"));
  worker.Scale = {kWorkerScale, kWorkerScale, kWorkerScale};
  worker.Position = {CellX(col), kWorkerY, CellZ(row)};
  worker.SwitchToAnimation("stand", true);
  state.WorkerRow = row;
  state.WorkerCol = col;
  state.WorkerTargetX = worker.Position.x;
  state.WorkerTargetZ = worker.Position.z;
}

namespace {

void BuildTiles(GameState& state, GameScene& scene) {
  // checker flips after every cell and once more at the end of each row; with an even number of
  // cells per row the in-row flips cancel, so the extra flip starts each row on the other alpha
  // than the row above.
  bool checker = true;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      TPlane* tile = scene.NonReflecting->AddNewChild<TPlane>();
      tile->Direction = {0.0f, 1.0f, 0.0f};
      tile->Position = {CellX(c), kTileY, CellZ(r)};
      tile->Height = 1.0f;
      tile->Width = 1.0f;
      tile->Name = TileName(r, c);
      tile->Material.BlendingMode = TBlendingMode::bmTransparency;
      // Only place cells get the red ambient; other tiles keep the ambient their material already
      // has.
      if (IsPlaceCode(state.Matrix(r, c))) tile->Material.FrontProperties.Ambient = kPlaceAmbient;
      tile->Tag = 0;
      tile->Material.FrontProperties.Diffuse = kTileDiffuse;
      tile->Material.FrontProperties.Diffuse.a = checker ? kTileAlphaEven : kTileAlphaOdd;
      checker = !checker;
      // TileCount is raised before the store, so tiles are numbered from 1 in row-major order, and
      // HoveredPlane ends on the last tile built.
      ++state.TileCount;
      state.FloorTiles[state.TileCount] = tile;
      state.HoveredPlane = tile;
    }
    checker = !checker;
  }
}

void BuildWall(GameState& state, GameScene& scene, int r, int c) {
  // The pre-increment numbers walls from 1, and the cube's name and its slot in Walls use that
  // same number.
  const int n = ++state.WallCount;
  TCube* cube = scene.NonReflecting->AddNewChild<TCube>();
  cube->CubeDepth = 1.0f;
  cube->Direction = {0.0f, 1.0f, 0.0f};
  cube->Position = {CellX(c), kWallY, CellZ(r)};
  cube->Name = "Box" + std::to_string(n);
  cube->Material.MaterialLibrary = &scene.matlibWalls;
  cube->Material.LibMaterialName = "LibMaterial" + std::to_string(state.SkinIndex);
  cube->Material.Texture.Disabled = false;
  cube->Tag = 2;
  cube->Material.Texture.MagFilter = TMagFilter::maLinear;
  state.Walls[n] = WallRec{c, r, cube};
}

void BuildBox(GameState& state, GameScene& scene, int r, int c, bool on_place) {
  TCube* cube = scene.NonReflecting->AddNewChild<TCube>();
  cube->Direction = {0.0f, 1.0f, 0.0f};
  cube->Position = {CellX(c), kBoxY, CellZ(r)};
  cube->Material.MaterialLibrary = &scene.GLMaterialLibrary1;
  cube->Material.LibMaterialName = on_place ? "LibMaterial2" : "LibMaterial1";
  const int k = ++state.BoxCount;
  state.Boxes[k] = BoxRec{r, c, cube};
  // Only a box off a place gets tag 4 and TagFloat 1; a box on a place gets the second library
  // material with its texture on instead.
  if (on_place) {
    cube->Material.Texture.Disabled = false;
  } else {
    cube->Tag = 4;
    cube->TagFloat = 1.0;
  }
}

}  // namespace

FileResult LoadIdentities(GameState& state, GameScene& scene) {
  int boxes = 0;
  // Boxes are counted before anything is built, so a refused board leaves no objects in the scene.
  for (int k = 1; k <= kCellCount; ++k) boxes += IsBoxCell(state.Matrix.Cell(k)) ? 1 : 0;
  if (boxes > kMaxBoxes) {
    state.BoardBuilt = false;
    return FileResult::Error("This board has " + std::to_string(boxes) + " boxes; a board holds at most " +
                             std::to_string(kMaxBoxes) + ".");
  }

  BuildTiles(state, scene);
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      switch (state.Matrix(r, c)) {
        case ccWall: BuildWall(state, scene, r, c); break;
        case ccWorker:
          PlaceWorker(state, scene, r, c);
          // The worker's cell is rewritten as plain floor (or as a place, below) so Matrix keeps
          // only what stays put; the worker's cell lives in WorkerRow and WorkerCol.
          state.Matrix(r, c) = ccFloor;
          break;
        case ccBox: BuildBox(state, scene, r, c, false); break;
        case ccBoxOnPlace: BuildBox(state, scene, r, c, true); break;
        case ccWorkerOnPlace:
          PlaceWorker(state, scene, r, c);
          state.Matrix(r, c) = ccPlace;
          break;
        default: break;  // floor, place and unknown codes get only their tile
      }
    }
  }
  state.BoardBuilt = true;
  return {};
}

}  // namespace qs::scene
