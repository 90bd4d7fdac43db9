// LURD reading, checking and keys.
#include "game/lurd.h"

#include <cctype>

#include "base/input.h"
#include "game/moves.h"

namespace qs {

// Only space, tab, CR and LF are skipped. Any other character outside the eight letters rejects
// the whole text, digits included. For example, "lu R\nD" gives "luRD" and "l2u" gives nothing.
std::optional<std::string> ReadLurd(std::string_view text) {
  std::string moves;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    switch (c) {
      case 'l': case 'u': case 'r': case 'd': case 'L': case 'U': case 'R': case 'D':
        moves += c;
        break;
      default:
        return std::nullopt;
    }
  }
  // Text that is empty or holds only blanks gives nothing, not an empty solution.
  if (moves.empty()) return std::nullopt;
  return moves;
}

// The four tests are independent, and only a change of exactly one cell along one axis sets a
// letter. Zero, diagonal or longer changes stay 0, and `push` upper-cases only a letter that was
// found. For example, (0, 1, true) gives 'R'.
char LurdLetter(int row_delta, int col_delta, bool push) {
  char letter = 0;
  if (row_delta == -1 && col_delta == 0) letter = 'u';
  if (row_delta == 1 && col_delta == 0) letter = 'd';
  if (row_delta == 0 && col_delta == -1) letter = 'l';
  if (row_delta == 0 && col_delta == 1) letter = 'r';
  if (letter != 0 && push) letter = static_cast<char>(std::toupper(letter));
  return letter;
}

namespace {

// Both deltas are reset first, so an unknown letter leaves (0, 0). Case is folded through unsigned
// char, so 'U' and 'u' give the same delta.
bool Delta(char letter, int& row_delta, int& col_delta) {
  row_delta = col_delta = 0;
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'u': row_delta = -1; return true;
    case 'd': row_delta = 1; return true;
    case 'l': col_delta = -1; return true;
    case 'r': col_delta = 1; return true;
    default: return false;
  }
}

}  // namespace

// The key comes from matching deltas against the direction table in moves.cpp, not from a fixed
// letter-to-key map. For example, 'u' is (-1, 0), which in that table is the row of vkRight.
int ArrowForLurd(char letter) {
  int dr = 0, dc = 0;
  if (!Delta(letter, dr, dc)) return 0;
  for (int key : {vkLeft, vkUp, vkRight, vkDown}) {
    const StepDirection* d = DirectionForKey(key);
    if (d != nullptr && d->row_delta == dr && d->col_delta == dc) return key;
  }
  return 0;
}

LurdCheck CheckLurd(const BoardMatrix& level, const std::string& lurd) {
  // The check plays on a copy, so the caller's board is left untouched.
  BoardMatrix board = level;
  int row = 0, col = 0;
  for (int r = 1; r <= kBoardSize; ++r) {
    for (int c = 1; c <= kBoardSize; ++c) {
      // The worker's cell becomes floor or place, so the worker never blocks its own path. With
      // several workers on the board, the last one found in the scan is used.
      if (board(r, c) == ccWorker) { row = r; col = c; board(r, c) = ccFloor; }
      if (board(r, c) == ccWorkerOnPlace) { row = r; col = c; board(r, c) = ccPlace; }
    }
  }
  LurdCheck check;
  // Rows start at 1, so a row still 0 means no worker was found.
  if (row == 0) {
    check.problem = "the board has no worker";
    return check;
  }
  for (size_t i = 0; i < lurd.size(); ++i) {
    int dr = 0, dc = 0;
    Delta(lurd[i], dr, dc);
    const bool push = std::isupper(static_cast<unsigned char>(lurd[i])) != 0;
    // Moves are numbered from 1: the third move 'R' is named "Move 3 (R)".
    const std::string move = "Move " + std::to_string(i + 1) + " (" + lurd[i] + ")";
    // Cells off the board read as walls, so a step off the edge is reported as walking into a
    // wall.
    const int32_t next = board.CellOrWall(row + dr, col + dc);
    if (!push) {
      // A lower-case step into a box fails instead of pushing it.
      if (!IsFreeCell(next)) {
        check.problem = move + " can't be made: the worker would walk into " +
                        (IsBoxCell(next) ? "a box (a push is written in capitals)" : "a wall");
        return check;
      }
    } else {
      const int32_t beyond = board.CellOrWall(row + 2 * dr, col + 2 * dc);
      if (!IsBoxCell(next)) {
        check.problem = move + " can't be made: there is no box to push";
        return check;
      }
      if (!IsFreeCell(beyond)) {
        check.problem = move + " can't be made: the box would be pushed into " +
                        (IsBoxCell(beyond) ? "another box" : "a wall");
        return check;
      }
      // The box is written to its new cell before the old cell is cleared. A goal under either
      // cell survives as ccBoxOnPlace or ccPlace.
      board(row + 2 * dr, col + 2 * dc) = beyond == ccPlace ? ccBoxOnPlace : ccBox;
      board(row + dr, col + dc) = next == ccBoxOnPlace ? ccPlace : ccFloor;
    }
    row += dr;
    col += dc;
    // On a failure, `playable` keeps the count of moves made before it, so `problem` is about move
    // `playable + 1`.
    check.playable = i + 1;
  }
  // Solved needs every move made and no empty place left. A board with no places counts as solved.
  check.solved = true;
  for (int k = 1; k <= kCellCount; ++k) {
    if (board.Cell(k) == ccPlace) check.solved = false;
  }
  return check;
}

}  // namespace qs
