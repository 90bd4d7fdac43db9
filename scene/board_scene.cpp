// The board's tiles, cubes and worker in the scene.
#include "scene/board_scene.h"

#include <cctype>
#include <string_view>

#include "base/app_paths.h"
#include "scene/game_scene.h"

namespace qs::scene {

// Row 10 takes index 0 ('a') and row 1 index 9 ('k'); TileName(3, 7) gives "h7", which
// TransformCoords maps back to (3, 7).
std::string TileName(int row, int col) {
  static constexpr char kRowLetters[] = "abcdefghik";
  return std::string(1, kRowLetters[10 - row]) + std::to_string(col);
}

// Only the one or two characters after the letter are read as the column, with spaces around them
// trimmed; any non-digit among them gives nothing.
std::optional<std::pair<int, int>> TransformCoords(const std::string& name) {
  static constexpr std::string_view kRowLetters = "abcdefghik";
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
  // The letter's index i gives row 10 - i: in "k10" i is 9, so the cell is row 1, column 10.
  return std::make_pair(11 - static_cast<int>(letter + 1), std::stoi(digits));
}

namespace {

const char* AnimationName(WorkerAnimation animation) {
  switch (animation) {
    case WorkerAnimation::Run: return "run";
    case WorkerAnimation::Jump: return "jump";
    default: return "stand";
  }
}

const char* BoxMaterialName(BoxLook look) { return look == BoxLook::OnPlace ? "LibMaterial2" : "LibMaterial1"; }

// `place_mark`: the picture laid over a place's tile.
void ApplyTileLook(TPlane& tile, TileLook look, const std::string& place_mark) {
  TFaceProperties& face = tile.Material.FrontProperties;
  // The place mark is laid only on place looks and cleared for the others, so changing a tile's
  // look also changes its picture.
  const bool place = look == TileLook::Place || look == TileLook::EditorPlace;
  tile.DecalImagePath = place ? place_mark : std::string();
  switch (look) {
    case TileLook::Floor:
      face.Ambient = TFaceProperties{}.Ambient;
      tile.Tag = kTagPlainTile;
      break;
    case TileLook::Place:
      face.Ambient = kPlaceAmbient;
      tile.Tag = kTagPlainTile;
      break;
    case TileLook::EditorFloor:
      face.Emission = kPlainEmission;
      tile.Tag = kTagPlainTile;
      break;
    case TileLook::EditorPlace:
      face.Emission = kPlaceEmission;
      // Only the editor's place look gets kTagPlaceTile, so picking reports place tiles only while
      // the editor looks are on.
      tile.Tag = kTagPlaceTile;
      break;
  }
}

}  // namespace

BoardScene::BoardScene(GameScene& scene, std::string app_dir)
    : scene_(scene), app_dir_(std::move(app_dir)), place_mark_path_(DataPath(app_dir_, texture_files::kPlaceMark)) {}

BoardScene::~BoardScene() = default;

void BoardScene::AddTile(int index, int row, int col, TileLook look) {
  TPlane* tile = scene_.NonReflecting->AddNewChild<TPlane>();
  tile->Direction = {0.0f, 1.0f, 0.0f};
  tile->Position = {CellX(col), kTileY, CellZ(row)};
  tile->Height = 1.0f;
  tile->Width = 1.0f;
  tile->Name = TileName(row, col);
  tile->Material.BlendingMode = TBlendingMode::bmTransparency;
  ApplyTileLook(*tile, look, place_mark_path_);
  tile->Material.FrontProperties.Diffuse = kTileDiffuse;
  // Alpha follows cell parity: (1,1) gets 0.3 and (1,2) gets 0.5, giving a checker pattern
  // whatever order the tiles are added in.
  tile->Material.FrontProperties.Diffuse.a = (row + col) % 2 == 0 ? kTileAlphaEven : kTileAlphaOdd;
  tiles_[index] = tile;
  // Each new tile becomes HoveredPlane, so after a build it points at the last tile added.
  HoveredPlane = tile;
}

void BoardScene::AddWall(int index, int row, int col, bool shown) {
  TCube* cube = scene_.NonReflecting->AddNewChild<TCube>();
  cube->CubeDepth = 1.0f;
  cube->Direction = {0.0f, 1.0f, 0.0f};
  cube->Position = {CellX(col), kWallY, CellZ(row)};
  cube->Name = "Box" + std::to_string(index);
  cube->Material.MaterialLibrary = &scene_.matlibWalls;
  // Uses the current wall_skin_, so walls added after SetWallSkin take the new skin.
  cube->Material.LibMaterialName = "LibMaterial" + std::to_string(wall_skin_);
  cube->Material.Texture.Disabled = false;
  cube->Material.Texture.MagFilter = TMagFilter::maLinear;
  cube->Material.Texture.TextureMode = TTextureMode::tmModulate;
  // Tag and visibility change together, as in ShowWall, so a hidden wall is marked kTagHiddenWall
  // for picking.
  cube->Tag = shown ? kTagWall : kTagHiddenWall;
  cube->Visible = shown;
  walls_[index] = cube;
}

void BoardScene::AddBox(int slot, int row, int col, BoxLook look, bool shown) {
  TCube* cube = scene_.NonReflecting->AddNewChild<TCube>();
  cube->Direction = {0.0f, 1.0f, 0.0f};
  cube->Position = {CellX(col), kBoxY, CellZ(row)};
  cube->Material.MaterialLibrary = &scene_.GLMaterialLibrary1;
  cube->Material.LibMaterialName = BoxMaterialName(look);
  // Stored before ShowBox is called below, because ShowBox looks the cube up by slot and does
  // nothing on an empty slot.
  boxes_[slot] = cube;
  if (!shown) {
    cube->Material.Texture.Disabled = false;
    cube->Material.Texture.TextureMode = TTextureMode::tmModulate;
    ShowBox(slot, false);
  } else if (look == BoxLook::OnPlace) {
    cube->Material.Texture.Disabled = false;
  } else {
    // Only a shown box off a place gets kTagBox and TagFloat 1; a hidden one gets kTagFreeBox and
    // TagFloat 0 through ShowBox.
    cube->Tag = kTagBox;
    cube->TagFloat = 1.0;
  }
}

void BoardScene::PlaceWorker(int row, int col, WorkerModel model) {
  TActor& worker = *scene_.Actor2;
  const bool waste = model == WorkerModel::Waste;
  worker.LoadFromFile(DataPath(app_dir_, waste ? "\\MDL\\waste.md2" : "\\MDL\\soldier.md2"));
  worker.Material.Texture.Disabled = false;
  worker.Material.Texture.LoadFromFile(DataPath(app_dir_, waste ? "\\MDL\\waste.jpg" : "\\MDL\\skin.jpg"));
  worker.Scale = {kWorkerScale, kWorkerScale, kWorkerScale};
  worker.Position = {CellX(col), kWorkerY, CellZ(row)};
  // Unlike the board builder's PlaceWorker, this sets only the actor and records no cell or
  // target.
  worker.SwitchToAnimation("stand", true);
}

void BoardScene::FreeMap() {
  for (int i = 1; i <= kMaxWalls; ++i) {
    if (walls_[i]) walls_[i]->Free();
    walls_[i] = nullptr;
  }
  for (int i = 1; i <= kMaxBoxes; ++i) {
    if (boxes_[i]) boxes_[i]->Free();
    boxes_[i] = nullptr;
  }
  for (int i = 1; i <= kMaxTiles; ++i) {
    // HoveredPlane is cleared before its tile is freed, so it never refers to a freed object;
    // every slot is reset to nullptr so lookups and a second FreeMap see an empty board.
    if (tiles_[i] == HoveredPlane) HoveredPlane = nullptr;
    if (tiles_[i]) tiles_[i]->Free();
    tiles_[i] = nullptr;
  }
}

BoardPoint BoardScene::WorkerPosition() const { return {scene_.Actor2->Position.x, scene_.Actor2->Position.z}; }

void BoardScene::SetWorkerPosition(BoardPoint p) {
  scene_.Actor2->Position.x = p.x;
  scene_.Actor2->Position.z = p.z;
}

void BoardScene::SetWorkerRollAngle(float degrees) { scene_.Actor2->RollAngle = degrees; }

void BoardScene::SwitchWorkerAnimation(WorkerAnimation animation) {
  scene_.Actor2->SwitchToAnimation(AnimationName(animation), true);
}

BoardPoint BoardScene::BoxPosition(int slot) const {
  const TCube* cube = boxes_[slot];
  // An empty slot gives a default BoardPoint; the setters below likewise do nothing on an empty
  // slot.
  return cube ? BoardPoint{cube->Position.x, cube->Position.z} : BoardPoint{};
}

void BoardScene::SetBoxPosition(int slot, BoardPoint p) {
  if (TCube* cube = boxes_[slot]) {
    cube->Position.x = p.x;
    cube->Position.z = p.z;
  }
}

void BoardScene::SetBoxLook(int slot, BoxLook look) {
  if (TCube* cube = boxes_[slot]) cube->Material.LibMaterialName = BoxMaterialName(look);
}

void BoardScene::ShowWall(int index, bool shown) {
  if (TCube* cube = walls_[index]) {
    cube->Tag = shown ? kTagWall : kTagHiddenWall;
    cube->Visible = shown;
  }
}

void BoardScene::ShowBox(int slot, bool shown) {
  if (TCube* cube = boxes_[slot]) {
    // TagFloat goes to 0 for a hidden box, matching the 1 a shown box gets.
    cube->Tag = shown ? kTagBox : kTagFreeBox;
    cube->TagFloat = shown ? 1.0 : 0.0;
    cube->Visible = shown;
  }
}

void BoardScene::SetTileLook(int index, TileLook look) {
  if (TPlane* tile = tiles_[index]) ApplyTileLook(*tile, look, place_mark_path_);
}

void BoardScene::SetWallSkin(int n) {
  // Stored first so walls added later use it; the existing walls are moved to the same library
  // material in the loop.
  wall_skin_ = n;
  const std::string name = "LibMaterial" + std::to_string(n);
  for (int i = 1; i <= kMaxWalls; ++i) {
    if (walls_[i]) walls_[i]->Material.LibMaterialName = name;
  }
}

}  // namespace qs::scene
