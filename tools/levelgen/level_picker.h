// Choosing the shipped set from the generated candidates: distinct levels whose
// difficulty climbs smoothly, the hardest last.
#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/generated_level.h"

namespace qs::levelgen {

struct PickRules {
  int count = 100;
  int last_min_boxes = 6;
  int last_min_pushes = 60;
  int top_group = 20;  // the hardest group, taken from the top of the ranking
};

// Returns `count` levels in play order, or fewer when there are not enough
// distinct candidates; `log` gets a line about any rule that could not be met.
std::vector<GeneratedLevel> PickLevelSet(std::vector<GeneratedLevel> candidates,
                                         const PickRules& rules, std::string& log);

}  // namespace qs::levelgen
