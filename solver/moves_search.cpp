// Fewest moves among the fewest-push solutions, in three sweeps. P is the fewest
// pushes, known from the push search.
// 1. Breadth first by pushes from the start over positions with the worker
//    normalised to its walkable region, keeping a position only when its depth plus
//    its matching bound is at most P. A P-push solution passes every position at the
//    fewest pushes that reach it (a shorter way there would make a shorter solution),
//    so its positions sit in consecutive layers; each push into the next layer is
//    kept as an edge.
// 2. Backwards from the solved positions of layer P: a position lies on a P-push
//    solution when one of its edges leads to one that does.
// 3. Forwards over those positions only, layer by layer, with the worker's exact
//    cell: each arrival (a position and the cell the worker stands on after the push)
//    keeps its fewest moves. Every edge adds one push, so one pass in layer order is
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
#include "solver/push_distances.h"
#include "solver/reachability.h"
#include "solver/state_table.h"
#include "solver/zobrist.h"

namespace qs::solver {
namespace {

constexpr size_t kMostChildren = 4 * 64;    // pushes one position can have, at most
constexpr uint64_t kTimeCheckMask = 1023;   // look at the clock every 1024 positions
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
  MovesSearch(const Puzzle& puzzle, const SolveLimits& limits, int push_count, double deadline, BoundCache& bounds)
      : puzzle_(puzzle), bounds_(bounds), limits_(limits), push_count_(push_count), deadline_(deadline), open_(puzzle), distances_(puzzle),
        needs_every_box_(puzzle.boxes.Count() == puzzle.places.Count()) {}

  Solution Run() {
    Solution result;
    result.outcome = Outcome::kGaveUp;
    if (BuildLayers() && MarkSolutionPositions()) {
      // What the layers needed to be found is not needed to follow them.
      table_ = StateTable();
      bounds_ = BoundCache();
      if (FollowArrivals()) Finish(result);
    }
    result.nodes = nodes_.size() + arrivals_.size();
    result.expanded = expanded_;
    result.peak_memory_bytes = peak_bytes_;
    return result;
  }

 private:
  // In the stored positions, `pushes` is the layer, `closed` marks a position on a
  // P-push solution, and `parent` is the index of its first edge.
  size_t MemoryBytes() const {
    return nodes_.MemoryBytes() + table_.MemoryBytes() + bounds_.MemoryBytes() +
           edges_.capacity() * sizeof(uint32_t) + layers_.capacity() * sizeof(uint32_t) +
           heads_.capacity() * sizeof(uint32_t) + arrivals_.capacity() * sizeof(Arrival);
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

  uint32_t FirstEdge(uint32_t node) const { return nodes_[node].parent; }
  uint32_t EndEdge(uint32_t node) const {
    return node + 1 < nodes_.size() ? nodes_[node + 1].parent : static_cast<uint32_t>(edges_.size());
  }

  // Sweep 1. layers_[d] is the first position of layer d; layers_[P + 1] the end.
  bool BuildLayers() {
    SearchNode root;
    root.boxes = puzzle_.boxes;
    root.key_worker = static_cast<uint8_t>(NormalizedWorker(open_, root.boxes, puzzle_.worker));
    root.worker = static_cast<uint8_t>(puzzle_.worker);
    const uint64_t box_hash = Zobrist::Keys().Boxes(root.boxes);
    root.hash = box_hash ^ Zobrist::Keys().Worker(root.key_worker);
    const int bound = bounds_.Matching(distances_, root.boxes, box_hash);
    if (bound >= kNoMatching || bound > push_count_) return false;
    table_.Insert(nodes_, nodes_.Add(root));
    layers_.push_back(0);
    for (int depth = 0; depth < push_count_; ++depth) {
      const auto begin = layers_[depth];
      const auto end = static_cast<uint32_t>(nodes_.size());
      layers_.push_back(end);
      for (uint32_t i = begin; i < end; ++i) {
        const size_t growth = nodes_.GrowthBytes(kMostChildren) + table_.GrowthBytes(kMostChildren) +
                              bounds_.GrowthBytes(kMostChildren) + VectorGrowth(edges_, kMostChildren);
        if (OutOfBudget(growth, nodes_.size())) return false;
        nodes_[i].parent = static_cast<uint32_t>(edges_.size());
        Expand(i, depth + 1);
      }
    }
    for (uint32_t i = layers_.back(); i < nodes_.size(); ++i) nodes_[i].parent = static_cast<uint32_t>(edges_.size());
    layers_.push_back(static_cast<uint32_t>(nodes_.size()));
    return true;
  }

  // The first cell of the worker's region after pushing the box on `box` to `to`, when
  // the worker's region before the push was `region`. Unless the box went into that
  // region, all of it is still walkable from the box's old cell, so the fill starts
  // from the whole of it and only has to explore what the push opened.
  int ChildKeyWorker(const CellSet& region, const CellSet& boxes, int box, int to) const {
    const Bits free = ToBits(open_.cells) & ~ToBits(boxes);
    const Bits seeds = region.Has(to) ? Bits(1) << box : ToBits(region) | Bits(1) << box;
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
  };

  // Stores the pushes from position `index` into layer `depth` that may lie on a
  // P-push solution, and the edges to them. The children are listed first and their
  // table slots fetched ahead, since nearly all the time goes into those look-ups.
  void Expand(uint32_t index, int depth) {
    const SearchNode node = nodes_[index];
    const CellSet region = Region(open_, node.boxes, node.key_worker);
    const Zobrist& keys = Zobrist::Keys();
    const uint64_t box_hash = node.hash ^ keys.Worker(node.key_worker);
    std::array<Child, kMostChildren> children;
    size_t count = 0;
    node.boxes.ForEach([&](int box) {
      for (int dir = 0; dir < kDirections; ++dir) {
        const int from = Step(box, Opposite(dir));
        const int to = Step(box, dir);
        if (from == kNoCell || !region.Has(from) || !puzzle_.Open(to) || node.boxes.Has(to)) continue;
        if (needs_every_box_ && distances_.Dead(to)) continue;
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
        bounds_.Prefetch(child.box_hash);
      }
    });
    for (size_t c = 0; c < count; ++c) {
      const Child& child = children[c];
      const uint32_t found = table_.Find(nodes_, child.hash, child.boxes, static_cast<uint8_t>(child.key_worker));
      if (found != StateTable::kAbsent) {
        if (nodes_[found].pushes == depth) edges_.push_back(found);
        continue;
      }
      if (DeadPosition(puzzle_, distances_, child.boxes, child.box, child.to, limits_.prunings)) continue;
      // Any bound that never overestimates keeps the layers whole; the cheap one
      // first, since it needs no table.
      if (depth + CheapLowerBound(distances_, child.boxes) > push_count_) continue;
      const int bound = bounds_.Matching(distances_, child.boxes, child.box_hash);
      if (bound >= kNoMatching || depth + bound > push_count_) continue;
      SearchNode stored;
      stored.boxes = child.boxes;
      stored.hash = child.hash;
      stored.pushes = static_cast<uint16_t>(depth);
      stored.worker = static_cast<uint8_t>(child.box);
      stored.key_worker = static_cast<uint8_t>(child.key_worker);
      stored.bound = static_cast<uint16_t>(bound);
      stored.bound_exact = true;
      const uint32_t added = nodes_.Add(stored);
      table_.Insert(nodes_, added);
      edges_.push_back(added);
    }
  }

  // Sweep 2; false when the start lies on no P-push solution (P was not the fewest).
  bool MarkSolutionPositions() {
    const uint32_t last_layer = layers_[push_count_];
    for (uint32_t i = last_layer; i < nodes_.size(); ++i) nodes_[i].closed = nodes_[i].boxes.Contains(puzzle_.places);
    for (uint32_t i = last_layer; i-- > 0;) {
      bool on_solution = false;
      for (uint32_t e = FirstEdge(i); e < EndEdge(i) && !on_solution; ++e) on_solution = nodes_[edges_[e]].closed;
      nodes_[i].closed = on_solution;
    }
    return nodes_[0].closed;
  }

  // Sweep 3.
  bool FollowArrivals() {
    if (OutOfBudget(nodes_.size() * sizeof(uint32_t), nodes_.size())) return false;
    heads_.assign(nodes_.size(), kNone);
    Arrival start;
    start.cell = static_cast<uint8_t>(puzzle_.worker);
    arrivals_.push_back(start);
    heads_[0] = 0;
    std::vector<uint32_t> here;
    std::vector<WalkMap> walks;
    for (int depth = 0; depth < push_count_; ++depth) {
      for (uint32_t i = layers_[depth]; i < layers_[depth + 1]; ++i) {
        if (!nodes_[i].closed || heads_[i] == kNone) continue;
        if (OutOfBudget(VectorGrowth(arrivals_, kMostChildren), nodes_.size() + arrivals_.size())) return false;
        FollowFrom(i, here, walks);
      }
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
      walks.push_back(Walk(open_, boxes, arrival.cell));
    }
    for (uint32_t e = FirstEdge(index); e < EndEdge(index); ++e) {
      const uint32_t child = edges_[e];
      if (!nodes_[child].closed) continue;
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
    for (uint32_t i = layers_[push_count_]; i < layers_[push_count_ + 1]; ++i) {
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
      WalkPath(puzzle_, boxes, before.cell, Step(push.box, Opposite(push.dir)), lurd);
      lurd.push_back(kPushLetters[push.dir]);
    }
    result.outcome = Outcome::kSolved;
    result.lurd = std::move(lurd);
    result.pushes = push_count_;
    result.moves = static_cast<int>(result.lurd.size());
  }

  const Puzzle& puzzle_;
  BoundCache& bounds_;
  const SolveLimits& limits_;
  const int push_count_;
  const double deadline_;
  const OpenCells open_;
  const PushDistances distances_;
  const bool needs_every_box_;
  NodeStore nodes_;
  StateTable table_;
  BigVector<uint32_t> edges_;     // each position's edges follow those of the one before
  std::vector<uint32_t> layers_;
  BigVector<uint32_t> heads_;     // each position's latest arrival
  BigVector<Arrival> arrivals_;
  uint64_t expanded_ = 0;
  uint64_t peak_bytes_ = 0;
};

}  // namespace

Solution FewestMoves(const Puzzle& puzzle, const SolveLimits& limits, int push_count, double deadline,
                     BoundCache& bounds) {
  return MovesSearch(puzzle, limits, push_count, deadline, bounds).Run();
}

}  // namespace qs::solver
