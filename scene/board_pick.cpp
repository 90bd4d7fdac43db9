// Turning the object under a pixel into a board hit.
#include "scene/board_pick.h"

#include <cmath>
#include <tuple>

#include "game/cell_codes.h"
#include "scene/board_scene.h"
#include "scene/picking.h"

namespace qs::scene {

namespace {

// The number of `object` among the board's first `count` objects that `at` gives, or 0.
template <class Lookup>
int NumberOf(const TGLBaseSceneObject* object, int count, Lookup at) {
  // Linear search over one-based slots; 0 means not found, which lets the if-initialisers below
  // fall through to the next list.
  for (int i = 1; i <= count; ++i) {
    if (at(i) == object) return i;
  }
  return 0;
}

}  // namespace

std::optional<BoardHit> PickBoard(GameScene& scene, int viewer_width, int viewer_height, int x, int y) {
  const TGLBaseSceneObject* picked =
      GetPickedObject(scene.Root(), *scene.GLCamera1, viewer_width, viewer_height, x, y);
  // Scenery planes carry kTagScenery, so the room around the board never counts as a hit.
  if (picked == nullptr || picked->Tag == kTagScenery) return std::nullopt;
  const glm::vec3 at = picked->AbsolutePosition();
  BoardHit hit;
  // Inverts CellX and CellZ: an object at x = 2.0 lies in column 7. Tiles replace this with the
  // cell in their name.
  hit.row = static_cast<int>(std::lround(at.z)) + 5;
  hit.col = static_cast<int>(std::lround(at.x)) + 5;

  const BoardScene& board = scene.Board();
  if (picked == scene.Actor2) {
    hit.what = BoardThing::Worker;
  } else if (const int tile = NumberOf(picked, kMaxTiles, [&](int i) { return board.FloorTile(i); })) {
    // A tile's name tells its cell.
    const std::optional<std::pair<int, int>> cell = TransformCoords(picked->Name);
    if (!cell) return std::nullopt;
    std::tie(hit.row, hit.col) = *cell;
    // Tag 3 also marks hidden walls, so the tag is read only once the object is known to be a
    // tile.
    hit.what = picked->Tag == kTagPlaceTile ? BoardThing::PlaceTile : BoardThing::Tile;
    hit.index = tile;
  } else if (const int wall = NumberOf(picked, kMaxWalls, [&](int i) { return board.WallCube(i); })) {
    hit.what = BoardThing::Wall;
    hit.index = wall;
  } else if (const int box = NumberOf(picked, kMaxBoxes, [&](int i) { return board.BoxCube(i); })) {
    hit.what = BoardThing::Box;
    hit.index = box;
  }
  // An object on none of the lists keeps the default kind and index; any hit whose cell falls off
  // the board is dropped.
  if (!BoardMatrix::Inside(hit.row, hit.col)) return std::nullopt;
  return hit;
}

}  // namespace qs::scene
