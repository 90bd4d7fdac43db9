// Choosing the shipped set from the generated candidates: distinct levels whose
// difficulty score and box count both climb smoothly, a short first lesson first
// and the hardest level last.
#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/generated_level.h"

namespace qs::levelgen {

struct PickRules {
  int count = 100;
  int first_boxes = 1;        // the first lesson: this many boxes ...
  int first_min_pushes = 3;   // ... and an optimum in this range of pushes
  int first_max_pushes = 5;
  int last_min_boxes = 6;
  int last_min_pushes = 60;
  int top_group = 20;         // the hardest group aims at the top of the ranking
  int max_box_step = 1;       // most boxes added from one level to the next
  // Weight of a squared box-count miss against a squared score miss: the box count
  // aims to climb evenly from the first level's to the last level's, reached where
  // the hardest group starts.
  double box_weight = 40.0;
};

// Returns `count` levels in play order, or fewer when there are not enough
// distinct candidates; `log` gets a line about any rule that could not be met.
std::vector<GeneratedLevel> PickLevelSet(std::vector<GeneratedLevel> candidates,
                                         const PickRules& rules, std::string& log);

}  // namespace qs::levelgen
