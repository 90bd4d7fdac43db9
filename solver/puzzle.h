// The solver's view of a board: walls, places, boxes and the worker on cells
// numbered 0..99 in reading order, with the four step directions.
#pragma once

#include <array>
#include <string>

#include "game/cell_codes.h"
#include "solver/cell_set.h"

namespace qs::solver {

constexpr int kCells = kCellCount;
constexpr int kNoCell = -1;

// u/d/l/r: row - 1, row + 1, column - 1, column + 1. Opposite directions differ in bit 0.
enum Direction : int { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };
constexpr int kDirections = 4;
constexpr int Opposite(int dir) { return dir ^ 1; }
constexpr char kWalkLetters[kDirections] = {'u', 'd', 'l', 'r'};
constexpr char kPushLetters[kDirections] = {'U', 'D', 'L', 'R'};

constexpr int CellOf(int row, int col) { return (row - 1) * kBoardSize + (col - 1); }
constexpr int RowOf(int cell) { return cell / kBoardSize + 1; }
constexpr int ColOf(int cell) { return cell % kBoardSize + 1; }

// The neighbour of a cell one step in a direction, or kNoCell past the board's edge.
constexpr int Step(int cell, int dir) {
  if (cell < 0) return kNoCell;
  const int row = cell / kBoardSize, col = cell % kBoardSize;
  switch (dir) {
    case kUp: return row > 0 ? cell - kBoardSize : kNoCell;
    case kDown: return row < kBoardSize - 1 ? cell + kBoardSize : kNoCell;
    case kLeft: return col > 0 ? cell - 1 : kNoCell;
    default: return col < kBoardSize - 1 ? cell + 1 : kNoCell;
  }
}

struct Puzzle {
  std::array<bool, kCells> wall{};  // walls and any code the rules treat as blocking
  CellSet places;
  CellSet boxes;
  int worker = kNoCell;

  // A cell the worker or a box may occupy (ignoring boxes): on the board and not a wall.
  bool Open(int cell) const { return cell != kNoCell && !wall[cell]; }
  bool Solved() const { return boxes.Contains(places); }

  // Builds the puzzle from level codes. Fails (with a reason) unless the board
  // holds exactly one worker cell; codes outside 0..6 count as walls.
  static bool FromBoard(const BoardMatrix& board, Puzzle& out, std::string* reason);

  // The board as level codes, worker marked with 2 or 6.
  BoardMatrix ToBoard() const;
};

}  // namespace qs::solver
