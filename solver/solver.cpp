// Two searches. First a push-only A* over positions with the worker normalised to its
// walkable region learns the optimal push count P (the matching bound on pushes is
// consistent, so the first solved position taken from the open list is optimal).
// Then an A* over exact worker cells finds the fewest moves: it drops every position
// whose pushes + bound exceed P, so each solution it can still reach has exactly P
// pushes, and it is ordered by pushes + bound, then by moves + bound (a push is a
// move, so the second key never falls along a push while the first stays).
// Matching bounds are remembered by box set: one box set comes with many workers.
#include "solver/solver.h"

#include <queue>
#include <vector>

#include "solver/bound_cache.h"
#include "solver/freeze_deadlock.h"
#include "solver/matching_bound.h"
#include "solver/push_distances.h"
#include "solver/reachability.h"
#include "solver/state_table.h"
#include "solver/zobrist.h"

namespace qs::solver {
namespace {

struct OpenEntry {
  uint64_t priority;  // estimated total (pushes, or moves), then deeper first
  uint32_t node;
  uint16_t pushes;
  uint16_t moves;
  bool operator>(const OpenEntry& other) const { return priority > other.priority; }
};

constexpr int kNoPushLimit = 0xFFFF;
constexpr int kMovesBits = 14;  // room for the moves estimate in the fewest-moves order

uint64_t Priority(int estimate, int pushes) {
  return (uint64_t(estimate) << 16) | uint64_t(0xFFFF - pushes);
}

class Search {
 public:
  // limits.fewest_moves false: pushes only, over normalised workers. True: exact
  // workers, keeping only positions with pushes + bound <= push_limit.
  Search(const Puzzle& puzzle, const SolveLimits& limits, int push_limit)
      : puzzle_(puzzle), limits_(limits), push_limit_(push_limit), distances_(puzzle),
        needs_every_box_(puzzle.boxes.Count() == puzzle.places.Count()) {}

  Solution Run() {
    Solution result;
    const int root_bound = MatchingLowerBound(distances_, puzzle_.boxes);
    if (root_bound >= kNoMatching) {
      result.outcome = Outcome::kNoSolution;
      return result;
    }
    SearchNode root;
    root.boxes = puzzle_.boxes;
    root.worker = static_cast<uint8_t>(puzzle_.worker);
    root.key_worker = static_cast<uint8_t>(KeyWorker(root.boxes, puzzle_.worker));
    root.hash = Zobrist::Keys().Boxes(root.boxes) ^ Zobrist::Keys().Worker(root.key_worker);
    root.bound = static_cast<uint16_t>(root_bound);
    AddNode(root);

    while (!open_.empty()) {
      const OpenEntry entry = open_.top();
      open_.pop();
      SearchNode& node = nodes_[entry.node];
      if (node.closed || node.pushes != entry.pushes || node.moves != entry.moves) continue;
      if (node.boxes.Contains(puzzle_.places)) return Finish(entry.node, result);
      node.closed = true;
      ++result.expanded;
      if (nodes_.size() > limits_.max_nodes || MemoryBytes() > limits_.max_memory_bytes) {
        result.nodes = nodes_.size();
        result.outcome = Outcome::kGaveUp;
        return result;
      }
      Expand(entry.node);
    }
    result.nodes = nodes_.size();
    result.outcome = Outcome::kNoSolution;
    return result;
  }

 private:
  bool ExactWorker() const { return limits_.fewest_moves; }

  int KeyWorker(const CellSet& boxes, int worker) const {
    return ExactWorker() ? worker : NormalizedWorker(puzzle_, boxes, worker);
  }

  size_t MemoryBytes() const {
    return nodes_.capacity() * sizeof(SearchNode) + table_.MemoryBytes() + bounds_.MemoryBytes() +
           open_.size() * sizeof(OpenEntry);
  }

  void AddNode(const SearchNode& node) {
    nodes_.push_back(node);
    const auto index = static_cast<uint32_t>(nodes_.size() - 1);
    if (nodes_.size() == 1) nodes_[0].parent = 0;
    table_.Insert(nodes_, index);
    open_.push({Priority(Estimate(node), node.pushes), index, node.pushes, node.moves});
  }

  int Estimate(const SearchNode& node) const {
    if (!ExactWorker()) return node.pushes + node.bound;
    return ((node.pushes + node.bound) << kMovesBits) + node.moves + node.bound;
  }

  // The bound for a child, or kNoMatching when it cannot be on a fewest-push solution.
  int ChildBound(const CellSet& boxes, uint64_t box_hash, int pushes) {
    int bound = bounds_.Find(box_hash, boxes);
    if (bound == BoundCache::kUnknown) {
      bound = MatchingLowerBound(distances_, boxes);
      bounds_.Insert(box_hash, boxes, bound);
    }
    return pushes + bound > push_limit_ ? kNoMatching : bound;
  }

  void Expand(uint32_t index) {
    const SearchNode node = nodes_[index];
    const WalkMap walk = Walk(puzzle_, node.boxes, node.worker);
    const Zobrist& keys = Zobrist::Keys();
    const uint64_t box_hash = node.hash ^ keys.Worker(node.key_worker);
    node.boxes.ForEach([&](int box) {
      for (int dir = 0; dir < kDirections; ++dir) {
        const int from = Step(box, Opposite(dir));
        const int to = Step(box, dir);
        if (!walk.Reaches(from) || !puzzle_.Open(to) || node.boxes.Has(to)) continue;
        if (needs_every_box_ && distances_.Dead(to)) continue;
        CellSet boxes = node.boxes;
        boxes.Remove(box);
        boxes.Add(to);
        if (needs_every_box_ && CausesFreezeDeadlock(puzzle_, distances_, boxes, to)) continue;
        const int pushes = node.pushes + 1;
        const int moves = node.moves + walk.steps[from] + 1;
        const int key_worker = KeyWorker(boxes, box);
        const uint64_t child_box_hash = box_hash ^ keys.Box(box) ^ keys.Box(to);
        const uint64_t hash = child_box_hash ^ keys.Worker(key_worker);
        const int bound = ChildBound(boxes, child_box_hash, pushes);
        if (bound >= kNoMatching) continue;
        const uint32_t found = table_.Find(nodes_, hash, boxes, static_cast<uint8_t>(key_worker));
        if (found != StateTable::kAbsent) {
          SearchNode& old = nodes_[found];
          const bool better = pushes < old.pushes ||
                              (ExactWorker() && pushes == old.pushes && moves < old.moves);
          if (old.closed || !better) continue;
          old.pushes = static_cast<uint16_t>(pushes);
          old.moves = static_cast<uint16_t>(moves);
          old.parent = index;
          old.worker = static_cast<uint8_t>(box);
          open_.push({Priority(Estimate(old), old.pushes), found, old.pushes, old.moves});
          continue;
        }
        SearchNode child;
        child.boxes = boxes;
        child.hash = hash;
        child.parent = index;
        child.pushes = static_cast<uint16_t>(pushes);
        child.moves = static_cast<uint16_t>(moves);
        child.worker = static_cast<uint8_t>(box);
        child.key_worker = static_cast<uint8_t>(key_worker);
        child.bound = static_cast<uint16_t>(bound);
        AddNode(child);
      }
    });
  }

  Solution& Finish(uint32_t goal, Solution& result) {
    std::vector<uint32_t> chain;
    for (uint32_t i = goal;; i = nodes_[i].parent) {
      chain.push_back(i);
      if (i == 0) break;
    }
    std::string lurd;
    for (size_t k = chain.size() - 1; k > 0; --k) {
      const SearchNode& before = nodes_[chain[k]];
      const SearchNode& after = nodes_[chain[k - 1]];
      int from_box = kNoCell, to_box = kNoCell;
      before.boxes.Minus(after.boxes).ForEach([&](int c) { from_box = c; });
      after.boxes.Minus(before.boxes).ForEach([&](int c) { to_box = c; });
      int dir = 0;
      while (Step(from_box, dir) != to_box) ++dir;
      WalkPath(puzzle_, before.boxes, before.worker, Step(from_box, Opposite(dir)), lurd);
      lurd.push_back(kPushLetters[dir]);
    }
    result.outcome = Outcome::kSolved;
    result.lurd = std::move(lurd);
    result.pushes = nodes_[goal].pushes;
    result.moves = static_cast<int>(result.lurd.size());
    result.nodes = nodes_.size();
    return result;
  }

  const Puzzle& puzzle_;
  const SolveLimits limits_;
  const int push_limit_;
  const PushDistances distances_;
  const bool needs_every_box_;
  std::vector<SearchNode> nodes_;
  StateTable table_;
  BoundCache bounds_;
  std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open_;
};

}  // namespace

Solution Solve(const Puzzle& puzzle, const SolveLimits& limits) {
  SolveLimits push_only = limits;
  push_only.fewest_moves = false;
  const Solution quick = Search(puzzle, push_only, kNoPushLimit).Run();
  if (!limits.fewest_moves || quick.outcome != Outcome::kSolved) return quick;
  Solution exact = Search(puzzle, limits, quick.pushes).Run();
  exact.nodes += quick.nodes;
  exact.expanded += quick.expanded;
  return exact;
}

Solution Solve(const BoardMatrix& board, const SolveLimits& limits) {
  Puzzle puzzle;
  Solution result;
  if (!Puzzle::FromBoard(board, puzzle, &result.reason)) {
    result.outcome = Outcome::kNoSolution;
    return result;
  }
  return Solve(puzzle, limits);
}

int CountBoxLines(const std::string& lurd) {
  // The worker's cell relative to its start is enough: a push moves the box from the
  // cell ahead of the worker to the cell after it, so a push continues a line when it
  // goes the same way as the last one and moves the box that push left behind.
  int row = 0, col = 0, lines = 0;
  int last_dir = -1, last_box_row = 0, last_box_col = 0;
  for (char c : lurd) {
    int dir = 0;
    while (dir < kDirections && kWalkLetters[dir] != c && kPushLetters[dir] != c) ++dir;
    if (dir == kDirections) continue;
    const int dr = dir == kUp ? -1 : dir == kDown ? 1 : 0;
    const int dc = dir == kLeft ? -1 : dir == kRight ? 1 : 0;
    row += dr;
    col += dc;
    if (c == kPushLetters[dir]) {
      if (dir != last_dir || row != last_box_row || col != last_box_col) ++lines;
      last_dir = dir;
      last_box_row = row + dr;
      last_box_col = col + dc;
    }
  }
  return lines;
}

}  // namespace qs::solver
