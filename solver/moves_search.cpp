// The fewest pushes, and the fewest moves among the solutions with that many, in
// three sweeps.
// 1. A* by pushes from the start over positions with the worker normalised to its
//    walkable region, under a bound that never overestimates (the matching, with the
//    pair penalties where they pay). The first solved position taken gives the fewest
//    pushes P, and the search goes on until every position whose pushes plus bound are
//    at most P is expanded. A position reached by fewer pushes after its expansion is
//    expanded again, so every position of every P-push solution ends up expanded at
//    the fewest pushes that reach it (a shorter way there would make a shorter
//    solution). Each push into a position one push deeper is kept as an edge.
// 2. Backwards from the solved positions at depth P: a position lies on a P-push
//    solution when one of its edges leads to one that does.
// 3. Forwards over those positions only, depth by depth, with the worker's exact
//    cell: each arrival (a position and the cell the worker stands on after the push)
//    keeps its fewest moves. Every edge adds one push, so one pass in depth order is
//    exact without a priority queue. An arrival that another arrival at the same
//    position reaches by walking, at no more moves, is not followed.
#include "solver/moves_search.h"

#include <algorithm>
#include <array>
#include <vector>

#include "solver/bound_cache.h"
#include "solver/cell_bits.h"
#include "solver/cpu_clock.h"
#include "solver/deadlocks.h"
#include "solver/huge_page_allocator.h"
#include "solver/matching_bound.h"
#include "solver/node_store.h"
#include "solver/open_list.h"
#include "solver/reachability.h"
#include "solver/search_board.h"
#include "solver/search_limits.h"
#include "solver/state_table.h"
#include "solver/zobrist.h"

namespace qs::solver {
namespace {

constexpr uint32_t kNone = UINT32_MAX;

// The push that turns box set `before` into `after`: the box's cell and the direction.
struct Push {
  int box = kNoCell;
  int dir = 0;
};
Push PushBetween(const CellSet& before, const CellSet& after) {
  int to = kNoCell;
  Push push;
  before.Minus(after).ForEach([&](int c) { push.box = c; });
  after.Minus(before).ForEach([&](int c) { to = c; });
  while (push.dir < kDirections && Step(push.box, push.dir) != to) ++push.dir;
  return push;
}

// The big stores, on 2 MB pages.
template <typename T>
using BigVector = std::vector<T, HugePageAllocator<T>>;

// Bytes a vector will hold once it grows to take `more` elements.
template <typename T>
size_t VectorGrowth(const BigVector<T>& v, size_t more) {
  return v.size() + more > v.capacity() ? std::max<size_t>(v.capacity() * 2, v.size() + more) * sizeof(T) : 0;
}

// The worker on a position, standing on `cell` after the push that led there.
struct Arrival {
  uint32_t node = 0;
  uint32_t before = kNone;  // the arrival the push was made from; kNone at the start
  uint32_t next = kNone;    // the next arrival at the same position
  uint16_t moves = 0;
  uint8_t cell = 0;
};

class MovesSearch {
 public:
  MovesSearch(const SearchBoard& board, const SolveLimits& limits, double deadline)
      : board_(board), limits_(limits), deadline_(deadline) {
    board.PlanBounds(limits.prunings, bounds_);
  }

  Solution Run() {
    Solution result;
    result.outcome = Search();
    if (result.outcome == Outcome::kSolved) {
      // What the search needed to find the positions is not needed to follow them.
      table_ = StateTable();
      bounds_ = BoundCache();
      open_ = OpenList();
      result.outcome = Outcome::kGaveUp;
      if (MarkSolutionPositions() && FollowArrivals()) Finish(result);
    }
    result.nodes = nodes_.size() + arrivals_.size();
    result.expanded = expanded_;
    result.peak_memory_bytes = peak_bytes_;
    return result;
  }

 private:
  // In the stored positions, `pushes` is the fewest pushes found so far (the fewest of
  // all once expanded), `bound` its bound, `closed` marks an expanded position and
  // later one on a P-push solution, and `parent` is the index of its first edge;
  // ends_[i] is one past its last.
  size_t MemoryBytes() const {
    return nodes_.MemoryBytes() + table_.MemoryBytes() + bounds_.MemoryBytes() + open_.MemoryBytes() +
           edges_.capacity() * sizeof(uint32_t) + ends_.capacity() * sizeof(uint32_t) +
           order_.capacity() * sizeof(uint32_t) + heads_.capacity() * sizeof(uint32_t) +
           arrivals_.capacity() * sizeof(Arrival);
  }

  // True when the search must stop: the memory now plus the next growth of any store
  // passes the budget, or the positions, the time or the caller say so.
  bool OutOfBudget(size_t growth, size_t positions) {
    const size_t now = MemoryBytes();
    peak_bytes_ = std::max<uint64_t>(peak_bytes_, now);
    ++expanded_;
    if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) return true;
    if (positions + kMostChildren > limits_.max_nodes) return true;
    if (now + growth > limits_.max_memory_bytes) return true;
    return (expanded_ & kTimeCheckMask) == 0 && ThreadCpuSeconds() > deadline_;
  }

  // An edge from `from` to `to` counts when `to` lies one push deeper: a position's
  // pushes may still have dropped after the edge was kept.
  bool Deeper(uint32_t from, uint32_t to) const { return nodes_[to].pushes == nodes_[from].pushes + 1; }
  bool Within(const SearchNode& node) const { return node.pushes + node.bound <= push_count_; }

  void Open(uint32_t index) {
    const SearchNode& node = nodes_[index];
    // Among equal estimates the deepest first, which reaches the first solution soonest.
    open_.Push((node.pushes + node.bound) * kBoundSpan + std::min<int>(node.bound, kBoundSpan - 1),
               {index, node.pushes, 0});
  }

  // Sweep 1: kSolved once every position within P is expanded, kNoSolution when the
  // open list runs out before any solution, kGaveUp when the budget does.
  Outcome Search() {
    SearchNode root;
    root.boxes = board_.puzzle.boxes;
    root.key_worker = static_cast<uint8_t>(NormalizedWorker(board_.open_cells, root.boxes, board_.puzzle.worker));
    root.worker = static_cast<uint8_t>(board_.puzzle.worker);
    const uint64_t box_hash = Zobrist::Keys().Boxes(root.boxes);
    root.hash = box_hash ^ Zobrist::Keys().Worker(root.key_worker);
    // The matching alone: the pair tables wait for the budget check of an expansion.
    const int bound = MatchingLowerBound(board_.distances, root.boxes);
    if (bound >= kNoMatching) return Outcome::kNoSolution;
    root.bound = static_cast<uint16_t>(bound);
    table_.Insert(nodes_, nodes_.Add(root));
    Open(0);
    while (!open_.Empty()) {
      int order = 0;
      const OpenEntry entry = open_.Pop(order);
      if (order / kBoundSpan > push_count_) break;
      SearchNode& node = nodes_[entry.node];
      if (node.closed || node.pushes != entry.pushes) continue;
      node.closed = true;
      if (node.boxes.Contains(board_.puzzle.places)) {
        if (push_count_ == kUnknownPushes) push_count_ = node.pushes;  // the first is the fewest
        continue;
      }
      const size_t growth = nodes_.GrowthBytes(kMostChildren) + table_.GrowthBytes(kMostChildren) +
                            bounds_.GrowthBytes(kMostChildren) + open_.GrowthBytes() +
                            VectorGrowth(edges_, kMostChildren) + VectorGrowth(ends_, kMostChildren);
      if (OutOfBudget(growth, nodes_.size())) return Outcome::kGaveUp;
      Expand(entry.node);
    }
    return push_count_ < kUnknownPushes ? Outcome::kSolved : Outcome::kNoSolution;
  }

  // The first cell of the worker's region after pushing the box on `box` to `to`, when
  // the worker's region before the push was `region`. Unless the box went into that
  // region, all of it is still walkable from the box's old cell, so the fill starts
  // from the whole of it and only has to explore what the push opened. So it does when
  // the box went into the region but the cells around its new one are joined without
  // it: the region is then not split.
  int ChildKeyWorker(const CellSet& region, const CellSet& boxes, int box, int to) const {
    const Bits free = ToBits(board_.open_cells.cells) & ~ToBits(boxes);
    Bits seeds = ToBits(region) | Bits(1) << box;
    if (region.Has(to)) seeds = JoinedAround(free, to) ? seeds & ~(Bits(1) << to) : Bits(1) << box;
    return LowestCell(Flood(seeds, free));
  }

  // A push from the position being expanded, with the position it makes.
  struct Child {
    CellSet boxes;
    uint64_t box_hash;
    uint64_t hash;
    int box;
    int to;
    int key_worker;
    uint32_t found;  // its stored index, kAbsent when new, kDead when new and dead
  };
  static constexpr uint32_t kDead = StateTable::kAbsent - 1;

  // Stores the pushes from position `index` that may lie on a solution within P, and
  // keeps an edge to each one that is one push deeper. Much of the time goes into
  // waiting for the tables' memory, so the work is done in passes: the children are
  // listed and their table slots fetched ahead; then the stored positions those slots
  // point at are fetched ahead; then each is looked up, and the bound
  // slots of the new ones that are not dead are fetched ahead; then each is stored or
  // linked in the order listed.
  void Expand(uint32_t index) {
    const SearchNode node = nodes_[index];
    const int depth = node.pushes + 1;
    const CellSet region = Region(board_.open_cells, node.boxes, node.key_worker);
    const Zobrist& keys = Zobrist::Keys();
    const uint64_t box_hash = node.hash ^ keys.Worker(node.key_worker);
    std::array<Child, kMostChildren> children;
    size_t count = 0;
    node.boxes.ForEach([&](int box) {
      for (int dir = 0; dir < kDirections; ++dir) {
        const int from = Step(box, Opposite(dir));
        const int to = Step(box, dir);
        if (from == kNoCell || !region.Has(from) || !board_.puzzle.Open(to) || node.boxes.Has(to)) continue;
        if (board_.needs_every_box && board_.distances.Dead(to)) continue;
        Child& child = children[count++];
        child.boxes = node.boxes;
        child.boxes.Remove(box);
        child.boxes.Add(to);
        child.box = box;
        child.to = to;
        child.key_worker = ChildKeyWorker(region, child.boxes, box, to);
        child.box_hash = box_hash ^ keys.Box(box) ^ keys.Box(to);
        child.hash = child.box_hash ^ keys.Worker(child.key_worker);
        table_.Prefetch(child.hash);
      }
    });
    for (size_t c = 0; c < count; ++c) table_.PrefetchNode(nodes_, children[c].hash);
    for (size_t c = 0; c < count; ++c) {
      Child& child = children[c];
      child.found = table_.Find(nodes_, child.hash, child.boxes, static_cast<uint8_t>(child.key_worker));
      if (child.found != StateTable::kAbsent) continue;
      if (board_.place_deadlocks.Dead(child.boxes, child.box) ||
          DeadPosition(board_.puzzle, board_.distances, child.boxes, child.box, child.to, limits_.prunings)) {
        child.found = kDead;
      } else {
        bounds_.Prefetch(child.box_hash);
      }
    }
    nodes_[index].parent = static_cast<uint32_t>(edges_.size());
    for (size_t c = 0; c < count; ++c) {
      const Child& child = children[c];
      if (child.found == kDead) continue;
      if (child.found != StateTable::kAbsent) {
        SearchNode& seen = nodes_[child.found];
        if (seen.pushes > depth) {
          // Reached by fewer pushes than before. With the pair penalties the bound can
          // drop by more than one per push, so the position may have been expanded
          // already: it is expanded again, and its edges are kept anew.
          seen.pushes = static_cast<uint16_t>(depth);
          seen.closed = false;
          Open(child.found);
        }
        if (seen.pushes == depth) edges_.push_back(child.found);
        continue;
      }
      // Once P is known, only positions within it are kept; the cheap bound first,
      // since it needs no table. Before P it would only turn away the box sets that
      // some place can get no box from, which the matching turns away too.
      if (push_count_ != kUnknownPushes && depth + CheapLowerBound(board_.distances, child.boxes) > push_count_) {
        continue;
      }
      const int bound = bounds_.Matching(board_.distances, child.boxes, child.box_hash);
      if (bound >= kNoMatching || depth + bound > push_count_) continue;
      SearchNode stored;
      stored.boxes = child.boxes;
      stored.hash = child.hash;
      stored.pushes = static_cast<uint16_t>(depth);
      stored.worker = static_cast<uint8_t>(child.box);
      stored.key_worker = static_cast<uint8_t>(child.key_worker);
      stored.bound = static_cast<uint16_t>(bound);
      const uint32_t added = nodes_.Add(stored);
      table_.Insert(nodes_, added);
      edges_.push_back(added);
      Open(added);
    }
    if (ends_.size() < nodes_.size()) ends_.resize(nodes_.size(), 0);
    ends_[index] = static_cast<uint32_t>(edges_.size());
  }

  uint32_t FirstEdge(uint32_t node) const { return nodes_[node].parent; }
  uint32_t EndEdge(uint32_t node) const { return node < ends_.size() ? ends_[node] : 0; }

  // Sorts the positions within P by depth: order_[layers_[d] .. layers_[d + 1]) are
  // those at depth d. Positions beyond P are left out; a position's flag is cleared
  // for sweep 2.
  bool SortByDepth() {
    if (OutOfBudget(nodes_.size() * sizeof(uint32_t), nodes_.size())) return false;
    layers_.assign(static_cast<size_t>(push_count_) + 2, 0);
    for (uint32_t i = 0; i < nodes_.size(); ++i) {
      nodes_[i].closed = false;
      if (Within(nodes_[i])) ++layers_[nodes_[i].pushes + 1];
    }
    for (size_t d = 1; d < layers_.size(); ++d) layers_[d] += layers_[d - 1];
    order_.assign(layers_.back(), 0);
    std::vector<uint32_t> next(layers_.begin(), layers_.end() - 1);
    for (uint32_t i = 0; i < nodes_.size(); ++i) {
      if (Within(nodes_[i])) order_[next[nodes_[i].pushes]++] = i;
    }
    return true;
  }

  // Sweep 2; false when the start lies on no P-push solution (cannot happen once a
  // solution was taken from the open list).
  bool MarkSolutionPositions() {
    if (!SortByDepth()) return false;
    for (uint32_t k = layers_[push_count_]; k < layers_[push_count_ + 1]; ++k) {
      SearchNode& node = nodes_[order_[k]];
      node.closed = node.boxes.Contains(board_.puzzle.places);
    }
    for (uint32_t k = layers_[push_count_]; k-- > 0;) {
      const uint32_t i = order_[k];
      bool on_solution = false;
      for (uint32_t e = FirstEdge(i); e < EndEdge(i) && !on_solution; ++e) {
        on_solution = nodes_[edges_[e]].closed && Deeper(i, edges_[e]);
      }
      nodes_[i].closed = on_solution;
    }
    return nodes_[0].closed;
  }

  // Sweep 3.
  bool FollowArrivals() {
    if (OutOfBudget(nodes_.size() * sizeof(uint32_t), nodes_.size())) return false;
    heads_.assign(nodes_.size(), kNone);
    Arrival start;
    start.cell = static_cast<uint8_t>(board_.puzzle.worker);
    arrivals_.push_back(start);
    heads_[0] = 0;
    std::vector<uint32_t> here;
    std::vector<WalkMap> walks;
    for (uint32_t k = 0; k < layers_[push_count_]; ++k) {
      const uint32_t i = order_[k];
      if (!nodes_[i].closed || heads_[i] == kNone) continue;
      if (OutOfBudget(VectorGrowth(arrivals_, kMostChildren), nodes_.size() + arrivals_.size())) return false;
      FollowFrom(i, here, walks);
    }
    return true;
  }

  void FollowFrom(uint32_t index, std::vector<uint32_t>& here, std::vector<WalkMap>& walks) {
    const CellSet boxes = nodes_[index].boxes;
    here.clear();
    for (uint32_t a = heads_[index]; a != kNone; a = arrivals_[a].next) here.push_back(a);
    std::sort(here.begin(), here.end(), [&](uint32_t x, uint32_t y) {
      return arrivals_[x].moves != arrivals_[y].moves ? arrivals_[x].moves < arrivals_[y].moves
                                                      : arrivals_[x].cell < arrivals_[y].cell;
    });
    // The arrivals worth following, each with its walk; `here` keeps them in front.
    walks.clear();
    size_t kept = 0;
    for (const uint32_t a : here) {
      const Arrival arrival = arrivals_[a];
      bool dominated = false;
      for (size_t k = 0; k < kept && !dominated; ++k) {
        const int steps = walks[k].steps[arrival.cell];
        dominated = steps >= 0 && arrivals_[here[k]].moves + steps <= arrival.moves;
      }
      if (dominated) continue;
      here[kept++] = a;
      walks.push_back(Walk(board_.open_cells, boxes, arrival.cell));
    }
    for (uint32_t e = FirstEdge(index); e < EndEdge(index); ++e) {
      const uint32_t child = edges_[e];
      if (!nodes_[child].closed || !Deeper(index, child)) continue;
      const Push push = PushBetween(boxes, nodes_[child].boxes);
      const int from = Step(push.box, Opposite(push.dir));
      for (size_t k = 0; k < kept; ++k) {
        const int steps = walks[k].steps[from];
        if (steps >= 0) Arrive(child, push.box, arrivals_[here[k]].moves + steps + 1, here[k]);
      }
    }
  }

  void Arrive(uint32_t node, int cell, int moves, uint32_t before) {
    for (uint32_t a = heads_[node]; a != kNone; a = arrivals_[a].next) {
      Arrival& arrival = arrivals_[a];
      if (arrival.cell != cell) continue;
      if (moves < arrival.moves) {
        arrival.moves = static_cast<uint16_t>(moves);
        arrival.before = before;
      }
      return;
    }
    Arrival arrival;
    arrival.node = node;
    arrival.before = before;
    arrival.next = heads_[node];
    arrival.moves = static_cast<uint16_t>(moves);
    arrival.cell = static_cast<uint8_t>(cell);
    heads_[node] = static_cast<uint32_t>(arrivals_.size());
    arrivals_.push_back(arrival);
  }

  // The solved arrival with the fewest moves, written out as walks and pushes.
  void Finish(Solution& result) {
    uint32_t best = kNone;
    for (uint32_t k = layers_[push_count_]; k < layers_[push_count_ + 1]; ++k) {
      const uint32_t i = order_[k];
      if (!nodes_[i].closed) continue;
      for (uint32_t a = heads_[i]; a != kNone; a = arrivals_[a].next) {
        if (best == kNone || arrivals_[a].moves < arrivals_[best].moves) best = a;
      }
    }
    if (best == kNone) return;
    std::vector<uint32_t> chain;
    for (uint32_t a = best; a != kNone; a = arrivals_[a].before) chain.push_back(a);
    std::string lurd;
    for (size_t k = chain.size() - 1; k > 0; --k) {
      const Arrival& before = arrivals_[chain[k]];
      const CellSet& boxes = nodes_[before.node].boxes;
      const Push push = PushBetween(boxes, nodes_[arrivals_[chain[k - 1]].node].boxes);
      WalkPath(board_.puzzle, boxes, before.cell, Step(push.box, Opposite(push.dir)), lurd);
      lurd.push_back(kPushLetters[push.dir]);
    }
    result.outcome = Outcome::kSolved;
    result.lurd = std::move(lurd);
    result.pushes = push_count_;
    result.moves = static_cast<int>(result.lurd.size());
  }

  static constexpr int kBoundSpan = 256;  // the open list's order: estimate, then bound
  static constexpr int kUnknownPushes = 1 << 20;

  const SearchBoard& board_;
  const SolveLimits& limits_;
  const double deadline_;
  int push_count_ = kUnknownPushes;  // P, once the first solution is taken
  NodeStore nodes_;
  StateTable table_;
  BoundCache bounds_;
  OpenList open_;
  BigVector<uint32_t> edges_;     // each expanded position's edges, side by side
  BigVector<uint32_t> ends_;      // by position: one past its last edge
  BigVector<uint32_t> order_;     // the positions within P by depth
  std::vector<uint32_t> layers_;  // where each depth starts in order_
  BigVector<uint32_t> heads_;     // each position's latest arrival
  BigVector<Arrival> arrivals_;
  uint64_t expanded_ = 0;
  uint64_t peak_bytes_ = 0;
};

}  // namespace

Solution FewestPushesAndMoves(const SearchBoard& board, const SolveLimits& limits, double deadline) {
  return MovesSearch(board, limits, deadline).Run();
}

}  // namespace qs::solver
