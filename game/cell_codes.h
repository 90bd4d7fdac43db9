// The seven cell codes of a board and the board grid itself.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace qs {

enum CellCode : int32_t {
  ccFloor = 0,          // empty floor, also empty space outside the walls
  ccWall = 1,
  ccWorker = 2,         // worker's start on floor: level text only
  ccPlace = 3,          // empty place a box must be brought to
  ccBox = 4,
  ccBoxOnPlace = 5,
  ccWorkerOnPlace = 6,  // worker's start on a place: level text only
};

constexpr int kBoardSize = 10;
constexpr int kCellCount = kBoardSize * kBoardSize;

inline bool IsFreeCell(int32_t code) { return code == ccFloor || code == ccPlace; }
inline bool IsBoxCell(int32_t code) { return code == ccBox || code == ccBoxOnPlace; }
inline bool IsPlaceCode(int32_t code) {
  return code == ccPlace || code == ccBoxOnPlace || code == ccWorkerOnPlace;
}

// The 10 x 10 board, indexed Matrix(row, col) with both running 1..10, stored row by row.
class BoardMatrix {
 public:
  static bool Inside(int row, int col) {
    return row >= 1 && row <= kBoardSize && col >= 1 && col <= kBoardSize;
  }

  int32_t& operator()(int row, int col) {
    Check(row, col);
    return cells_[Index(row, col)];
  }
  int32_t operator()(int row, int col) const {
    Check(row, col);
    return cells_[Index(row, col)];
  }

  // A cell outside the board is a fault in the caller, in every build.
  static void Check(int row, int col) {
    if (!Inside(row, col)) [[unlikely]]
      throw std::out_of_range("board cell (" + std::to_string(row) + ", " + std::to_string(col) + ") is outside the board");
  }

  // The code at a cell; anything outside the board reads as a wall, so no rule
  // ever looks past the edge of the grid.
  int32_t CellOrWall(int row, int col) const {
    return Inside(row, col) ? cells_[Index(row, col)] : ccWall;
  }

  // Cell number k (1..100) in reading order.
  int32_t& Cell(int k) { return cells_[k - 1]; }
  int32_t Cell(int k) const { return cells_[k - 1]; }

  bool operator==(const BoardMatrix&) const = default;

 private:
  static int Index(int row, int col) { return (row - 1) * kBoardSize + (col - 1); }
  std::array<int32_t, kCellCount> cells_{};
};

}  // namespace qs
