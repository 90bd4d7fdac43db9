// Replays the walks and pushes of a LURD string, following one box.
#include "assist/hint_pushes.h"

namespace qs::assist {

// The worker is found by a scan and taken off the copy, so walks and pushes test only walls, boxes
// and places. If several worker codes are present, the last in reading order is used.
std::vector<HintPush> FirstBoxRun(const BoardMatrix& board, const std::string& lurd) {
  BoardMatrix cells = board;
  int row = 0, col = 0;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      if (cells(r, c) == ccWorker || cells(r, c) == ccWorkerOnPlace) {
        row = r;
        col = c;
        cells(r, c) = cells(r, c) == ccWorker ? ccFloor : ccPlace;
      }
    }
  }
  std::vector<HintPush> run;
  if (row == 0) return run;
  int box_row = 0, box_col = 0;  // where the followed box stands now
  for (char letter : lurd) {
    // OR with 0x20 turns an ASCII capital into a small letter. A small letter is a walk and a
    // capital is a push. Any other letter empties the run.
    const char lower = static_cast<char>(letter | 0x20);
    const int dr = lower == 'u' ? -1 : lower == 'd' ? 1 : 0;
    const int dc = lower == 'l' ? -1 : lower == 'r' ? 1 : 0;
    if (dr == 0 && dc == 0) return {};
    const int next_row = row + dr, next_col = col + dc;
    if (letter == lower) {
      if (!IsFreeCell(cells.CellOrWall(next_row, next_col))) return {};
    } else {
      // A push needs a box ahead and a free cell beyond it. Any step that does not fit the board
      // empties the whole run.
      if (!IsBoxCell(cells.CellOrWall(next_row, next_col)) ||
          !IsFreeCell(cells.CellOrWall(next_row + dr, next_col + dc))) {
        return {};
      }
      // Here box_row and box_col follow the first box pushed. After a push "R" from (5, 4), the
      // box stands at (5, 6). The run ends at the first push of any other box.
      if (!run.empty() && (next_row != box_row || next_col != box_col)) break;
      run.push_back({next_row, next_col, dr, dc});
      int32_t& from = cells(next_row, next_col);
      int32_t& to = cells(next_row + dr, next_col + dc);
      // A place stays under a box that leaves it, and a box arriving on a place becomes a box on a
      // place.
      from = from == ccBox ? ccFloor : ccPlace;
      to = to == ccPlace ? ccBoxOnPlace : ccBox;
      box_row = next_row + dr;
      box_col = next_col + dc;
    }
    row = next_row;
    col = next_col;
  }
  return run;
}

}  // namespace qs::assist
