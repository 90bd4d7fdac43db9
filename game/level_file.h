// Level lines: the scrambled 100-character board text of the level set, the
// editor's base board and the player's saved maps. Reader and the one writing rule.
#pragma once

#include <string>

#include "base/file_io.h"
#include "game/cell_codes.h"

namespace qs {

// Each cell code c at position k (1..100) is stored as the byte c + ScrambleBase + k.
// Bytes a writer can produce run from ScrambleBase + 1 to ScrambleBase + 106, none of
// which may be 13 (line end) or 26 (end-of-file mark) or leave 0..255.
constexpr int ScrambleBase = 40;
static_assert(ScrambleBase + 1 > 26 && ScrambleBase + 106 <= 255,
              "scrambled bytes must avoid 13 and 26 and fit in a byte");

constexpr int kLevelLineBuffer = 120;  // characters kept of a line; the rest is skipped

// Reads line `line_number` (counting from 1) of the level file at `path` into `matrix`.
// On any failure `matrix` is left exactly as it was and the result names the reason:
// a missing or unreadable file, a line number below 1, or a line shorter than 100
// characters. A number past the last line yields the last non-empty line.
FileResult LoadMatrix(const std::string& path, int line_number, BoardMatrix& matrix);

// Same rules on text already in memory (the file's bytes).
FileResult DecodeLevelText(const std::string& bytes, int line_number, BoardMatrix& matrix);

enum class LineEnd { CrLf, None };

// The writing rule: the 100 cells in reading order, each as code + ScrambleBase + k,
// then the line end the file needs (CR LF for level-set files, nothing for a user map).
std::string EncodeLevelLine(const BoardMatrix& codes, LineEnd end);

// The codes a writer starting from a built board puts down: the worker's cell is
// marked 6 when it holds a place, 2 otherwise.
BoardMatrix WithWorkerMarked(const BoardMatrix& board, int worker_row, int worker_col);

}  // namespace qs
