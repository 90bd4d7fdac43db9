// Room carving by wall pieces, rejecting any piece that would split the floor.
#include "tools/levelgen/room_maker.h"

#include <array>
#include <vector>

#include "solver/puzzle.h"
#include "solver/reachability.h"

namespace qs::levelgen {
namespace {

using solver::CellOf;

// Wall pieces as (row, col) offsets: single blocks, bars and corners.
const std::vector<std::vector<std::array<int, 2>>> kPieces = {
    {{0, 0}},
    {{0, 0}, {0, 1}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {2, 0}},
    {{0, 0}, {0, 1}, {1, 0}},
    {{0, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {1, 1}},
    {{0, 1}, {1, 0}, {1, 1}},
    {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
};

int FloorCount(const BoardMatrix& board) {
  int count = 0;
  for (int k = 1; k <= kCellCount; ++k) count += board.Cell(k) == ccFloor;
  return count;
}

bool FloorConnected(const BoardMatrix& board) {
  solver::Puzzle puzzle;
  int first = solver::kNoCell, floor = 0;
  for (int cell = 0; cell < solver::kCells; ++cell) {
    puzzle.wall[cell] = board(solver::RowOf(cell), solver::ColOf(cell)) != ccFloor;
    if (!puzzle.wall[cell]) {
      ++floor;
      if (first == solver::kNoCell) first = cell;
    }
  }
  if (first == solver::kNoCell) return false;
  const solver::WalkMap walk = solver::Walk(puzzle, {}, first);
  int reached = 0;
  for (int cell = 0; cell < solver::kCells; ++cell) reached += walk.Reaches(cell);
  return reached == floor;
}

}  // namespace

Room MakeRoom(SeededRandom& random, int floor_cells) {
  BoardMatrix board;
  for (int k = 1; k <= kCellCount; ++k) board.Cell(k) = ccWall;
  // Open areas: overlapping rectangles of 2..4 x 2..4 cells inside the border, each
  // new one touching the floor laid so far.
  const int inner_first = 2, inner_last = kBoardSize - 1;
  bool first_piece = true;
  for (int attempt = 0; attempt < 500 && FloorCount(board) < floor_cells; ++attempt) {
    const int height = random.Between(2, 4), width = random.Between(2, 4);
    const int top = random.Between(inner_first, inner_last - height + 1);
    const int left = random.Between(inner_first, inner_last - width + 1);
    bool touches = first_piece;
    for (int r = top - 1; r <= top + height && !touches; ++r) {
      for (int c = left - 1; c <= left + width && !touches; ++c) {
        const bool edge_corner = (r == top - 1 || r == top + height) && (c == left - 1 || c == left + width);
        touches = !edge_corner && board(r, c) == ccFloor;
      }
    }
    if (!touches) continue;
    for (int r = top; r < top + height; ++r) {
      for (int c = left; c < left + width; ++c) board(r, c) = ccFloor;
    }
    first_piece = false;
  }
  // A few wall pieces inside, wherever they keep the floor in one piece.
  const int pillars = random.Between(1, 6);
  for (int placed = 0, attempt = 0; placed < pillars && attempt < 100; ++attempt) {
    const auto& piece = kPieces[random.Below(static_cast<int>(kPieces.size()))];
    const int row = random.Between(inner_first, inner_last), col = random.Between(inner_first, inner_last);
    BoardMatrix trial = board;
    for (const auto& [dr, dc] : piece) {
      if (BoardMatrix::Inside(row + dr, col + dc)) trial(row + dr, col + dc) = ccWall;
    }
    if (FloorCount(trial) >= floor_cells - 4 && FloorConnected(trial)) {
      board = trial;
      ++placed;
    }
  }
  // Walls that touch no floor (diagonals included) and connect to the board's edge
  // through such walls are outside the room: they become outside floor. Solid wall
  // blocks inside the room stay.
  auto touches_floor = [&](int row, int col) {
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        if (BoardMatrix::Inside(row + dr, col + dc) && board(row + dr, col + dc) == ccFloor) return true;
      }
    }
    return false;
  };
  BoardMatrix shaped = board;
  std::vector<std::array<int, 2>> queue;
  auto visit = [&](int row, int col) {
    if (!BoardMatrix::Inside(row, col) || board(row, col) != ccWall || shaped(row, col) != ccWall) return;
    if (touches_floor(row, col)) return;
    shaped(row, col) = ccFloor;
    queue.push_back({row, col});
  };
  for (int i = 1; i <= kBoardSize; ++i) {
    visit(1, i); visit(kBoardSize, i); visit(i, 1); visit(i, kBoardSize);
  }
  while (!queue.empty()) {
    const auto [row, col] = queue.back();
    queue.pop_back();
    visit(row - 1, col); visit(row + 1, col); visit(row, col - 1); visit(row, col + 1);
  }
  Room room{shaped, {}};
  for (int cell = 0; cell < solver::kCells; ++cell) {
    if (board(solver::RowOf(cell), solver::ColOf(cell)) == ccFloor) room.inside_cells.push_back(cell);
  }
  return room;
}

}  // namespace qs::levelgen
