// Worker flood fills used by the search and by solution reconstruction.
#include "solver/reachability.h"

#include <algorithm>
#include <string>

namespace qs::solver {

WalkMap Walk(const Puzzle& puzzle, const CellSet& boxes, int start) {
  WalkMap map;
  map.steps.fill(-1);
  int queue[kCells];
  int head = 0, tail = 0;
  map.steps[start] = 0;
  map.smallest_cell = start;
  queue[tail++] = start;
  while (head < tail) {
    const int cell = queue[head++];
    for (int dir = 0; dir < kDirections; ++dir) {
      const int next = Step(cell, dir);
      if (!puzzle.Open(next) || boxes.Has(next) || map.steps[next] >= 0) continue;
      map.steps[next] = static_cast<int16_t>(map.steps[cell] + 1);
      map.smallest_cell = std::min(map.smallest_cell, next);
      queue[tail++] = next;
    }
  }
  return map;
}

int NormalizedWorker(const Puzzle& puzzle, const CellSet& boxes, int start) {
  // A bit-set flood fill: cheaper than counting steps.
  CellSet seen;
  seen.Add(start);
  int queue[kCells];
  int head = 0, tail = 0, smallest = start;
  queue[tail++] = start;
  while (head < tail) {
    const int cell = queue[head++];
    for (int dir = 0; dir < kDirections; ++dir) {
      const int next = Step(cell, dir);
      if (!puzzle.Open(next) || boxes.Has(next) || seen.Has(next)) continue;
      seen.Add(next);
      smallest = std::min(smallest, next);
      queue[tail++] = next;
    }
  }
  return smallest;
}

bool WalkPath(const Puzzle& puzzle, const CellSet& boxes, int start, int target,
              std::string& letters) {
  const WalkMap map = Walk(puzzle, boxes, start);
  if (!map.Reaches(target)) return false;
  std::string reversed;
  for (int cell = target; cell != start;) {
    for (int dir = 0; dir < kDirections; ++dir) {
      const int prev = Step(cell, Opposite(dir));
      if (prev != kNoCell && map.steps[prev] == map.steps[cell] - 1) {
        reversed.push_back(kWalkLetters[dir]);
        cell = prev;
        break;
      }
    }
  }
  letters.append(reversed.rbegin(), reversed.rend());
  return true;
}

}  // namespace qs::solver
