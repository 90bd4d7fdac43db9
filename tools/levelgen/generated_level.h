// One generated level with the figures the generator ranks it by.
#pragma once

#include <cstdint>
#include <string>

#include "game/cell_codes.h"

namespace qs::levelgen {

struct GeneratedLevel {
  BoardMatrix board;       // level codes, worker marked
  int boxes = 0;
  int pushes = 0;          // optimal
  int moves = 0;           // fewest moves among the optimal-push solutions
  int box_lines = 0;
  uint64_t effort = 0;     // positions the forward solver expanded
  double score = 0;        // difficulty: higher is harder
  std::string lurd;
  std::string key;         // canonical key up to rotations, mirrors and shifts
};

}  // namespace qs::levelgen
