// What the rules ask of the picture of the board in hand. The scene draws it in 3D;
// the tests record the calls. The play board and the editor's board (a pool of wall
// cubes and boxes that are shown and hidden) are both built and changed through it.
#pragma once

namespace qs {

// A point on the board's plane in world units. A cell at row r and column c lies at
// X = c - 5, Z = r - 5.
struct BoardPoint {
  float x = 0.0f;
  float z = 0.0f;
  bool operator==(const BoardPoint&) const = default;
};

inline float CellX(int col) { return static_cast<float>(col - 5); }
inline float CellZ(int row) { return static_cast<float>(row - 5); }
inline BoardPoint CellPoint(int row, int col) { return {CellX(col), CellZ(row)}; }

// A box on plain floor ("LibMaterial1") or standing on a place ("LibMaterial2").
enum class BoxLook { Plain, OnPlace };

// How a floor tile marks its cell. The play board tints a place red; the editor lights
// a place red and tags it, so that its clicks and the hover know a place from floor.
enum class TileLook { Floor, Place, EditorFloor, EditorPlace };

enum class WorkerAnimation { Stand, Run, Jump };

// The soldier, or in the editor the waste model for a worker that starts on a place.
enum class WorkerModel { Soldier, Waste };

class BoardView {
 public:
  virtual ~BoardView() = default;

  // Building. Objects are numbered as the board's lists number them: tiles 1..100,
  // walls 1..100, box slots 1..10; each number is added once per build, and FreeMap
  // ends the build.
  virtual void AddTile(int index, int row, int col, TileLook look) = 0;
  // A wall cube. The editor makes one for every cell and hides those without a wall.
  virtual void AddWall(int index, int row, int col, bool shown) = 0;
  // A box cube on a cell. The editor's free pool boxes are added hidden (shown false).
  virtual void AddBox(int slot, int row, int col, BoxLook look, bool shown) = 0;
  // Loads the worker's model and skin, puts it on a cell at its height and lets it stand.
  // Its facing is kept.
  virtual void PlaceWorker(int row, int col, WorkerModel model) = 0;
  // Destroys every object of the board: walls, then boxes, then tiles. The worker stays.
  virtual void FreeMap() = 0;

  // The worker.
  virtual BoardPoint WorkerPosition() const = 0;
  virtual void SetWorkerPosition(BoardPoint p) = 0;
  // Facing, in degrees (RollAngle): 0 toward +X, 90 toward -Z, 180 toward -X, 270 toward +Z.
  virtual void SetWorkerRollAngle(float degrees) = 0;
  // Blends smoothly into the named looping animation.
  virtual void SwitchWorkerAnimation(WorkerAnimation animation) = 0;

  // The boxes, by slot.
  virtual BoardPoint BoxPosition(int slot) const = 0;
  virtual void SetBoxPosition(int slot, BoardPoint p) = 0;
  virtual void SetBoxLook(int slot, BoxLook look) = 0;

  // The editor's changes to its pool and tiles.
  virtual void ShowWall(int index, bool shown) = 0;
  // A pool box in use is shown; a free one is hidden.
  virtual void ShowBox(int slot, bool shown) = 0;
  virtual void SetTileLook(int index, TileLook look) = 0;
};

}  // namespace qs
