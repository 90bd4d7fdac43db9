// User maps: one board in a file of exactly 100 scrambled bytes with no line end,
// the ".qst" naming rule, and reading a map with the checks that keep a bad file
// from replacing a good board.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "game/level_file.h"

namespace qs::editor {

// The path a map chosen as `chosen` is saved under: as chosen when it contains
// ".qst" anywhere (case-sensitive, the folders included), otherwise with ".qst" added.
std::string MapFileNameFor(const std::string& chosen);

// The 100 bytes of a user map for a board and the worker's cell.
std::string EncodeUserMap(const BoardMatrix& board, int worker_row, int worker_col);

// Writes the map through a temporary file, so a failed save leaves any old file whole.
FileResult SaveUserMap(const std::string& path, const BoardMatrix& board, int worker_row, int worker_col);

// The largest file read as a map: a level set of 10,000 levels.
inline constexpr uint64_t kMaxBoardFileBytes = 1024 * 1024;

// Reads line 1 of any file as a board, as the game's level reader does, and checks
// that it can be built: every cell a known code, at most ten boxes and, when
// `need_worker`, a worker. A file over kMaxBoardFileBytes is refused unread. On
// failure `board` is unchanged and the result says why and names the file.
FileResult ReadBoardFile(const std::string& path, BoardMatrix& board, bool need_worker = true);

}  // namespace qs::editor
