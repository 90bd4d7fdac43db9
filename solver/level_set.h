// Reading a whole level-set file (level lines, CR LF) for the tools, with messages
// that name the file, the line and the reason.
#pragma once

#include <string>
#include <vector>

#include "game/cell_codes.h"

namespace qs::solver {

struct LevelSetError {
  std::string message;  // "FILE:LINE: reason" or "FILE: reason"; empty on success
  bool ok() const { return message.empty(); }
};

// How the lines of a level-set file end, as the game's reader splits them.
struct LevelSetLines {
  int crlf = 0;           // lines ending in CR LF
  int other = 0;          // lines ending in a bare CR, or at the end of the file
  int first_bare_lf = 0;  // first line holding a line feed with no CR before it (0: none)
  int Total() const { return crlf + other; }
};

// Reads every level line of the file in one pass. Each line must hold at least 100
// characters that decode to codes 0..6; an empty last line (after the final line end)
// is allowed. `lines`, when given, receives how the lines end.
LevelSetError ReadLevelSet(const std::string& path, std::vector<BoardMatrix>& levels,
                           LevelSetLines* lines = nullptr);

// The level lines of a set, each ending in CR LF.
std::string EncodeLevelSet(const std::vector<BoardMatrix>& levels);

}  // namespace qs::solver
