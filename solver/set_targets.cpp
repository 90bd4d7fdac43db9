// The level-set targets, each rule on the list of level figures.
#include "solver/set_targets.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace qs::solver {
namespace {

constexpr int kLastLevel = 100;
constexpr int kLastLevelPushes = 100;
constexpr int kLastLevelBoxes = 8;
constexpr int kSlackFrom = 11;
constexpr int kLeastSlack = 2;
constexpr int kFinalBlockSlack = 25;  // mean slack of levels 91-100
constexpr int kLateBoxesFrom = 81;
constexpr double kLateBoxes = 7.0;    // mean boxes of levels 81-100
constexpr int kDropWindow = 5;
// Median pushes of the five levels before one; a level under 0.75 of it is reported.
constexpr double kDropShare = 0.75;   // of the median pushes of the five levels before

std::string Level(int level) { return "level " + std::to_string(level); }

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

// Level numbers run from 1 and `at` maps them to vector slots. Each rule adds its failures in
// turn, each with a rule name and a message, so the output is grouped by rule.
std::vector<TargetFailure> CheckSetTargets(const std::vector<LevelFigures>& levels) {
  std::vector<TargetFailure> out;
  const int count = static_cast<int>(levels.size());
  const auto at = [&](int level) -> const LevelFigures& { return levels[level - 1]; };
  // Mean of `figure` over the levels from..to, both ends included; 91..100 divides by 10.
  const auto mean = [&](int from, int to, auto figure) {
    double sum = 0;
    for (int level = from; level <= to; ++level) sum += figure(at(level));
    return sum / (to - from + 1);
  };

  for (int level = 1; level <= count; ++level) {
    if (!at(level).solved) out.push_back({"solvable", Level(level) + " has no solution found"});
  }
  // Blocks of kBlockSize levels starting at level 1, one per entry of kBlockMeanPushes. A block
  // that would run past the last level ends the checks, so a partial block is never judged.
  for (int block = 0; block < static_cast<int>(kBlockMeanPushes.size()); ++block) {
    const int from = block * kBlockSize + 1, to = from + kBlockSize - 1;
    if (to > count) break;
    const double m = mean(from, to, [](const LevelFigures& f) { return f.pushes; });
    if (m < kBlockMeanPushes[block]) {
      out.push_back({"block-pushes", "levels " + std::to_string(from) + "-" + std::to_string(to) + " average " +
                                         Fixed(m) + " pushes, at least " + std::to_string(kBlockMeanPushes[block]) +
                                         " wanted"});
    }
  }
  if (count >= 1) {
    const LevelFigures& first = at(1);
    if (first.boxes != 1 || first.pushes < 3 || first.pushes > 6 || first.untouched_floor != 0) {
      out.push_back({"first-lesson", "level 1 has " + std::to_string(first.boxes) + " box(es), " +
                                         std::to_string(first.pushes) + " pushes and " +
                                         std::to_string(first.untouched_floor) +
                                         " untouched floor cells; one box, 3-6 pushes and none untouched wanted"});
    }
  }
  // These three rules apply only once level 100 exists. The messages write 100, 8, 25 and 7 as
  // text, so they must change along with the constants.
  if (count >= kLastLevel) {
    const LevelFigures& last = at(kLastLevel);
    if (last.pushes < kLastLevelPushes || last.boxes < kLastLevelBoxes) {
      out.push_back({"last-level", "level 100 has " + std::to_string(last.pushes) + " pushes and " +
                                       std::to_string(last.boxes) + " boxes; at least 100 pushes and 8 boxes wanted"});
    }
    const double slack = mean(91, 100, [](const LevelFigures& f) { return f.slack; });
    if (slack < kFinalBlockSlack) {
      out.push_back({"final-slack", "levels 91-100 average slack " + Fixed(slack) + ", at least 25 wanted"});
    }
    const double boxes = mean(kLateBoxesFrom, 100, [](const LevelFigures& f) { return f.boxes; });
    if (boxes < kLateBoxes) {
      out.push_back({"late-boxes", "levels 81-100 average " + Fixed(boxes) + " boxes, at least 7 wanted"});
    }
  }
  // Levels before kSlackFrom have no slack rule.
  for (int level = kSlackFrom; level <= count; ++level) {
    if (at(level).slack < kLeastSlack) {
      out.push_back({"slack", Level(level) + " has slack " + std::to_string(at(level).slack) + ", at least 2 wanted"});
    }
  }
  for (int level = 1; level <= count; ++level) {
    // An unsolved level is already reported under "solvable", so only solved levels are checked
    // for boxes that never move.
    if (at(level).solved && at(level).idle_boxes > 0) {
      out.push_back({"idle-box", Level(level) + " has " + std::to_string(at(level).idle_boxes) +
                                     " box(es) the solution never moves"});
    }
  }
  for (int level = kDropWindow + 1; level <= count; ++level) {
    std::vector<int> before;
    for (int k = level - kDropWindow; k < level; ++k) before.push_back(at(k).pushes);
    // nth_element puts the third smallest of the five at index 2, the median. For example, 10, 40,
    // 20, 30 and 50 give 30, so a level needing 22 pushes fails, being under 22.5.
    std::nth_element(before.begin(), before.begin() + kDropWindow / 2, before.end());
    const int median = before[kDropWindow / 2];
    if (at(level).pushes < kDropShare * median) {
      out.push_back({"push-drop", Level(level) + " needs " + std::to_string(at(level).pushes) +
                                      " pushes, under 75 % of " + std::to_string(median) +
                                      " (the median of the five levels before it)"});
    }
  }
  std::map<std::string, int> seen;
  for (int level = 1; level <= count; ++level) {
    // emplace keeps the first level with a given canonical form, so each repeat is reported
    // against that earliest level.
    const auto [it, added] = seen.emplace(at(level).canonical, level);
    if (!added) {
      out.push_back({"same-board", Level(level) + " is level " + std::to_string(it->second) +
                                       " turned, mirrored or shifted"});
    }
  }
  return out;
}

}  // namespace qs::solver
