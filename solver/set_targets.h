// The targets a level set of 100 levels is held to: a steep ramp of pushes by blocks
// of ten, a first lesson, a long last level, slack from level 11 on, no box that never
// moves, no sudden drop, no board twice, and many boxes at the end.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "solver/level_figures.h"

namespace qs::solver {

inline constexpr int kBlockSize = 10;
// The least mean optimal pushes of levels 1-10, 11-20, ... 91-100.
inline constexpr std::array<int, 10> kBlockMeanPushes = {4, 10, 17, 25, 33, 42, 52, 63, 76, 95};

struct TargetFailure {
  std::string rule;    // a short name: "block-pushes", "first-lesson", ...
  std::string detail;  // what fails, naming the level or block
};

// Checks the figures of levels 1..N (index 0 is level 1). A rule about levels the list
// does not reach (a block not complete, level 100) is not checked.
std::vector<TargetFailure> CheckSetTargets(const std::vector<LevelFigures>& levels);

}  // namespace qs::solver
