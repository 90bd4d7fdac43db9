// Building the editor board and editing it by clicks.
#include "editor/board_editor.h"

namespace qs::editor {

namespace {

bool IsWorkerCell(const GameState& state, int row, int col) {
  return row == state.WorkerRow && col == state.WorkerCol;
}

// Puts pool box k on a cell, in use, with the look of a box on floor or on a place.
void UseBox(GameState& state, BoardView& view, EditorState& editor, int k, int row, int col, bool on_place) {
  // Only the view, Boxes and BoxInUse change here. The caller keeps Matrix in step.
  state.Boxes[k] = BoxRec{row, col};
  view.SetBoxPosition(k, CellPoint(row, col));
  view.SetBoxLook(k, on_place ? BoxLook::OnPlace : BoxLook::Plain);
  view.ShowBox(k, true);
  editor.BoxInUse[k] = true;
}

void PlaceWorker(GameState& state, BoardView& view, int row, int col, WorkerModel model) {
  view.PlaceWorker(row, col, model);
  state.WorkerRow = row;
  state.WorkerCol = col;
  // The target is set to the cell itself, so the worker's cell and its target agree.
  state.WorkerTargetX = CellX(col);
  state.WorkerTargetZ = CellZ(row);
}

void TileClick(GameState& state, BoardView& view, EditorState& editor, RulesHost& host, const BoardHit& hit) {
  const int r = hit.row, c = hit.col;
  const bool place = hit.what == BoardThing::PlaceTile;
  switch (editor.Tool) {
    case EditorTool::Wall: {
      if (place || IsWorkerCell(state, r, c)) return;
      const int i = FindWall(state, host, c, r);
      // 0 means no cube was found for this cell, and FindWall has already set the caption.
      if (i == 0) return;
      view.ShowWall(i, true);
      state.Matrix(r, c) = ccWall;
      return;
    }
    case EditorTool::Box: {
      if (IsWorkerCell(state, r, c)) return;
      const int k = AvaliableBox(state, editor);
      // PushedBox gets the chosen pool box, or 0 when every pool box is in use and the click does
      // nothing.
      state.PushedBox = k;
      if (k == 0) return;
      UseBox(state, view, editor, k, r, c, place);
      state.Matrix(r, c) = place ? ccBoxOnPlace : ccBox;
      return;
    }
    case EditorTool::Place:
      // The Place tool toggles. A place goes back to floor and lowers PlaceCount. Floor becomes a
      // place only while PlaceCount is below BoxCount.
      if (place) {
        view.SetTileLook(hit.index, TileLook::EditorFloor);
        --editor.PlaceCount;
        state.Matrix(r, c) = ccFloor;
      } else if (editor.PlaceCount < state.BoxCount) {
        ++editor.PlaceCount;
        view.SetTileLook(hit.index, TileLook::EditorPlace);
        state.Matrix(r, c) = ccPlace;
      }
      return;
    case EditorTool::Worker:
      // Only the view and the worker's cell change. Matrix keeps no worker code while editing.
      view.SetWorkerPosition(CellPoint(r, c));
      state.WorkerRow = r;
      state.WorkerCol = c;
      return;
  }
}

}  // namespace

void LoadExtraWalls(GameState& state, BoardView& view, EditorState& editor) {
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      // When WallCount starts at 0, the cube for row r, column c is n = (r - 1) × kBoardSize + c.
      // For example, cell (2, 3) gets 13 on a board of size 10.
      const int n = ++state.WallCount;
      state.Walls[n] = WallRec{c, r};
      view.AddWall(n, r, c, false);
    }
  }
  for (int i = 0; i < kMaxBoxes; ++i) {
    const int k = ++state.BoxCount;
    state.Boxes[k] = BoxRec{0, 0};  // a free pool box has no cell on the board
    view.AddBox(k, 6, 6, BoxLook::Plain, false);  // parked at X 1, Z 1, hidden
  }
  editor.BoxInUse.fill(false);
}

FileResult LoadEditIdentities(GameState& state, BoardView& view, EditorState& editor, RulesHost& host) {
  int boxes = 0;
  // Boxes are counted before anything is built, so a refused board leaves the view untouched.
  // BoxCount here includes the pool that LoadExtraWalls added.
  for (int k = 1; k <= kCellCount; ++k) boxes += IsBoxCell(state.Matrix.Cell(k)) ? 1 : 0;
  if (boxes > state.BoxCount) {
    return FileResult::Error("This board has " + std::to_string(boxes) + " boxes; the editor holds at most " +
                             std::to_string(kMaxBoxes) + ".");
  }
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      ++state.TileCount;
      view.AddTile(state.TileCount, r, c,
                   IsPlaceCode(state.Matrix(r, c)) ? TileLook::EditorPlace : TileLook::EditorFloor);
    }
  }
  // b numbers the pool boxes in reading order from 1, the same first-free order that AvaliableBox
  // follows.
  int b = 0;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      int32_t& cell = state.Matrix(r, c);
      switch (cell) {
        case ccWall:
          if (const int i = FindWall(state, host, c, r); i != 0) view.ShowWall(i, true);
          break;
        case ccWorker:
          PlaceWorker(state, view, r, c, WorkerModel::Soldier);
          // The worker's code is taken out of Matrix, leaving floor or a place under it.
          cell = ccFloor;
          break;
        case ccWorkerOnPlace:
          PlaceWorker(state, view, r, c, WorkerModel::Waste);
          cell = ccPlace;
          break;
        case ccBox:
        case ccBoxOnPlace: UseBox(state, view, editor, ++b, r, c, cell == ccBoxOnPlace); break;
        default: break;  // floor, place and unknown codes: the tile says it all
      }
    }
  }
  state.BoardBuilt = true;
  return {};
}

int FindWall(const GameState& state, RulesHost& host, int column, int row) {
  int found = 0;
  for (int i = 1; i <= state.WallCount; ++i) {
    // The loop does not stop at the first match, so the last entry for the cell wins.
    if (state.Walls[i].Col == column && state.Walls[i].Row == row) found = i;
  }
  if (found == 0) host.SetCaption("Not Found!");
  return found;
}

int AvaliableBox(const GameState& state, const EditorState& editor) {
  // Bounded by both BoxCount and kMaxBoxes, so the index stays within BoxInUse.
  for (int i = 1; i <= state.BoxCount && i <= kMaxBoxes; ++i) {
    if (!editor.BoxInUse[i]) return i;
  }
  return 0;
}

void EditClick(GameState& state, BoardView& view, EditorState& editor, RulesHost& host, const BoardHit& hit) {
  switch (hit.what) {
    case BoardThing::Tile:
    case BoardThing::PlaceTile: TileClick(state, view, editor, host, hit); return;
    case BoardThing::Wall:
      // Any tool takes a wall away.
      view.ShowWall(hit.index, false);
      // The cube stays in Walls, hidden, for a later wall click on the same cell.
      state.Matrix(hit.row, hit.col) = ccFloor;
      return;
    case BoardThing::Box:
      // Any tool takes a box away; its pool box is free again for the next box click.
      if (hit.index < 1 || hit.index > kMaxBoxes || !editor.BoxInUse[hit.index]) return;
      view.ShowBox(hit.index, false);
      editor.BoxInUse[hit.index] = false;
      // A box whose code was not ccBox stood on a place, so the place is left behind.
      state.Matrix(hit.row, hit.col) = state.Matrix(hit.row, hit.col) == ccBox ? ccFloor : ccPlace;
      return;
    case BoardThing::Worker:
    case BoardThing::Other: return;
  }
}

}  // namespace qs::editor
