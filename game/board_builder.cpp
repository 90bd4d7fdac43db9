// The play board's tiles, walls, boxes and worker.
#include "game/board_builder.h"

#include <string>

namespace qs {

namespace {

void PlaceWorker(GameState& state, BoardView& view, int row, int col) {
  view.PlaceWorker(row, col, WorkerModel::Soldier);
  state.WorkerRow = row;
  state.WorkerCol = col;
  // The target matches the cell, so no move is pending: row 3, column 8 gives target X 3, Z -2.
  state.WorkerTargetX = CellX(col);
  state.WorkerTargetZ = CellZ(row);
}

}  // namespace

FileResult LoadIdentities(GameState& state, BoardView& view) {
  int boxes = 0;
  int workers = 0;
  for (int k = 1; k <= kCellCount; ++k) {
    const int32_t code = state.Matrix.Cell(k);
    boxes += IsBoxCell(code) ? 1 : 0;
    workers += (code == ccWorker || code == ccWorkerOnPlace) ? 1 : 0;
  }
  // Cleared first, so both the refusal below and a board without a worker leave it false.
  state.BoardBuilt = false;
  if (boxes > kMaxBoxes) {
    return FileResult::Error("This board has " + std::to_string(boxes) + " boxes; a board holds at most " +
                             std::to_string(kMaxBoxes) + ".");
  }

  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      // Counts on from the zero FreeMap left behind, numbering the tiles 1..100 in reading order.
      ++state.TileCount;
      // Codes 3, 5 and 6 all get a place tile, so a box or the worker standing on a place still
      // shows it.
      view.AddTile(state.TileCount, r, c, IsPlaceCode(state.Matrix(r, c)) ? TileLook::Place : TileLook::Floor);
    }
  }
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      int32_t& cell = state.Matrix(r, c);
      switch (cell) {
        case ccWall: {
          const int n = ++state.WallCount;
          state.Walls[n] = WallRec{c, r};
          view.AddWall(n, r, c, true);
          break;
        }
        case ccBox:
        case ccBoxOnPlace: {
          // The count check above keeps this within the ten box slots.
          const int k = ++state.BoxCount;
          state.Boxes[k] = BoxRec{r, c};
          view.AddBox(k, r, c, cell == ccBoxOnPlace ? BoxLook::OnPlace : BoxLook::Plain, true);
          break;
        }
        case ccWorker:
          PlaceWorker(state, view, r, c);
          // After this the matrix holds no worker code; with several worker cells each one turns
          // into floor or place, and the worker ends on the last.
          cell = ccFloor;
          break;
        case ccWorkerOnPlace:
          PlaceWorker(state, view, r, c);
          cell = ccPlace;
          break;
        default: break;  // floor, place and unknown codes get only their tile
      }
    }
  }
  // Everything has been built by now; only BoardBuilt stays false.
  if (workers == 0) return FileResult::Error("This board has no worker, so it can't be played.");
  state.BoardBuilt = true;
  return {};
}

}  // namespace qs
