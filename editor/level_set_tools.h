// The two maintenance tools of the level set: appending a board as a new last level,
// and writing the set transposed (each level mirrored about its main diagonal).
// The hidden buttons of the main window and the level tool use the same code.
#pragma once

#include <string>

#include "game/game_state.h"
#include "game/level_file.h"

namespace qs::editor {

// Adds one CR LF level line for `codes` (the worker already marked 2 or 6) at the end
// of the existing level file, before an end-of-file mark (byte 26) when it has one,
// since the reader stops there. An unterminated last line is ended first, so the new
// board never runs into the last level. The file is replaced whole or not at all.
FileResult AppendLevelLine(const std::string& level_file, const BoardMatrix& codes);

// Cell (row i, column j) of the result is cell (row j, column i) of `board`.
BoardMatrix Transposed(const BoardMatrix& board);

// Reads levels 1..100 of `in_file` as the game reads them and writes them transposed,
// codes as read, to `out_file` as CR LF lines; a set of fewer lines repeats its last
// level for the rest. A file with a bare line feed (LF line ends) is refused, since
// the game would read it as one line. Nothing is written when a level can't be read;
// `out_file` is replaced whole or not at all. `last_board` receives the last level read.
FileResult TransposeLevelSet(const std::string& in_file, const std::string& out_file, BoardMatrix* last_board = nullptr);

}  // namespace qs::editor
