// The push search: A* over positions with the worker normalised to its walkable
// region, with corral pruning and tunnel macros, for the fewest pushes alone (the
// hints and the editor's checks). The fewest moves come from moves_search.cpp, which
// finds the fewest pushes as well; where it runs out of budget, the push search still
// answers with the fewest pushes.
#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "solver/bound_cache.h"
#include "solver/cpu_clock.h"
#include "solver/deadlocks.h"
#include "solver/matching_bound.h"
#include "solver/moves_search.h"
#include "solver/node_store.h"
#include "solver/open_list.h"
#include "solver/pi_corral.h"
#include "solver/reachability.h"
#include "solver/search_board.h"
#include "solver/search_limits.h"
#include "solver/state_table.h"
#include "solver/tunnel_macro.h"
#include "solver/zobrist.h"

namespace qs::solver {
namespace {


class Search {
 public:
  // Fewest pushes over normalised workers.
  Search(const SearchBoard& board, const SolveLimits& limits, double deadline)
      : board_(board), limits_(limits), deadline_(deadline) {
    board.PlanBounds(limits.prunings, bounds_);
  }

  size_t MemoryBytes() const {
    return nodes_.MemoryBytes() + table_.MemoryBytes() + bounds_.MemoryBytes() + open_.MemoryBytes();
  }

  Solution Run() {
    Solution result;
    const int root_bound = MatchingLowerBound(board_.distances, board_.puzzle.boxes);
    const uint64_t root_box_hash = Zobrist::Keys().Boxes(board_.puzzle.boxes);
    if (root_bound >= kNoMatching) {
      result.outcome = Outcome::kNoSolution;
      return result;
    }
    SearchNode root;
    root.boxes = board_.puzzle.boxes;
    root.worker = static_cast<uint8_t>(board_.puzzle.worker);
    root.key_worker = static_cast<uint8_t>(NormalizedWorker(board_.open_cells, root.boxes, board_.puzzle.worker));
    root.hash = root_box_hash ^ Zobrist::Keys().Worker(root.key_worker);
    root.bound = static_cast<uint16_t>(root_bound);
    root.bound_exact = true;
    AddNode(root);

    result.outcome = Outcome::kNoSolution;
    while (!open_.Empty()) {
      int order = 0;
      const OpenEntry entry = open_.Pop(order);
      SearchNode& node = nodes_[entry.node];
      if (node.closed || node.pushes != entry.pushes || node.moves != entry.moves) continue;
      if (node.boxes.Contains(board_.puzzle.places)) {
        Finish(entry.node, result);
        break;
      }
      if (!node.bound_exact) {
        // Stored with the cheap bound: now the matching, which may put it further back.
        const uint64_t box_hash = node.hash ^ Zobrist::Keys().Worker(node.key_worker);
        const int bound = bounds_.Matching(board_.distances, node.boxes, box_hash);
        node.bound_exact = true;
        if (bound >= kNoMatching) {
          node.closed = true;
          continue;
        }
        node.bound = static_cast<uint16_t>(bound);
        if (Order(node) > order) {
          open_.Push(Order(node), entry);
          continue;
        }
      }
      node.closed = true;
      ++result.expanded;
      if (OutOfBudget(result.expanded)) {
        result.outcome = Outcome::kGaveUp;
        break;
      }
      Expand(entry.node);
    }
    result.nodes = nodes_.size();
    result.peak_memory_bytes = peak_bytes_;
    return result;
  }

 private:
  // Counts what is allocated now plus what the next growth of any store would add,
  // so that the search stops before it passes the budget, not after.
  bool OutOfBudget(uint64_t expanded) {
    const size_t now = MemoryBytes();
    const size_t growth = nodes_.GrowthBytes(kMostChildren) + table_.GrowthBytes(kMostChildren) +
                          bounds_.GrowthBytes(kMostChildren) + open_.GrowthBytes();
    peak_bytes_ = std::max<uint64_t>(peak_bytes_, now);
    if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) return true;
    if (nodes_.size() + kMostChildren > limits_.max_nodes) return true;
    if (now + growth > limits_.max_memory_bytes) return true;
    return (expanded & kTimeCheckMask) == 0 && ThreadCpuSeconds() > deadline_;
  }

  bool PiCorrals() const { return limits_.prunings.pi_corrals; }
  bool TunnelMacros() const { return limits_.prunings.tunnel_macros; }

  void AddNode(const SearchNode& node) {
    const uint32_t index = nodes_.Add(node);
    if (index == 0) nodes_[0].parent = 0;
    table_.Insert(nodes_, index);
    Open(index);
  }

  // The open list's order: by estimate (pushes + bound), then among equal estimates
  // by bound, so that the positions nearest to a solution by the bound come first.
  static constexpr int kBoundSpan = 256;
  static int Order(const SearchNode& node) {
    return (node.pushes + node.bound) * kBoundSpan + std::min<int>(node.bound, kBoundSpan - 1);
  }

  void Open(uint32_t index) {
    const SearchNode& node = nodes_[index];
    open_.Push(Order(node), {index, node.pushes, node.moves});
  }

  // A position one push (or one tunnel run) from the one being expanded.
  struct Child {
    CellSet boxes;
    uint64_t box_hash, hash;
    int landed, worker, key_worker, pushes, moves, cheap_bound;
  };

  // In passes: first every push, asking the processor to fetch the table slots of
  // their look-ups; then the stored positions those slots point at; then the look-ups,
  // which mostly find their memory in the cache by then. Most pushes lead to stored positions, which were live when stored, so the
  // dead-position tests run only on new ones (a dead position has no solution, so
  // storing or skipping it never changes the answer).
  void Expand(uint32_t index) {
    const SearchNode node = nodes_[index];
    const WalkMap walk = Walk(board_.open_cells, node.boxes, node.worker);
    const Zobrist& keys = Zobrist::Keys();
    const uint64_t box_hash = node.hash ^ keys.Worker(node.key_worker);
    CellSet pushable = node.boxes;
    if (PiCorrals()) FindPiCorral(board_.puzzle, board_.distances, node.boxes, node.worker, pushable);
    const bool cheap = limits_.prunings.cheap_bound;
    std::array<Child, kMostChildren> children;
    size_t count = 0;
    pushable.ForEach([&](int box) {
      for (int dir = 0; dir < kDirections; ++dir) {
        const int from = Step(box, Opposite(dir));
        const int to = Step(box, dir);
        if (!walk.Reaches(from) || !board_.puzzle.Open(to) || node.boxes.Has(to)) continue;
        if (board_.needs_every_box && board_.distances.Dead(to)) continue;
        CellSet boxes = node.boxes;
        boxes.Remove(box);
        boxes.Add(to);
        // A tunnel run pushes the same box on: it ends at `landed`, the worker behind it.
        int landed = to, extra = 0;
        if (TunnelMacros() &&
            !PushOnThroughTunnel(board_.puzzle, board_.distances, limits_.prunings, boxes, dir, landed, extra)) {
          continue;
        }
        // The cheap bound needs no memory beyond the distance table: try it first.
        const int cheap_bound = cheap ? CheapLowerBound(board_.distances, boxes) : 0;
        if (cheap_bound >= kNoMatching) continue;
        Child& child = children[count++];
        child.landed = landed;
        child.boxes = boxes;
        child.worker = Step(landed, Opposite(dir));
        child.pushes = node.pushes + 1 + extra;
        child.moves = node.moves + walk.steps[from] + 1 + extra;
        child.key_worker = NormalizedWorker(board_.open_cells, boxes, child.worker);
        child.box_hash = box_hash ^ keys.Box(box) ^ keys.Box(landed);
        child.hash = child.box_hash ^ keys.Worker(child.key_worker);
        child.cheap_bound = cheap_bound;
        table_.Prefetch(child.hash);
        if (!cheap) bounds_.Prefetch(child.box_hash);
      }
    });
    for (size_t k = 0; k < count; ++k) table_.PrefetchNode(nodes_, children[k].hash);
    for (size_t k = 0; k < count; ++k) {
      const Child& next = children[k];
      const uint32_t found = table_.Find(nodes_, next.hash, next.boxes, static_cast<uint8_t>(next.key_worker));
      if (found != StateTable::kAbsent) {
        SearchNode& old = nodes_[found];
        // The matching alone is consistent, so a closed position was reached by its
        // fewest pushes; with pair penalties it is not, and a closed position reached
        // by fewer pushes is opened again.
        if (next.pushes >= old.pushes) continue;
        old.closed = false;
        old.pushes = static_cast<uint16_t>(next.pushes);
        old.moves = static_cast<uint16_t>(next.moves);
        old.parent = index;
        old.worker = static_cast<uint8_t>(next.worker);
        Open(found);
        continue;
      }
      if (board_.place_deadlocks.Dead(next.boxes, next.worker) ||
          DeadPosition(board_.puzzle, board_.distances, next.boxes, next.worker, next.landed, limits_.prunings)) {
        continue;
      }
      // With the cheap bound on, a new position is stored with it and its matching is
      // worked out when it is taken from the open list.
      const int bound = cheap ? next.cheap_bound : bounds_.Matching(board_.distances, next.boxes, next.box_hash);
      if (bound >= kNoMatching) continue;
      SearchNode child;
      child.boxes = next.boxes;
      child.hash = next.hash;
      child.parent = index;
      child.pushes = static_cast<uint16_t>(next.pushes);
      child.moves = static_cast<uint16_t>(next.moves);
      child.worker = static_cast<uint8_t>(next.worker);
      child.key_worker = static_cast<uint8_t>(next.key_worker);
      child.bound = static_cast<uint16_t>(bound);
      child.bound_exact = !cheap;
      AddNode(child);
    }
  }

  void Finish(uint32_t goal, Solution& result) {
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
      // One push, or a tunnel run of pushes of one box in one direction.
      int dir = 0, run = 1;
      for (;; dir = (dir + 1) % kDirections) {
        int cell = Step(from_box, dir);
        for (run = 1; cell != kNoCell && cell != to_box && board_.puzzle.Open(cell); ++run) cell = Step(cell, dir);
        if (cell == to_box) break;
      }
      WalkPath(board_.puzzle, before.boxes, before.worker, Step(from_box, Opposite(dir)), lurd);
      lurd.append(static_cast<size_t>(run), kPushLetters[dir]);
    }
    result.outcome = Outcome::kSolved;
    result.lurd = std::move(lurd);
    result.pushes = nodes_[goal].pushes;
    result.moves = static_cast<int>(result.lurd.size());
  }

  const SearchBoard& board_;
  const SolveLimits limits_;
  const double deadline_;
  BoundCache bounds_;  // bounds by box set, worked out as the search needs them
  NodeStore nodes_;
  StateTable table_;
  OpenList open_;
  uint64_t peak_bytes_ = 0;
};

}  // namespace

Solution Solve(const Puzzle& puzzle, const SolveLimits& limits) {
  const double start = ThreadCpuSeconds();
  const bool timed = limits.max_seconds > 0;
  const double deadline = timed ? start + limits.max_seconds : std::numeric_limits<double>::infinity();
  const SearchBoard board(puzzle, limits.prunings);
  Solution tried;
  if (limits.fewest_moves) {
    // With a time limit, a third of it is kept for the push search below.
    tried = FewestPushesAndMoves(board, limits, timed ? start + limits.max_seconds * 2 / 3 : deadline);
    if (tried.outcome != Outcome::kGaveUp) {
      tried.cpu_seconds = ThreadCpuSeconds() - start;
      return tried;
    }
  }
  Solution result = Search(board, limits, deadline).Run();
  if (limits.fewest_moves) {
    // Out of budget for the fewest moves: the fewest-pushes answer, flagged.
    if (result.outcome == Outcome::kSolved) result.moves_optimal = false;
    result.nodes += tried.nodes;
    result.expanded += tried.expanded;
    result.peak_memory_bytes = std::max(result.peak_memory_bytes, tried.peak_memory_bytes);
  }
  result.cpu_seconds = ThreadCpuSeconds() - start;
  return result;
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
