// XSB text of one board, both ways.
#include "assist/board_text.h"

#include <algorithm>
#include <vector>

#include "game/game_state.h"
#include "solver/xsb.h"

namespace qs::assist {

std::string BoardAsXsb(const BoardMatrix& level, const std::string& title, const std::string& author) {
  // Rows and columns that hold nothing are left out, so the level stands at the top left.
  int top = kBoardSize, left = kBoardSize;
  // Here top and left become the smallest row and column that hold any non-floor code. On an
  // all-floor board both stay kBoardSize, and only the bottom-right cell is copied.
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      if (level(r, c) != ccFloor) {
        top = std::min(top, r);
        left = std::min(left, c);
      }
    }
  }
  // The copy moves the level up and left. If the first non-floor cells are at row 3 and column 2,
  // then level(3, 2) lands at (1, 1). Cells past the shifted range keep BoardMatrix's default.
  BoardMatrix shifted;
  for (int r = top; r <= kBoardSize; ++r) {
    for (int c = left; c <= kBoardSize; ++c) shifted(r - top + 1, c - left + 1) = level(r, c);
  }
  // The title and author lines come after the rows, and each is added only when it is given.
  std::string text = solver::FormatXsb(shifted);
  if (!title.empty()) text += "Title: " + title + "\n";
  if (!author.empty()) text += "Author: " + author + "\n";
  return text;
}

EditorPaste EditorBoardFromXsb(const std::string& text) {
  EditorPaste paste;
  std::vector<solver::XsbLevel> levels;
  // The message names a line only when the parser gives a positive line number.
  if (const solver::XsbError error = solver::ParseXsb(text, levels); !error.ok()) {
    paste.message = "This is not a board the editor can take: " +
                    (error.line > 0 ? "line " + std::to_string(error.line) + ": " : std::string()) + error.reason +
                    ". Expected XSB rows of at most 10 x 10: # wall, @ worker, $ box, . place, * box on a place, "
                    "+ worker on a place.";
    return paste;
  }
  // Only the first level of the text is used, and any others are ignored.
  const BoardMatrix& read = levels.front().board;
  // Height and width are the furthest row and column that hold a non-floor code, counted from 1.
  int workers = 0, boxes = 0, height = 0, width = 0;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      const int32_t code = read(r, c);
      workers += (code == ccWorker || code == ccWorkerOnPlace) ? 1 : 0;
      boxes += IsBoxCell(code) ? 1 : 0;
      if (code != ccFloor) {
        height = std::max(height, r);
        width = std::max(width, c);
      }
    }
  }
  // Boxes are checked before workers, so a board that breaks both rules reports its boxes.
  if (boxes > kMaxBoxes) {
    paste.message = "This board has " + std::to_string(boxes) + " boxes; a board holds at most 10.";
    return paste;
  }
  if (workers != 1) {
    paste.message = "This board has " + std::to_string(workers) + " workers; it needs exactly one.";
    return paste;
  }
  // The level is centred, with any odd spare row or column going to the bottom or right. With
  // kBoardSize 10, a 6 x 7 level gets top 2 and left 1, so it fills rows 3..8 and columns 2..8.
  const int top = (kBoardSize - height) / 2, left = (kBoardSize - width) / 2;
  for (int r = 1; r <= height; ++r) {
    for (int c = 1; c <= width; ++c) paste.board(r + top, c + left) = read(r, c);
  }
  return paste;
}

}  // namespace qs::assist
