// A flood fill over free cells from the worker names its region.
#include "assist/board_position.h"

#include "game/level_file.h"

namespace qs::assist {

// The board is copied with the worker written in as code 2 or 6, the form that FirstBoxRun and the
// solver read.
BoardMatrix BoardWithWorker(const GameState& state) {
  return WithWorkerMarked(state.Matrix, state.WorkerRow, state.WorkerCol);
}

// Cells are numbered in reading order from 1: with kBoardSize 10, row 2 column 3 is (2 - 1) * 10 +
// 3 = 13. A breadth-first fill over free cells from the worker keeps the smallest number it
// reaches. Any worker cell in the same region therefore gives the same key. A worker off the grid
// leaves region_cell at 0.
PositionKey KeyOf(const GameState& state) {
  PositionKey key{state.Matrix, 0};
  if (!BoardMatrix::Inside(state.WorkerRow, state.WorkerCol)) return key;
  // The array is one longer because cell numbers start at 1. Each cell is marked seen before it is
  // queued, so it enters the queue once.
  bool seen[kCellCount + 1] = {};
  int queue[kCellCount];
  int head = 0, tail = 0;
  const int start = (state.WorkerRow - 1) * kBoardSize + state.WorkerCol;
  seen[start] = true;
  queue[tail++] = start;
  int first = start;
  while (head < tail) {
    const int k = queue[head++];
    if (k < first) first = k;
    const int row = (k - 1) / kBoardSize + 1, col = (k - 1) % kBoardSize + 1;
    static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : kSteps) {
      const int r = row + step[0], c = col + step[1];
      // The start cell is queued whatever it holds. A neighbour is entered only when it is a free
      // cell.
      if (!IsFreeCell(state.Matrix.CellOrWall(r, c))) continue;
      const int next = (r - 1) * kBoardSize + c;
      if (seen[next]) continue;
      seen[next] = true;
      queue[tail++] = next;
    }
  }
  key.region_cell = first;
  return key;
}

}  // namespace qs::assist
