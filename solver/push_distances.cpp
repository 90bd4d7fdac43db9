// Lone-box push distances by a backward search from each place: a box reaches
// `cell` from `cell - dir` when the worker can stand at `cell - 2 dir`.
#include "solver/push_distances.h"

namespace qs::solver {

PushDistances::PushDistances(const Puzzle& puzzle) {
  puzzle.places.ForEach([&](int place) { place_cells_.push_back(place); });
  table_.resize(place_cells_.size());
  dead_.fill(true);
  nearest_.fill(kUnreachable);
  for (size_t i = 0; i < place_cells_.size(); ++i) {
    auto& dist = table_[i];
    dist.fill(kUnreachable);
    int queue[kCells];
    int head = 0, tail = 0;
    dist[place_cells_[i]] = 0;
    queue[tail++] = place_cells_[i];
    while (head < tail) {
      const int cell = queue[head++];
      for (int dir = 0; dir < kDirections; ++dir) {
        // The box came from `from` (one step back), pushed by a worker at `worker`.
        const int from = Step(cell, Opposite(dir));
        const int worker = Step(from, Opposite(dir));
        if (!puzzle.Open(from) || !puzzle.Open(worker) || dist[from] != kUnreachable) continue;
        dist[from] = static_cast<uint8_t>(dist[cell] + 1);
        queue[tail++] = from;
      }
    }
    for (int cell = 0; cell < kCells; ++cell) {
      if (dist[cell] != kUnreachable) dead_[cell] = false;
      if (dist[cell] < nearest_[cell]) nearest_[cell] = dist[cell];
    }
  }
  for (int cell = 0; cell < kCells; ++cell) {
    if (!puzzle.Open(cell)) continue;
    open_.Add(cell);
    if (!dead_[cell]) live_.Add(cell);
  }
}

}  // namespace qs::solver
