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

// Reads every level line of the file. Each line must hold at least 100 characters
// that decode to codes 0..6; an empty last line (after the final line end) is allowed.
LevelSetError ReadLevelSet(const std::string& path, std::vector<BoardMatrix>& levels);

// The level lines of a set, each ending in CR LF.
std::string EncodeLevelSet(const std::vector<BoardMatrix>& levels);

}  // namespace qs::solver
