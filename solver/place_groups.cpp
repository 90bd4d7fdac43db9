// Group tables by backward search of pulls; penalties from the matching's dual prices.
//
// Why the matching plus the penalty never exceeds the pushes still needed. Take any
// solution; it ends with box k on place pi(k), pi one-to-one. For a group Q of places,
// let B be the boxes that end on Q. Their pushes alone, with every other box and its
// pushes taken away, still play (the worker only walks where it walked, a box only
// moves onto cells that were free with more boxes about), so they number at least
// F(B, Q), the table's count. Every other box k needs at least d(k, pi(k)) >=
// u(pi(k)) + v(k) pushes, the matching's prices summing to the matching M. The groups
// are disjoint, so are the boxes ending on them, and
//   pushes >= M + sum_Q [F(B_Q, Q) - u(Q) - v(B_Q)]
//          >= M + sum_Q min_B [F(B, Q) - u(Q) - v(B)],  B any boxes, as many as Q's places.
// Each term is at least 0: F(B, Q) is at least the cheapest pairing of B with Q, which
// the prices do not exceed. Parity as in pair_penalties.cpp: an odd total rounds up.
#include "solver/place_groups.h"

#include <algorithm>
#include <array>

#include "solver/cell_bits.h"

namespace qs::solver {
namespace {

using GroupCells = std::array<uint8_t, PlaceGroups::kMostGroupPlaces>;

struct GroupState {
  GroupCells cells;  // live indices, increasing
  uint8_t worker;
};

}  // namespace

PlaceGroups::PlaceGroups(const Puzzle& puzzle, const PushDistances& distances, size_t most_entries) {
  live_of_cell_.assign(kCells, -1);
  for (int cell = 0; cell < kCells; ++cell) {
    if (puzzle.Open(cell) && !distances.Dead(cell)) live_of_cell_[cell] = live_count_++;
  }
  choose_.assign(static_cast<size_t>(live_count_) + 1, std::vector<size_t>(kMostGroupPlaces + 2, 0));
  for (int n = 0; n <= live_count_; ++n) {
    choose_[n][0] = 1;
    for (int r = 1; r <= kMostGroupPlaces + 1 && r <= n; ++r) choose_[n][r] = choose_[n - 1][r - 1] + choose_[n - 1][r];
  }
  group_of_place_.assign(static_cast<size_t>(distances.PlaceCount()), -1);
  int size = 0;
  while (size < kMostGroupPlaces && size + 1 <= live_count_ && choose_[live_count_][size + 1] <= most_entries) ++size;
  if (size < 2) return;
  // Neighbouring places together, each run of them from its most shut-in place out.
  const int places = distances.PlaceCount();
  std::vector<int> place_of_cell(kCells, -1);
  for (int i = 0; i < places; ++i) place_of_cell[distances.PlaceCell(i)] = i;
  auto open_sides = [&](int cell) {
    int sides = 0;
    for (int dir = 0; dir < kDirections; ++dir) sides += puzzle.Open(Step(cell, dir)) ? 1 : 0;
    return sides;
  };
  std::vector<bool> taken(places, false);
  for (;;) {
    int start = -1;
    for (int i = 0; i < places; ++i) {
      if (!taken[i] && (start < 0 || open_sides(distances.PlaceCell(i)) < open_sides(distances.PlaceCell(start)))) {
        start = i;
      }
    }
    if (start < 0) break;
    std::vector<int> order = {start};
    taken[start] = true;
    for (size_t at = 0; at < order.size(); ++at) {
      for (int dir = 0; dir < kDirections; ++dir) {
        const int next = Step(distances.PlaceCell(order[at]), dir);
        if (next == kNoCell || place_of_cell[next] < 0 || taken[place_of_cell[next]]) continue;
        taken[place_of_cell[next]] = true;
        order.push_back(place_of_cell[next]);
      }
    }
    for (size_t from = 0; from + 2 <= order.size(); from += static_cast<size_t>(size)) {
      Group group;
      group.places.assign(order.begin() + static_cast<long>(from),
                          order.begin() + static_cast<long>(std::min(order.size(), from + static_cast<size_t>(size))));
      for (const int place : group.places) {
        std::array<uint8_t, kCells> row{};
        for (int cell = 0; cell < kCells; ++cell) row[cell] = distances.Distance(place, cell);
        group.distances.push_back(row);
      }
      SearchBack(puzzle, distances, group);
      for (const int place : group.places) group_of_place_[place] = static_cast<int>(groups_.size());
      groups_.push_back(std::move(group));
    }
  }
}

size_t PlaceGroups::Index(const int* live_sorted, int count) const {
  size_t index = 0;
  for (int i = 0; i < count; ++i) index += choose_[live_sorted[i]][i + 1];
  return index;
}

uint8_t PlaceGroups::Fill(int group, const std::vector<int>& cells) const {
  std::array<int, kMostGroupPlaces> live{};
  const int count = static_cast<int>(cells.size());
  if (count != static_cast<int>(groups_[group].places.size())) return kUnreachable;
  for (int i = 0; i < count; ++i) {
    live[i] = cells[i] >= 0 && cells[i] < kCells ? live_of_cell_[cells[i]] : -1;
    if (live[i] < 0) return kUnreachable;
  }
  std::sort(live.begin(), live.begin() + count);
  for (int i = 1; i < count; ++i) {
    if (live[i] == live[i - 1]) return kUnreachable;
  }
  return groups_[group].fill[Index(live.data(), count)];
}

size_t PlaceGroups::MemoryBytes() const {
  size_t bytes = 0;
  for (const Group& group : groups_) bytes += group.fill.capacity();
  return bytes;
}

// Breadth first from the boxes on the group's places (the worker in any region), one
// pull at a time; the first time a set of cells is met is its fewest pushes.
void PlaceGroups::SearchBack(const Puzzle& puzzle, const PushDistances& distances, Group& group) const {
  const int count = static_cast<int>(group.places.size());
  const size_t sets = choose_[live_count_][count];
  group.fill.assign(sets, kUnreachable);
  std::vector<bool> seen(sets * kCells, false);
  const Bits open = OpenBits(puzzle);
  std::vector<GroupState> layer, next;
  auto visit = [&](GroupCells cells, int worker, int pushes) {
    std::array<int, kMostGroupPlaces> live{};
    for (int i = 0; i < count; ++i) live[i] = cells[i];
    std::sort(live.begin(), live.begin() + count);
    for (int i = 0; i < count; ++i) cells[i] = static_cast<uint8_t>(live[i]);
    const size_t index = Index(live.data(), count);
    if (seen[index * kCells + static_cast<size_t>(worker)]) return;
    seen[index * kCells + static_cast<size_t>(worker)] = true;
    next.push_back({cells, static_cast<uint8_t>(worker)});
    if (group.fill[index] == kUnreachable) group.fill[index] = static_cast<uint8_t>(std::min(pushes, int{kUnreachable} - 1));
  };
  std::vector<int> cell_of_live(static_cast<size_t>(live_count_));
  for (int cell = 0; cell < kCells; ++cell) {
    if (live_of_cell_[cell] >= 0) cell_of_live[live_of_cell_[cell]] = cell;
  }
  GroupCells start{};
  Bits start_bits = 0;
  for (int i = 0; i < count; ++i) {
    const int cell = distances.PlaceCell(group.places[i]);
    start[i] = static_cast<uint8_t>(live_of_cell_[cell]);
    start_bits |= Bits(1) << cell;
  }
  for (Bits rest = open & ~start_bits; rest;) {
    const int cell = LowestCell(rest);
    rest &= ~Flood(Bits(1) << cell, open & ~start_bits);
    visit(start, cell, 0);
  }
  for (int pushes = 1; !next.empty(); ++pushes) {
    layer.swap(next);
    next.clear();
    for (const GroupState& state : layer) {
      Bits boxes = 0;
      for (int i = 0; i < count; ++i) boxes |= Bits(1) << cell_of_live[state.cells[i]];
      const Bits region = Flood(Bits(1) << state.worker, open & ~boxes);
      for (int i = 0; i < count; ++i) {
        const int box = cell_of_live[state.cells[i]];
        for (int dir = 0; dir < kDirections; ++dir) {
          const int stand = Step(box, dir), back = Step(stand, dir);
          if (stand == kNoCell || !((region >> stand) & 1) || !puzzle.Open(back) || ((boxes >> back) & 1)) continue;
          if (live_of_cell_[stand] < 0) continue;
          const Bits moved = (boxes & ~(Bits(1) << box)) | (Bits(1) << stand);
          GroupCells cells = state.cells;
          cells[i] = static_cast<uint8_t>(live_of_cell_[stand]);
          visit(cells, LowestCell(Flood(Bits(1) << back, open & ~moved)), pushes);
        }
      }
    }
  }
}

int PlaceGroups::GroupGain(const Group& group, const MatchingDuals& duals, const int* live, int* chosen,
                           int box_prices) const {
  const int count = static_cast<int>(group.places.size());
  int place_prices = 0;
  for (const int place : group.places) place_prices += duals.place_price[place];
  int best = kNoMatching;  // the least gain met so far
  {
    // The boxes the matching sends to the group first: mostly they fill it at their prices.
    std::sort(chosen, chosen + count);
    const int fill = group.fill[Index(chosen, count)];
    if (fill != kUnreachable) best = fill - place_prices - box_prices;
    if (best == 0) return 0;
  }
  // Every other choice of boxes. A box adds at least its slack (its least distance to
  // a place of the group beyond the two prices, never below 0: F is at least the
  // cheapest pairing), so boxes are tried by slack and a choice is left once the
  // slacks alone reach the least gain met.
  struct Candidate {
    int slack, live, price;
  };
  std::array<Candidate, kMaxMatchedBoxes> boxes;
  int candidates = 0;
  for (int k = 0; k < duals.count; ++k) {
    int slack = kNoMatching;
    for (int i = 0; i < count; ++i) {
      const int distance = group.distances[i][duals.box_cells[k]];
      if (distance != kUnreachable) slack = std::min(slack, distance - duals.place_price[group.places[i]]);
    }
    if (slack >= kNoMatching) continue;
    slack -= duals.box_price[k];
    if (slack < best) boxes[candidates++] = {slack, live[k], duals.box_price[k]};
  }
  std::sort(boxes.begin(), boxes.begin() + candidates,
            [](const Candidate& x, const Candidate& y) { return x.slack < y.slack; });
  std::array<int, kMostGroupPlaces> picked{};
  auto walk = [&](auto&& self, int depth, int from, int slacks, int prices) -> void {
    if (depth == count) {
      std::array<int, kMostGroupPlaces> sorted = picked;
      std::sort(sorted.begin(), sorted.begin() + count);
      const int fill = group.fill[Index(sorted.data(), count)];
      if (fill != kUnreachable) best = std::min(best, fill - prices - place_prices);
      return;
    }
    for (int k = from; k <= candidates - (count - depth) && best > 0; ++k) {
      if (slacks + boxes[k].slack >= best) break;  // the rest have larger slacks
      picked[depth] = boxes[k].live;
      self(self, depth + 1, k + 1, slacks + boxes[k].slack, prices + boxes[k].price);
    }
  };
  walk(walk, 0, 0, 0, 0);
  return best;
}

int PlaceGroups::Penalty(const MatchingDuals& duals) const {
  std::array<int, kMaxMatchedBoxes> live{};
  const int groups = static_cast<int>(groups_.size());
  std::array<std::array<int, kMostGroupPlaces>, kMaxMatchedBoxes> chosen;
  std::array<int, kMaxMatchedBoxes> found{}, box_prices{};
  for (int k = 0; k < duals.count; ++k) {
    live[k] = live_of_cell_[duals.box_cells[k]];
    if (live[k] < 0) return kNoMatching;  // a box no place can take
    const int place = duals.place_of_box[k];
    const int group = place >= 0 ? group_of_place_[place] : -1;
    if (group < 0) continue;
    chosen[group][found[group]++] = live[k];
    box_prices[group] += duals.box_price[k];
  }
  int total = 0;
  for (int g = 0; g < groups; ++g) {
    if (found[g] != static_cast<int>(groups_[g].places.size())) continue;  // not a perfect matching
    const int gain = GroupGain(groups_[g], duals, live.data(), chosen[g].data(), box_prices[g]);
    if (gain >= kNoMatching) return kNoMatching;
    total += gain;
  }
  return total + (total & 1);
}

}  // namespace qs::solver
