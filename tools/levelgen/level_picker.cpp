// Picking: first lesson, evenly spaced ranks through the middle, the top group, and
// the hardest level with enough boxes and pushes last.
#include "tools/levelgen/level_picker.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qs::levelgen {

std::vector<GeneratedLevel> PickLevelSet(std::vector<GeneratedLevel> candidates,
                                         const PickRules& rules, std::string& log) {
  std::set<std::string> seen;
  std::vector<GeneratedLevel> distinct;
  for (GeneratedLevel& level : candidates) {
    if (seen.insert(level.key).second) distinct.push_back(std::move(level));
  }
  std::stable_sort(distinct.begin(), distinct.end(),
                   [](const GeneratedLevel& a, const GeneratedLevel& b) { return a.score < b.score; });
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
  GeneratedLevel final_level = distinct[last];
  distinct.erase(distinct.begin() + last);

  // The first lesson: the easiest one-box level.
  auto first = std::find_if(distinct.begin(), distinct.end(),
                            [](const GeneratedLevel& l) { return l.boxes == 1; });
  if (first == distinct.end()) first = distinct.begin();
  GeneratedLevel first_level = *first;
  distinct.erase(first);

  std::vector<GeneratedLevel> picked{first_level};
  const int top = rules.top_group - 1;                  // the hardest group without the last
  const int middle = rules.count - 2 - top;             // levels 2 .. count - top_group
  const int pool = static_cast<int>(distinct.size()) - top;
  for (int i = 0; i < middle; ++i) {
    const int index = static_cast<int>(std::lround(double(i) * (pool - 1) / std::max(1, middle - 1)));
    picked.push_back(distinct[index]);
  }
  for (int i = pool; i < static_cast<int>(distinct.size()); ++i) picked.push_back(distinct[i]);
  std::stable_sort(picked.begin() + 1, picked.end(),
                   [](const GeneratedLevel& a, const GeneratedLevel& b) { return a.score < b.score; });
  picked.push_back(final_level);
  return picked;
}

}  // namespace qs::levelgen
