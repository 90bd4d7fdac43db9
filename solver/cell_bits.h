// Cell sets as one 128-bit word for whole-board flood fills and shifts: bit k is cell k.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "solver/cell_set.h"
#include "solver/puzzle.h"

namespace qs::solver {

using Bits = unsigned __int128;

inline Bits ToBits(const CellSet& set) { return (Bits(set.hi) << 64) | set.lo; }
inline CellSet ToCellSet(Bits bits) { return {static_cast<uint64_t>(bits), static_cast<uint64_t>(bits >> 64)}; }

// Cells a board row wide (kBoardSize columns), with the first or last column masked,
// so that a sideways shift never wraps onto the next row.
struct ColumnMasks {
  Bits not_first = 0, not_last = 0, board = 0;
  constexpr ColumnMasks() {
    for (int cell = 0; cell < kCells; ++cell) {
      board |= Bits(1) << cell;
      if (cell % kBoardSize != 0) not_first |= Bits(1) << cell;
      if (cell % kBoardSize != kBoardSize - 1) not_last |= Bits(1) << cell;
    }
  }
};
inline constexpr ColumnMasks kColumnMasks;

// Every cell of `cells` moved one step in `dir` (cells that would leave the board drop out).
inline Bits Shift(Bits cells, int dir) {
  switch (dir) {
    case kUp: return cells >> kBoardSize;
    case kDown: return (cells << kBoardSize) & kColumnMasks.board;
    case kLeft: return (cells & kColumnMasks.not_first) >> 1;
    default: return (cells & kColumnMasks.not_last) << 1;
  }
}

// The cells one step from any cell of `cells`.
inline Bits Neighbours(Bits cells) {
  return Shift(cells, kUp) | Shift(cells, kDown) | Shift(cells, kLeft) | Shift(cells, kRight);
}

// Everything reachable from `seeds` through `free` cells (the seeds themselves included).
inline Bits Flood(Bits seeds, Bits free) {
  Bits seen = seeds, layer = seeds;
  while (layer) {
    layer = Neighbours(layer) & free & ~seen;
    seen |= layer;
  }
  return seen;
}

// True when the free neighbours of `cell` (free: bit set in `free`) are all joined to
// one another through free cells around it, corners included: taking `cell` out of a
// free area then splits it nowhere. False may also mean they are joined farther off.
inline bool JoinedAround(Bits free, int cell) {
  auto is_free = [&](int c) { return c != kNoCell && ((free >> c) & 1) != 0; };
  // The ring around the cell, clockwise from above: side, corner, side, corner...
  const int up = Step(cell, kUp), down = Step(cell, kDown);
  const int ring[8] = {up,   Step(up, kRight),   Step(cell, kRight), Step(down, kRight),
                       down, Step(down, kLeft),  Step(cell, kLeft),  Step(up, kLeft)};
  int sides = 0, joins = 0;
  for (int k = 0; k < 8; k += 2) {
    const bool side = is_free(ring[k]);
    sides += side;
    joins += side && is_free(ring[k + 1]) && is_free(ring[(k + 2) & 7]);
  }
  // Each join links two neighbouring sides; four joins close a ring of four sides.
  return sides - std::min(joins, 3) <= 1;
}

inline int LowestCell(Bits cells) {
  const auto lo = static_cast<uint64_t>(cells);
  return lo ? std::countr_zero(lo) : 64 + std::countr_zero(static_cast<uint64_t>(cells >> 64));
}

// Open cells of the puzzle: not walls.
inline Bits OpenBits(const Puzzle& puzzle) {
  Bits open = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    if (!puzzle.wall[cell]) open |= Bits(1) << cell;
  }
  return open;
}

}  // namespace qs::solver
