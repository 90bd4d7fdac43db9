// The state of the game that the main window owns: the board in hand and the cells of
// its objects, the worker and motion flags, the modes and counters, the undo stack and
// the few values that the scene's handlers share. The objects themselves belong to the
// board's picture (BoardView), which numbers them as the lists here do.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/one_based_array.h"
#include "game/cell_codes.h"

namespace qs {

constexpr int kMaxBoxes = 10;
constexpr int kMaxWalls = 100;
constexpr int kMaxTiles = 100;
constexpr int kUndoCapacity = 1000;
constexpr int kLevelCount = 100;

enum GameModeValue : int32_t { gmPlay = 1, gmEditor = 2 };
enum PlaySourceValue : int32_t { psEditor = 1, psLevelSet = 2 };

// Slot i of Boxes is box i of the picture; Walls likewise.
struct BoxRec {
  int32_t Row = 0;
  int32_t Col = 0;
};

struct WallRec {
  int32_t Col = 0;  // column first, unlike BoxRec
  int32_t Row = 0;
};

// Pair 0: the worker's cell as (column, row); pairs 1..10: Boxes[i] as (row, column).
struct UndoSnapshot {
  std::array<std::pair<int32_t, int32_t>, kMaxBoxes + 1> Pairs{};
};

struct GameState {
  // The board.
  BoardMatrix Matrix;

  // The worker and the step in progress.
  int32_t WorkerRow = 0;
  int32_t WorkerCol = 0;
  double WorkerTargetX = 0.0;
  double WorkerTargetZ = 0.0;
  double BoxTargetX = 0.0;
  double BoxTargetZ = 0.0;
  bool Walking = false;
  bool BoxMoving = false;
  int32_t MoveDirection = 0;
  int32_t PushedBox = 0;

  // Per-board objects.
  OneBasedArray<BoxRec, kMaxBoxes> Boxes;
  int32_t BoxCount = 0;
  OneBasedArray<WallRec, kMaxWalls> Walls;
  int32_t WallCount = 0;
  int32_t TileCount = 0;  // floor tiles, one per cell
  // True while the objects above describe the board in Matrix. A failed level load
  // frees the old objects and leaves this false, so no move acts on freed objects.
  bool BoardBuilt = false;

  // Modes and counters.
  int32_t GameMode = 0;
  int32_t PlaySource = 0;
  int32_t CurrentLevel = 0;
  int32_t MoveCount = 0;
  bool VictoryPending = false;
  uint32_t VictoryTime = 0;
  bool IntroShown = false;

  // Undo.
  OneBasedArray<UndoSnapshot, kUndoCapacity> UndoStack;
  int32_t UndoTop = 0;

  // The data folder every path starts from.
  std::string AppDir;
};

}  // namespace qs
