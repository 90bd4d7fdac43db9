// Building the editor board and editing it by clicks.
#include "editor/board_editor.h"

#include <cctype>
#include <string_view>

namespace qs::editor {

namespace {

constexpr std::string_view kRowLetters = "abcdefghik";

bool IsWorkerCell(const GameState& state, int row, int col) {
  return row == state.WorkerRow && col == state.WorkerCol;
}

// Puts pool box k on a cell, in use, with the look of a box on floor or on a place.
void UseBox(GameState& state, BoardView& view, int k, int row, int col, bool on_place) {
  state.Boxes[k] = BoxRec{row, col};
  view.SetBoxPosition(k, CellPoint(row, col));
  view.SetBoxLook(k, on_place ? BoxLook::OnPlace : BoxLook::Plain);
  view.ShowBox(k, true);
}

void PlaceWorker(GameState& state, BoardView& view, int row, int col, WorkerModel model) {
  view.PlaceWorker(row, col, model);
  state.WorkerRow = row;
  state.WorkerCol = col;
  state.WorkerTargetX = CellX(col);
  state.WorkerTargetZ = CellZ(row);
}

template <class Lookup>
int IndexOf(const scene::TGLBaseSceneObject* object, int count, Lookup lookup) {
  for (int i = 1; i <= count; ++i) {
    if (lookup(i) == object) return i;
  }
  return 0;
}

void TileClick(GameState& state, scene::BoardScene& board, EditorState& editor, RulesHost& host, EditorTool tool,
               scene::TPlane& tile) {
  const int index = IndexOf(&tile, state.TileCount, [&](int i) { return board.FloorTile(i); });
  const auto cell = TransformCoords(tile.Name);
  if (index == 0 || !cell || !BoardMatrix::Inside(cell->first, cell->second)) return;
  const auto [r, c] = *cell;
  const bool place = tile.Tag == kTagPlaceTile;
  switch (tool) {
    case EditorTool::Wall: {
      if (place || IsWorkerCell(state, r, c)) return;
      const int i = FindWall(state, host, c, r);
      if (i == 0) return;
      board.ShowWall(i, true);
      state.Matrix(r, c) = ccWall;
      return;
    }
    case EditorTool::Box: {
      if (IsWorkerCell(state, r, c)) return;
      const int k = AvaliableBox(state, board);
      state.PushedBox = k;
      if (k == 0) return;
      UseBox(state, board, k, r, c, place);
      state.Matrix(r, c) = place ? ccBoxOnPlace : ccBox;
      return;
    }
    case EditorTool::Place:
      if (place) {
        board.SetTileLook(index, TileLook::EditorFloor);
        --editor.PlaceCount;
        state.Matrix(r, c) = ccFloor;
      } else if (editor.PlaceCount < state.BoxCount) {
        ++editor.PlaceCount;
        board.SetTileLook(index, TileLook::EditorPlace);
        state.Matrix(r, c) = ccPlace;
      }
      return;
    case EditorTool::Worker:
      board.SetWorkerPosition(CellPoint(r, c));
      state.WorkerRow = r;
      state.WorkerCol = c;
      return;
  }
}

void CubeClick(GameState& state, scene::BoardScene& board, scene::TCube& cube) {
  const int col = static_cast<int>(cube.Position.x + 5.0f);
  const int row = static_cast<int>(cube.Position.z + 5.0f);
  if (!BoardMatrix::Inside(row, col)) return;
  if (cube.Tag == kTagWall) {
    const int i = IndexOf(&cube, state.WallCount, [&](int n) { return board.WallCube(n); });
    if (i == 0) return;
    board.ShowWall(i, false);
    state.Matrix(row, col) = ccFloor;
  } else if (cube.Tag == kTagBox) {
    const int k = IndexOf(&cube, state.BoxCount, [&](int n) { return board.BoxCube(n); });
    if (k == 0) return;
    board.ShowBox(k, false);  // free again for the next box click
    state.Matrix(row, col) = state.Matrix(row, col) == ccBox ? ccFloor : ccPlace;
  }
}

}  // namespace

void LoadExtraWalls(GameState& state, BoardView& view) {
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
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
}

FileResult LoadEditIdentities(GameState& state, BoardView& view, RulesHost& host) {
  int boxes = 0;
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
          cell = ccFloor;
          break;
        case ccWorkerOnPlace:
          PlaceWorker(state, view, r, c, WorkerModel::Waste);
          cell = ccPlace;
          break;
        case ccBox:
        case ccBoxOnPlace: UseBox(state, view, ++b, r, c, cell == ccBoxOnPlace); break;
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

int FindWall(const GameState& state, RulesHost& host, int column, int row) {
  int found = 0;
  for (int i = 1; i <= state.WallCount; ++i) {
    if (state.Walls[i].Col == column && state.Walls[i].Row == row) found = i;
  }
  if (found == 0) host.SetCaption("Not Found!");
  return found;
}

int AvaliableBox(const GameState& state, const scene::BoardScene& board) {
  for (int i = 1; i <= state.BoxCount; ++i) {
    if (const scene::TCube* cube = board.BoxCube(i); cube != nullptr && cube->TagFloat == 0.0) return i;
  }
  return 0;
}

void EditClick(GameState& state, scene::BoardScene& board, EditorState& editor, RulesHost& host, EditorTool tool,
               scene::TGLBaseSceneObject* picked) {
  if (picked == nullptr) return;
  if (picked->Kind() == scene::ObjectKind::Plane) {
    if (picked->Tag != kTagScenery) TileClick(state, board, editor, host, tool, static_cast<scene::TPlane&>(*picked));
  } else if (picked->Kind() == scene::ObjectKind::Cube) {
    CubeClick(state, board, static_cast<scene::TCube&>(*picked));
  }
}

}  // namespace qs::editor
