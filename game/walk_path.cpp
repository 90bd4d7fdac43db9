// Breadth-first search over the free cells of the board.
#include "game/walk_path.h"

#include <algorithm>
#include <array>

#include "game/moves.h"

namespace qs {

namespace {

// The neighbour order of the search; since the queue is first in, first out, it decides which of
// several equally short walks is found.
constexpr std::array<int, 4> kKeyOrder = {vkRight, vkLeft, vkDown, vkUp};

// 1-based row and column to a 0-based flat index: row 2, column 3 gives kBoardSize + 2.
int Index(int row, int col) { return (row - 1) * kBoardSize + (col - 1); }

}  // namespace

std::vector<int> ShortestWalk(const BoardMatrix& matrix, int from_row, int from_col, int to_row, int to_col) {
  if (!BoardMatrix::Inside(from_row, from_col) || !BoardMatrix::Inside(to_row, to_col)) return {};
  if (from_row == to_row && from_col == to_col) return {};
  if (!IsFreeCell(matrix(to_row, to_col))) return {};

  // came_by[cell]: the key that first reached the cell; 0 unvisited, -1 the start.
  std::array<int, kCellCount> came_by{};
  // A cell is marked in came_by before it is queued, so each cell is queued at most once and
  // kCellCount slots are enough.
  std::array<int, kCellCount> queue{};
  int head = 0, tail = 0;
  // -1 marks the start, so it is never entered again and the walk back stops there.
  came_by[Index(from_row, from_col)] = -1;
  queue[tail++] = Index(from_row, from_col);
  while (head < tail) {
    const int cell = queue[head++];
    const int row = cell / kBoardSize + 1, col = cell % kBoardSize + 1;
    for (int key : kKeyOrder) {
      const StepDirection* d = DirectionForKey(key);
      const int r = row + d->row_delta, c = col + d->col_delta;
      // CellOrWall makes a neighbour off the board count as a wall, so cells on the edge never
      // index outside the board; a nonzero came_by means already reached.
      if (!IsFreeCell(matrix.CellOrWall(r, c)) || came_by[Index(r, c)] != 0) continue;
      came_by[Index(r, c)] = key;
      // The target is checked as soon as it is first reached; in a breadth-first search that first
      // reach is already by a shortest walk.
      if (r == to_row && c == to_col) {
        std::vector<int> keys;
        for (int at = Index(r, c); came_by[at] != -1;) {
          const StepDirection* back = DirectionForKey(came_by[at]);
          keys.push_back(came_by[at]);
          // Steps back to the cell this key came from by subtracting the key's row and column
          // deltas.
          at = Index(at / kBoardSize + 1 - back->row_delta, at % kBoardSize + 1 - back->col_delta);
        }
        std::reverse(keys.begin(), keys.end());
        return keys;
      }
      queue[tail++] = Index(r, c);
    }
  }
  return {};
}

std::vector<int> KeysForClick(const GameState& state, int row, int col) {
  if (!BoardMatrix::Inside(row, col)) return {};
  // A box cell yields a key only when the worker stands right next to it in that key's direction
  // and the cell beyond the box is free.
  if (IsBoxCell(state.Matrix(row, col))) {
    for (int key : kKeyOrder) {
      const StepDirection* d = DirectionForKey(key);
      if (state.WorkerRow + d->row_delta != row || state.WorkerCol + d->col_delta != col) continue;
      if (IsFreeCell(state.Matrix.CellOrWall(row + d->row_delta, col + d->col_delta))) return {key};
    }
    return {};
  }
  // Every other cell is walked to; ShortestWalk returns empty for the worker's own cell, a wall or
  // an unreachable cell.
  return ShortestWalk(state.Matrix, state.WorkerRow, state.WorkerCol, row, col);
}

}  // namespace qs
