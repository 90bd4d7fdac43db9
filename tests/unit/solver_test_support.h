// Helpers shared by the solver, XSB and shipped-level tests: boards from XSB text
// and a plain replay of a LURD string under the game's move rules.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cell_codes.h"
#include "solver/xsb.h"

namespace qs::testing {

inline BoardMatrix BoardFromXsb(const std::string& text) {
  std::vector<solver::XsbLevel> levels;
  const solver::XsbError error = solver::ParseXsb(text, levels);
  EXPECT_TRUE(error.ok()) << error.reason;
  return levels.empty() ? BoardMatrix{} : levels.front().board;
}

struct Replay {
  bool legal = false;   // every letter was an allowed walk or push of the right kind
  bool solved = false;  // no empty place left at the end
  int moves = 0;
  int pushes = 0;
};

// The move rules: a step into floor or a place walks; a step into a box whose next
// cell is floor or a place pushes it. Lower case must walk, upper case must push.
inline Replay ReplayLurd(BoardMatrix board, const std::string& lurd) {
  Replay replay;
  int worker_row = 0, worker_col = 0;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      if (board(r, c) == ccWorker || board(r, c) == ccWorkerOnPlace) {
        worker_row = r;
        worker_col = c;
        board(r, c) = board(r, c) == ccWorker ? ccFloor : ccPlace;
      }
    }
  }
  for (char letter : lurd) {
    const char lower = static_cast<char>(letter | 0x20);
    const int dr = lower == 'u' ? -1 : lower == 'd' ? 1 : 0;
    const int dc = lower == 'l' ? -1 : lower == 'r' ? 1 : 0;
    if (dr == 0 && dc == 0) return replay;
    const bool push = letter != lower;
    const int32_t next = board.CellOrWall(worker_row + dr, worker_col + dc);
    if (!push && IsFreeCell(next)) {
      worker_row += dr;
      worker_col += dc;
    } else if (push && IsBoxCell(next) &&
               IsFreeCell(board.CellOrWall(worker_row + 2 * dr, worker_col + 2 * dc))) {
      int32_t& from = board(worker_row + dr, worker_col + dc);
      int32_t& to = board(worker_row + 2 * dr, worker_col + 2 * dc);
      from = from == ccBox ? ccFloor : ccPlace;
      to = to == ccPlace ? ccBoxOnPlace : ccBox;
      worker_row += dr;
      worker_col += dc;
      ++replay.pushes;
    } else {
      return replay;
    }
    ++replay.moves;
  }
  replay.legal = true;
  replay.solved = true;
  for (int k = 1; k <= kCellCount; ++k) replay.solved &= board.Cell(k) != ccPlace;
  return replay;
}

}  // namespace qs::testing
