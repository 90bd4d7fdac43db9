// Picking: the first lesson and the last level are fixed first; the levels between
// are a chain through the candidates ranked by score in which neither the score nor
// the box count ever falls (and boxes grow by at most max_box_step per level),
// chosen by dynamic programming to stay closest to targets: scores at evenly spaced
// ranks for the middle and the top of the ranking for the hardest group, and box
// counts climbing evenly through the middle.
#include "tools/levelgen/level_picker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace qs::levelgen {
namespace {

bool ByScore(const GeneratedLevel& a, const GeneratedLevel& b) { return a.score < b.score; }

struct Target {
  double score;
  double boxes;
};

// Targets for each of `slots` levels between the first and the last: scores from the
// pool (ranked by score) at even ranks, then the top `top` ranks; box counts evenly
// from first_boxes to last_boxes over the middle, then last_boxes.
std::vector<Target> Targets(const std::vector<GeneratedLevel>& pool, int slots, int top,
                            int first_boxes, int last_boxes) {
  std::vector<Target> targets;
  const int size = static_cast<int>(pool.size());
  const int middle = slots - top;
  const int middle_pool = size - top;
  for (int i = 0; i < middle; ++i) {
    const double share = double(i) / std::max(1, middle - 1);
    const double rank = share * (middle_pool - 1);
    targets.push_back({pool[static_cast<size_t>(std::lround(rank))].score,
                       first_boxes + share * (last_boxes - first_boxes)});
  }
  for (int i = size - top; i < size; ++i) targets.push_back({pool[i].score, double(last_boxes)});
  return targets;
}

// The chain of targets.size() pool entries closest to the targets (squared score miss
// plus box_weight times squared box miss), with score and boxes never falling,
// starting after `first_boxes` and ending at most at `last_boxes`. Empty when no
// such chain exists.
std::vector<int> ClosestChain(const std::vector<GeneratedLevel>& pool, const std::vector<Target>& targets,
                              int first_boxes, int last_boxes, int max_step, double box_weight) {
  const int n = static_cast<int>(pool.size());
  const int k = static_cast<int>(targets.size());
  constexpr double kNone = std::numeric_limits<double>::infinity();
  std::vector<std::vector<double>> cost(k, std::vector<double>(n, kNone));
  std::vector<std::vector<int>> from(k, std::vector<int>(n, -1));
  auto fits_after = [&](int boxes_before, int boxes) {
    return boxes >= boxes_before && boxes - boxes_before <= max_step;
  };
  auto miss = [&](int slot, const GeneratedLevel& level) {
    return std::pow(level.score - targets[slot].score, 2) +
           box_weight * std::pow(level.boxes - targets[slot].boxes, 2);
  };
  for (int j = 0; j < n; ++j) {
    if (fits_after(first_boxes, pool[j].boxes)) cost[0][j] = miss(0, pool[j]);
  }
  for (int slot = 1; slot < k; ++slot) {
    for (int j = slot; j < n; ++j) {
      const double here = miss(slot, pool[j]);
      for (int prev = slot - 1; prev < j; ++prev) {
        if (cost[slot - 1][prev] == kNone || !fits_after(pool[prev].boxes, pool[j].boxes)) continue;
        if (cost[slot - 1][prev] + here < cost[slot][j]) {
          cost[slot][j] = cost[slot - 1][prev] + here;
          from[slot][j] = prev;
        }
      }
    }
  }
  int best = -1;
  for (int j = 0; j < n; ++j) {
    if (cost[k - 1][j] == kNone || !fits_after(pool[j].boxes, last_boxes)) continue;
    if (best < 0 || cost[k - 1][j] < cost[k - 1][best]) best = j;
  }
  std::vector<int> chain;
  for (int slot = k - 1; slot >= 0 && best >= 0; --slot) {
    chain.push_back(best);
    best = from[slot][best];
  }
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace

std::vector<GeneratedLevel> PickLevelSet(std::vector<GeneratedLevel> candidates,
                                         const PickRules& rules, std::string& log) {
  std::set<std::string> seen;
  std::vector<GeneratedLevel> distinct;
  for (GeneratedLevel& level : candidates) {
    if (seen.insert(level.key).second) distinct.push_back(std::move(level));
  }
  std::stable_sort(distinct.begin(), distinct.end(), ByScore);
  if (static_cast<int>(distinct.size()) < rules.count) {
    log += "only " + std::to_string(distinct.size()) + " distinct candidates\n";
    return distinct;
  }

  // The last level: the hardest that has enough boxes and pushes.
  int last = static_cast<int>(distinct.size()) - 1;
  for (int i = last; i >= 0; --i) {
    if (distinct[i].boxes >= rules.last_min_boxes && distinct[i].pushes >= rules.last_min_pushes) {
      last = i;
      break;
    }
    if (i == 0) log += "no candidate has enough boxes and pushes for the last level\n";
  }
  const GeneratedLevel final_level = distinct[last];

  // The first lesson: the easiest level with the given boxes and a few pushes.
  auto first = std::find_if(distinct.begin(), distinct.end(), [&](const GeneratedLevel& l) {
    return l.boxes == rules.first_boxes && l.pushes >= rules.first_min_pushes &&
           l.pushes <= rules.first_max_pushes;
  });
  if (first == distinct.end()) {
    log += "no candidate fits the first lesson\n";
    first = distinct.begin();
  }
  const GeneratedLevel first_level = *first;

  // The pool: everything ranked between the two, no harder than the last.
  std::vector<GeneratedLevel> pool;
  for (int i = 0; i < last; ++i) {
    if (distinct[i].key != first_level.key && distinct[i].score >= first_level.score) pool.push_back(distinct[i]);
  }
  const int slots = rules.count - 2;
  std::vector<GeneratedLevel> picked{first_level};
  const std::vector<int> chain =
      static_cast<int>(pool.size()) >= slots
          ? ClosestChain(pool,
                         Targets(pool, slots, rules.top_group - 1, first_level.boxes, final_level.boxes),
                         first_level.boxes, final_level.boxes, rules.max_box_step, rules.box_weight)
          : std::vector<int>{};
  if (static_cast<int>(chain.size()) != slots) {
    log += "no chain of rising score and boxes fills the middle\n";
    return picked;
  }
  for (int index : chain) picked.push_back(pool[index]);
  picked.push_back(final_level);
  return picked;
}

}  // namespace qs::levelgen
