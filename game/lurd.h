// Solutions as LURD text, the way box-pushing programs trade them: l u r d for the
// worker's steps, L U R D for pushes, by the board's rows and columns (u toward row 1,
// l toward column 1). Reading, checking a solution on a board, and the arrow keys
// that play it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/cell_codes.h"

namespace qs {

// The text without blanks and line ends, when every other character is one of
// "lurdLURD"; nothing when it is not a LURD string.
std::optional<std::string> ReadLurd(std::string_view text);

// The letter of a step by (row, column) change, upper case for a push; 0 for no step.
char LurdLetter(int row_delta, int col_delta, bool push);

// The arrow key that steps the way `letter` goes; 0 for any other character.
int ArrowForLurd(char letter);

struct LurdCheck {
  size_t playable = 0;  // moves that can be made from the start, in order
  std::string problem;  // why move `playable + 1` can't be made; empty when all can
  bool solved = false;  // every move made, and every place then holds a box
};

// Plays `lurd` on the level codes `level` (worker marked 2 or 6) without showing it:
// each step must walk onto free floor (lower case) or push a box onto free floor
// (upper case).
LurdCheck CheckLurd(const BoardMatrix& level, const std::string& lurd);

}  // namespace qs
