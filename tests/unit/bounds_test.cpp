// The board and the one-based lists refuse an index outside them in every build, the
// optimised one included: a wrong index is an exception, never a stray read or write.
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/one_based_array.h"
#include "game/cell_codes.h"

namespace qs {
namespace {

TEST(Bounds, OneBasedArraysRefuseIndicesOutsideOneToCapacity) {
  OneBasedArray<int, 10> list;
  const OneBasedArray<int, 10>& shown = list;
  for (int index : {1, 10}) {
    EXPECT_NO_THROW(list[index] = index) << index;
    EXPECT_EQ(shown[index], index);
  }
  for (int index : {0, -1, 11}) {
    EXPECT_THROW(list[index] = 1, std::out_of_range) << index;
    EXPECT_THROW((void)shown[index], std::out_of_range) << index;
  }
}

TEST(Bounds, TheBoardRefusesCellsOutsideItButReadsTheEdgeAsWall) {
  BoardMatrix board;
  const BoardMatrix& shown = board;
  EXPECT_NO_THROW(board(1, 1) = ccBox);
  EXPECT_NO_THROW(board(kBoardSize, kBoardSize) = ccPlace);
  struct Cell { int row, col; };
  for (Cell c : {Cell{0, 1}, Cell{1, 0}, Cell{kBoardSize + 1, 1}, Cell{1, kBoardSize + 1}}) {
    EXPECT_THROW(board(c.row, c.col) = 1, std::out_of_range) << c.row << "," << c.col;
    EXPECT_THROW((void)shown(c.row, c.col), std::out_of_range) << c.row << "," << c.col;
    EXPECT_EQ(shown.CellOrWall(c.row, c.col), ccWall);
  }
}

}  // namespace
}  // namespace qs
