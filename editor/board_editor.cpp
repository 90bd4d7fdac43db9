// Building the editor board and editing it by clicks.
#include "editor/board_editor.h"

#include <cctype>
#include <string_view>

#include "scene/board_builder.h"
#include "scene/viewer_input.h"

namespace qs::editor {

namespace {

constexpr std::string_view kRowLetters = "abcdefghik";
const char* const kPlainBoxLook = "LibMaterial1";
const char* const kPlaceBoxLook = "LibMaterial2";

void SetTileLook(scene::TPlane& tile, bool place) {
  tile.Material.FrontProperties.Emission = place ? scene::kPlaceEmission : scene::kPlainEmission;
  tile.Tag = place ? kTagPlaceTile : kTagPlainTile;
}

void ShowWall(scene::TCube& cube) {
  cube.Tag = kTagWallShown;
  cube.Visible = true;
}

// Puts pool box k on a cell with the look of a box on floor or on a place.
void ShowBox(GameState& state, int k, int row, int col, bool on_place) {
  BoxRec& rec = state.Boxes[k];
  rec.Row = row;
  rec.Col = col;
  scene::TCube& cube = *rec.Cube;
  cube.Position.x = scene::CellX(col);
  cube.Position.z = scene::CellZ(row);
  cube.Material.LibMaterialName = on_place ? kPlaceBoxLook : kPlainBoxLook;
  cube.Tag = kTagBoxInUse;
  cube.TagFloat = 1.0;
  cube.Visible = true;
}

bool IsWorkerCell(const GameState& state, int row, int col) {
  return row == state.WorkerRow && col == state.WorkerCol;
}

void TileClick(GameState& state, scene::GameScene& scene, EditorState& editor, EditorTool tool,
               scene::TPlane& tile) {
  const auto cell = TransformCoords(tile.Name);
  if (!cell) return;
  const auto [r, c] = *cell;
  if (!BoardMatrix::Inside(r, c)) return;
  const bool place = tile.Tag == kTagPlaceTile;
  switch (tool) {
    case EditorTool::Wall: {
      if (place || IsWorkerCell(state, r, c)) return;
      const int i = FindWall(state, c, r);
      if (i == 0 || state.Walls[i].Cube == nullptr) return;
      ShowWall(*state.Walls[i].Cube);
      state.Matrix(r, c) = ccWall;
      return;
    }
    case EditorTool::Box: {
      if (IsWorkerCell(state, r, c)) return;
      const int k = AvaliableBox(state);
      state.PushedBox = k;
      if (k == 0) return;
      ShowBox(state, k, r, c, place);
      state.Matrix(r, c) = place ? ccBoxOnPlace : ccBox;
      return;
    }
    case EditorTool::Place:
      if (place) {
        SetTileLook(tile, false);
        --editor.PlaceCount;
        state.Matrix(r, c) = ccFloor;
      } else if (editor.PlaceCount < state.BoxCount) {
        ++editor.PlaceCount;
        SetTileLook(tile, true);
        state.Matrix(r, c) = ccPlace;
      }
      return;
    case EditorTool::Worker:
      scene.Actor2->Position.x = scene::CellX(c);
      scene.Actor2->Position.z = scene::CellZ(r);
      state.WorkerRow = r;
      state.WorkerCol = c;
      return;
  }
}

void CubeClick(GameState& state, scene::TCube& cube) {
  const int col = static_cast<int>(cube.Position.x + 5.0f);
  const int row = static_cast<int>(cube.Position.z + 5.0f);
  if (!BoardMatrix::Inside(row, col)) return;
  if (cube.Tag == kTagWallShown) {
    cube.Tag = kTagWallHidden;
    cube.Visible = false;
    state.Matrix(row, col) = ccFloor;
  } else if (cube.Tag == kTagBoxInUse) {
    cube.Tag = kTagBoxFree;
    cube.Visible = false;
    cube.TagFloat = 0.0;
    state.Matrix(row, col) = state.Matrix(row, col) == ccBox ? ccFloor : ccPlace;
  }
}

}  // namespace

void LoadExtraWalls(GameState& state, scene::GameScene& scene) {
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      const int n = ++state.WallCount;
      scene::TCube* cube = scene.NonReflecting->AddNewChild<scene::TCube>();
      cube->Direction = {0.0f, 1.0f, 0.0f};
      cube->Position = {scene::CellX(c), scene::kWallY, scene::CellZ(r)};
      cube->Name = "Box" + std::to_string(n);
      cube->Material.MaterialLibrary = &scene.matlibWalls;
      cube->Material.LibMaterialName = "LibMaterial" + std::to_string(state.SkinIndex);
      cube->Material.Texture.Disabled = false;
      cube->Visible = false;
      cube->Material.Texture.TextureMode = scene::TTextureMode::tmModulate;
      cube->Tag = kTagWallHidden;
      state.Walls[n] = WallRec{c, r, cube};
    }
  }
  for (int i = 0; i < kMaxBoxes; ++i) {
    scene::TCube* cube = scene.NonReflecting->AddNewChild<scene::TCube>();
    cube->Direction = {0.0f, 1.0f, 0.0f};
    cube->Position = {1.0f, scene::kBoxY, 1.0f};
    cube->Material.MaterialLibrary = &scene.GLMaterialLibrary1;
    cube->Material.LibMaterialName = kPlainBoxLook;
    cube->Material.Texture.Disabled = false;
    cube->Material.Texture.TextureMode = scene::TTextureMode::tmModulate;
    cube->Tag = kTagBoxFree;
    cube->TagFloat = 0.0;
    cube->Visible = false;
    const int k = ++state.BoxCount;
    state.Boxes[k] = BoxRec{0, 0, cube};  // a free pool box has no cell on the board
  }
}

FileResult LoadEditIdentities(GameState& state, scene::GameScene& scene) {
  int boxes = 0;
  for (int k = 1; k <= kCellCount; ++k) boxes += IsBoxCell(state.Matrix.Cell(k)) ? 1 : 0;
  if (boxes > state.BoxCount) {
    return FileResult::Error("This board has " + std::to_string(boxes) + " boxes; the editor holds at most " +
                             std::to_string(kMaxBoxes) + ".");
  }

  bool checker = true;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      scene::TPlane* tile = scene.NonReflecting->AddNewChild<scene::TPlane>();
      tile->Direction = {0.0f, 1.0f, 0.0f};
      tile->Position = {scene::CellX(c), scene::kTileY, scene::CellZ(r)};
      tile->Height = 1.0f;
      tile->Width = 1.0f;
      tile->Name = scene::TileName(r, c);
      tile->Material.BlendingMode = scene::TBlendingMode::bmTransparency;
      SetTileLook(*tile, IsPlaceCode(state.Matrix(r, c)));
      tile->Material.FrontProperties.Diffuse = scene::kTileDiffuse;
      tile->Material.FrontProperties.Diffuse.a = checker ? scene::kTileAlphaEven : scene::kTileAlphaOdd;
      checker = !checker;
      ++state.TileCount;
      state.FloorTiles[state.TileCount] = tile;
      state.HoveredPlane = tile;
    }
    checker = !checker;
  }

  int b = 0;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      switch (state.Matrix(r, c)) {
        case ccWall:
          if (const int i = FindWall(state, c, r); i != 0) ShowWall(*state.Walls[i].Cube);
          break;
        case ccWorker:
          scene::PlaceWorker(state, scene, r, c, false);
          state.Matrix(r, c) = ccFloor;
          break;
        case ccWorkerOnPlace:
          scene::PlaceWorker(state, scene, r, c, true);
          state.Matrix(r, c) = ccPlace;
          break;
        case ccBox: ShowBox(state, ++b, r, c, false); break;
        case ccBoxOnPlace: ShowBox(state, ++b, r, c, true); break;
        default: break;  // floor, place and unknown codes: the tile says it all
      }
    }
  }
  state.BoardBuilt = true;
  return {};
}

std::optional<std::pair<int, int>> TransformCoords(const std::string& name) {
  if (name.size() < 2) return std::nullopt;
  const size_t letter = kRowLetters.find(name[0]);
  if (letter == std::string_view::npos) return std::nullopt;
  std::string digits = name.substr(1, 2);
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.pop_back();
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.erase(0, 1);
  if (digits.empty()) return std::nullopt;
  for (char ch : digits) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
  }
  return std::make_pair(11 - static_cast<int>(letter + 1), std::stoi(digits));
}

int FindWall(GameState& state, int column, int row) {
  int found = 0;
  for (int i = 1; i <= state.WallCount; ++i) {
    if (state.Walls[i].Col == column && state.Walls[i].Row == row) found = i;
  }
  if (found == 0) state.Caption = "Not Found!";
  return found;
}

int AvaliableBox(const GameState& state) {
  for (int i = 1; i <= state.BoxCount; ++i) {
    if (state.Boxes[i].Cube != nullptr && state.Boxes[i].Cube->TagFloat == 0.0) return i;
  }
  return 0;
}

void EditClick(GameState& state, scene::GameScene& scene, EditorState& editor, EditorTool tool,
               scene::TGLBaseSceneObject* picked) {
  if (picked == nullptr) return;
  if (picked->Kind() == scene::ObjectKind::Plane) {
    if (picked->Tag != kTagScenery) TileClick(state, scene, editor, tool, static_cast<scene::TPlane&>(*picked));
  } else if (picked->Kind() == scene::ObjectKind::Cube) {
    CubeClick(state, static_cast<scene::TCube&>(*picked));
  }
}

}  // namespace qs::editor
